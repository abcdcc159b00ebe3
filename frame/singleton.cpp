#include "frame/singleton.h"

#include "platform/world.h"

namespace FrameReset {

bool OnWorldTeardown(std::function<void()> reset) {
    World* w = World::Current();
    if (!w) return false;
    w->AtTeardown(std::move(reset));
    return true;
}

}  // namespace FrameReset
