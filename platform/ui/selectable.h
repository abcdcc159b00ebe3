#pragma once
// The base of the pressable controls (Button, Toggle, Slider, Dropdown): whether it takes
// interaction, and the tint of its target graphic for the normal, pressed and disabled states.
#include "platform/object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    struct ColorBlock {
        Color normalColor = Color::White();
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    };

    void Awake() override;
    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;
    void LateUpdate() override { ApplyTint(); }

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) {
        interactable_ = on;
        ApplyTint();
    }
    // Interactable itself and not inside a group that refuses interaction.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    // The graphic tinted by the state; the object's own graphic when not set.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    bool tintTransition = true;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    void ApplyTint();

private:
    bool interactable_ = true;
    bool pressed_ = false;
};
