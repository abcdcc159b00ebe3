/*
 * Turns the press flag and the interactable state into a tint on the target graphic. Pointer
 * events and setters change the state, then ApplyTint works out the colour afresh; the header's
 * LateUpdate runs it too, so a change in a parent CanvasGroup shows up without any notification.
 */
#include "platform/ui/selectable.h"

#include "platform/ui/canvas.h"

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (GameObject* g = gameObject(); g; g = g->parent())
        if (auto* group = g->GetComponent<CanvasGroup>(); group && group->enabled()) {
            // Tested before ignoreParentGroups, so a group that shuts out its parents still
            // applies its own flag.
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) break;
        }
    return true;
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != 0 || !IsInteractable()) return;
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.get();
    if (!g || !tintTransition) return;
    if (!IsInteractable())
        g->SetTransitionTint(colors.disabledColor);
    else if (pressed_)
        g->SetTransitionTint(colors.pressedColor);
    else
        g->SetTransitionTint(colors.normalColor);
}
