/*
 * Builds small layout pieces on top of the objects made by the task screens' kit. Positions are
 * centres in the parent's units, counted from its lower left corner.
 */
#include "screens/reward/reward_kit.h"

#include "platform/object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens/tasks/screen_kit.h"

namespace rewardkit {

Button* VideoButton(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size,
                    const std::string& label) {
    Button* b = screenkit::TextButton(name, parent, centre, size, "Sprites/btn_blue", label, 50);
    GameObject* go = b->gameObject();
    // The label moves 36 right and 3 up from the middle to clear the icon: on a 380 by 140 button
    // it lands on (226, 73).
    if (GameObject* text = go->FindChild("Text"))
        EnsureRectTransform(text)->SetAnchoredPosition({size.x / 2 + 36, size.y / 2 + 3});
    GameObject* icon = screenkit::Box("PlayIcon", go, {70, size.y / 2}, {64, 64});
    auto* image = icon->AddComponent<Image>();
    image->SetSprite("Sprites/icon_play_ad");
    image->raycastTarget = false;
    return b;
}

void RowOfButtons(const std::vector<Button*>& buttons, float width, float y) {
    if (buttons.empty()) return;
    const float gap = 40;
    float total = 0;
    for (Button* b : buttons) total += EnsureRectTransform(b->gameObject())->size().x;
    // Gaps stand only between buttons: two of 380 across 900 take 800, start at 50 and get the
    // centres 240 and 660.
    total += gap * float(buttons.size() - 1);
    float x = (width - total) / 2;
    for (Button* b : buttons) {
        RectTransform* r = EnsureRectTransform(b->gameObject());
        const float w = r->size().x;
        r->SetAnchoredPosition({x + w / 2, y});
        b->gameObject()->SetActive(true);
        x += w + gap;
    }
}

void ScaleIn(GameObject* panel) {
    Transform* t = panel->transform();
    // Set before the tween starts, so the panel is not seen at full size first.
    t->SetLocalScale({0.85f, 0.85f, 1});
    DOScale(t, 1.0f, 0.25f).SetEase(Ease::OutBack);
}

}  // namespace rewardkit
