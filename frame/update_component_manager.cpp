/*
 * Ticks registered components at six intervals. Each update first applies the queued removals,
 * then adds the real time to every interval's accumulator; an interval that has passed its length
 * calls its always list, then its normal list. Entries for platform objects carry a life token, so
 * destroyed ones are passed over.
 */
#include "frame/update_component_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/object.h"

namespace {
constexpr std::array<float, 6> kSpaces = {
    UpdateComponentManager::noneSpace,   UpdateComponentManager::twentiethSpace,
    UpdateComponentManager::tenthSpace,  UpdateComponentManager::halfSecondSpace,
    UpdateComponentManager::secondSpace, UpdateComponentManager::minuteSpace};

bool ValidSpace(UPDATE_SPACE s) {
    return int(s) >= 0 && int(s) < 6;
}
}  // namespace

bool UpdateComponentManager::Entry::alive() const {
    // A component that is not an Object has no token and counts as alive until removed, so it must
    // be unregistered before it is freed.
    return component && (!token || token->alive);
}

UpdateComponentManager::Entry UpdateComponentManager::MakeEntry(IUpdateComponent* c) {
    Entry e{c, nullptr};
    if (auto* o = dynamic_cast<Object*>(c)) e.token = o->Token();
    return e;
}

void UpdateComponentManager::AddUpdateComponent(IUpdateComponent* component, UPDATE_SPACE space) {
    if (!component || !ValidSpace(space)) return;
    lists_[size_t(space)].push_back(MakeEntry(component));
}

void UpdateComponentManager::AddAlwaysUpdateComponent(IUpdateComponent* component, UPDATE_SPACE space) {
    if (!component || !ValidSpace(space)) return;
    always_[size_t(space)].push_back(MakeEntry(component));
}

void UpdateComponentManager::DelUpdateComponent(IUpdateComponent* component) {
    if (component) listRemoveComponents.push_back(MakeEntry(component));
}

void UpdateComponentManager::Clear() {
    for (auto& l : lists_) l.clear();
}

void UpdateComponentManager::update(float deltaTime, float fixedDeltaTime, float realDeltaTime) {
    auto removals = std::move(listRemoveComponents);
    listRemoveComponents.clear();
    for (auto& r : removals) {
        auto same = [&](const Entry& e) { return e.component == r.component; };
        for (auto& l : lists_) std::erase_if(l, same);
        for (auto& l : always_) std::erase_if(l, same);
    }

    for (size_t i = 0; i < 6; ++i) {
        times_[i] += realDeltaTime;
        if (!(times_[i] > kSpaces[i])) continue;
        std::erase_if(always_[i], [](const Entry& e) { return !e.alive(); });
        // Copies: an UpdateM may register or remove components while we walk the lists.
        List always = always_[i];
        for (auto& e : always)
            if (e.alive()) e.component->UpdateM(deltaTime, fixedDeltaTime, realDeltaTime);
        // Copied after the always list has run, so normal components added by those calls are
        // ticked in this same pass.
        List normal = lists_[i];
        for (auto& e : normal)
            if (e.alive()) e.component->UpdateM(deltaTime, fixedDeltaTime, realDeltaTime);
        // Keeps the overshoot but ticks at most once a frame: 0.23 s on the 0.1 s interval calls
        // UpdateM once and leaves 0.03 s.
        times_[i] = std::fmod(times_[i], kSpaces[i]);
    }
}
