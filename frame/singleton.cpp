#include "frame/singleton.h"

#include <exception>
#include <map>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/world.h"

namespace FrameReset {
namespace {
// The resets of each living world (a world's entry goes when it is torn down, so a later world
// at the same address starts afresh).
std::map<World*, std::vector<std::function<void()>>>& R() {
    static std::map<World*, std::vector<std::function<void()>>> r;
    return r;
}

// One teardown action per world runs every reset, latest first, including the ones registered
// while it runs: a singleton's destructor may touch (and so re-register) state reset before it.
void Drain(World* w) {
    while (true) {
        auto it = R().find(w);
        if (it == R().end() || it->second.empty()) break;
        auto reset = std::move(it->second.back());
        it->second.pop_back();
        try {
            reset();
        } catch (const std::exception& e) {
            Log::Error(std::string("reset at teardown: ") + e.what());
        }
    }
    R().erase(w);
}
}  // namespace

bool OnWorldTeardown(std::function<void()> reset) {
    World* w = World::Current();
    if (!w) return false;
    auto [it, fresh] = R().try_emplace(w);
    if (fresh) w->AtTeardown([w] { Drain(w); });
    it->second.push_back(std::move(reset));
    return true;
}

}  // namespace FrameReset
