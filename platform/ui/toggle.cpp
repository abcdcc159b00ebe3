/*
 * Flips toggles and keeps a group down to one that is on. Changes to a toggle go through Set,
 * which may refuse a switch-off and otherwise stores the state, has the group turn the others off
 * and signals last. Toggles register with their group in SetGroup and leave it on destruction.
 */
#include "platform/ui/toggle.h"

#include <algorithm>

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (group_) group_->Unregister(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.get() == group) return;
    if (group_) group_->Unregister(this);
    group_ = group;
    if (group) {
        group->Register(this);
        // A toggle that joins while on wins: the members already on are switched off, with their
        // signals.
        if (isOn_) group->TurnedOn(this, true);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    // In a group that must keep one on, the one that is on cannot be switched off directly.
    if (!on && group_ && !group_->allowSwitchOff) {
        bool othersOn = false;
        for (auto& t : group_->toggles())
            if (t.get() && t.get() != this && t->isOn_) othersOn = true;
        if (!othersOn) return;
    }
    // Stored before any signal, so listeners already see the new state; the others' off signals
    // come before this toggle's on signal.
    isOn_ = on;
    ShowGraphic();
    if (on && group_) group_->TurnedOn(this, notify);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void ToggleGroup::Register(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    // Also sweeps out references that have become empty.
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::TurnedOn(Toggle* on, bool notify) {
    // Iterates over a copy, since a listener may add or remove toggles during the loop.
    for (auto& r : std::vector<Ref<Toggle>>(toggles_)) {
        Toggle* t = r.get();
        if (!t || t == on || !t->isOn_) continue;
        t->isOn_ = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (t && t->isOn()) out.push_back(t.get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool keep = allowSwitchOff;
    // Lifted for the loop, as Set would otherwise refuse to switch off the last toggle that is on.
    allowSwitchOff = true;
    for (auto& r : std::vector<Ref<Toggle>>(toggles_))
        if (Toggle* t = r.get()) t->Set(false, notify);
    allowSwitchOff = keep;
}
