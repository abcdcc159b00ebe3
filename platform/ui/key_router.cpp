/*
 * Keeps key bindings in two lists and prefers the newest match. Dispatch asks the matches in
 * first_ until an action returns true, and failing that runs at most one ordinary binding.
 */
#include "platform/ui/key_router.h"

#include <algorithm>

#include "platform/ui/event_system.h"
#include "platform/world.h"

KeyRouter::KeyRouter(World& world) {
    world.Service<EventSystem>();
}

int KeyRouter::Bind(int key, int mods, std::function<void()> action) {
    bindings_.push_back({nextId_, key, mods, std::move(action)});
    // Both lists draw from one counter, so an id names one binding and Unbind can search both.
    return nextId_++;
}

int KeyRouter::BindFirst(int key, int mods, std::function<bool()> action) {
    first_.push_back({nextId_, key, mods, std::move(action)});
    return nextId_++;
}

void KeyRouter::Unbind(int id) {
    std::erase_if(bindings_, [&](const Binding& b) { return b.id == id; });
    std::erase_if(first_, [&](const FirstBinding& b) { return b.id == id; });
}

bool KeyRouter::IsBound(int key, int mods) const {
    return std::any_of(bindings_.begin(), bindings_.end(),
                       [&](const Binding& b) { return b.key == key && b.mods == mods; }) ||
           std::any_of(first_.begin(), first_.end(),
                       [&](const FirstBinding& b) { return b.key == key && b.mods == mods; });
}

bool KeyRouter::Dispatch(int key, int mods) {
    // A copy: an action may bind or unbind while the list is walked.
    const std::vector<FirstBinding> first = first_;
    for (auto it = first.rbegin(); it != first.rend(); ++it)
        if (it->key == key && it->mods == mods && it->action && it->action()) return true;
    for (auto it = bindings_.rbegin(); it != bindings_.rend(); ++it) {
        if (it->key != key || it->mods != mods) continue;
        auto action = it->action;  // the action may unbind itself
        // An empty action still takes the press and hides older bindings of the key.
        if (action) action();
        // The action may have changed bindings_, so the iterator must not be used again.
        return true;
    }
    return false;
}
