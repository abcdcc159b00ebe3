#pragma once
// A toggle: a click flips it (while interactable); its check mark graphic shows when on. In a
// group at most one toggle is on, and with allowSwitchOff off a click on the one that is on keeps it on.
#include <vector>

#include "platform/signal.h"
#include "platform/ui/selectable.h"

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    void Awake() override;
    void OnDestroy() override;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    void SetGroup(ToggleGroup* group);
    ToggleGroup* group() const { return group_.get(); }

    Ref<Graphic> graphic;  // the check mark
    Signal<bool> onValueChanged;

    void OnPointerClick(PointerEventData& e) override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void TurnedOn(Toggle* t, bool notify);
    std::vector<Ref<Toggle>> toggles_;
};
