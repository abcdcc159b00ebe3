/*
 * Stores handlers by event name in two process-wide pools, one for handlers that fire once and one
 * for those that are kept. AddEvent picks the pool; DoEvent merges both lists for a name, drops
 * the one-shot entry and then calls the merged handlers. Both pools are reached through P(), which
 * also hooks their clearing to world teardown.
 */
#include "frame/event_dispatcher.h"

#include <algorithm>

#include "frame/singleton.h"

namespace {
struct Pools {
    EventDispatcher::Pool events;
    EventDispatcher::Pool saved;
    bool tied = false;
};
Pools& P() {
    static Pools p;
    if (!p.tied) {
        p.tied = FrameReset::OnWorldTeardown([] {
            P().events.clear();
            P().saved.clear();
            // Cleared last: while tied is still true the P() calls above do not register a second
            // callback, and afterwards the next use registers again.
            P().tied = false;
        });
    }
    return p;
}
bool Contains(const EventDispatcher::HandlerList& list, const eventHandlerObj& h) {
    // Equality is identity of the shared function, so two handlers built separately from the same
    // lambda count as different.
    return std::find(list.begin(), list.end(), h) != list.end();
}
}  // namespace

EventDispatcher::Pool& EventDispatcher::eventPool() {
    return P().events;
}
EventDispatcher::Pool& EventDispatcher::savedPool() {
    return P().saved;
}

void EventDispatcher::AddEvent(const std::string& id, const eventHandlerObj& handler, bool save) {
    if (!handler) return;
    Pool& pool = save ? savedPool() : eventPool();
    auto& list = pool[id];
    if (!Contains(list, handler)) list.push_back(handler);
}

void EventDispatcher::DoEvent(const std::string& id, const EventArgs& args) {
    HandlerList run;
    // Saved handlers run before one-shot ones, and a handler present in both pools runs once.
    for (Pool* pool : {&savedPool(), &eventPool()}) {
        auto it = pool->find(id);
        if (it == pool->end()) continue;
        for (auto& h : it->second)
            if (!Contains(run, h)) run.push_back(h);
    }
    // Erased before the calls, so a handler that adds itself again as one-shot waits for the next
    // DoEvent.
    eventPool().erase(id);
    // Handlers may change the pools; this call keeps the list it started with.
    for (auto& h : run) h(args);
}

void EventDispatcher::RemoveEvent(const std::string& id, const eventHandlerObj& handler) {
    for (Pool* pool : {&eventPool(), &savedPool()}) {
        auto it = pool->find(id);
        if (it == pool->end()) continue;
        if (!handler) {
            pool->erase(it);
            continue;
        }
        auto& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), handler), list.end());
        if (list.empty()) RemoveEvent(id);
    }
}

void EventDispatcher::ClearEvent(const std::string& id, bool isAll) {
    if (id.empty()) {
        eventPool().clear();
        if (isAll) savedPool().clear();
        return;
    }
    // Names are copied first, because RemoveEvent erases from the pools these loops walk. The
    // match is by substring: "Coin" also selects "AddCoin".
    std::vector<std::string> names;
    for (auto& [name, list] : eventPool())
        if (name.find(id) != std::string::npos) names.push_back(name);
    if (isAll)
        for (auto& [name, list] : savedPool())
            if (name.find(id) != std::string::npos) names.push_back(name);
    for (auto& n : names) RemoveEvent(n);
}
