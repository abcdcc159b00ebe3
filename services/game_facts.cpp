/*
 * Holds the facts the services read, falling back to the plain record while no pointer is set.
 * World teardown clears both and disarms the hook, so the next access registers it again for the
 * new world.
 */
#include "services/game_facts.h"

#include "frame/singleton.h"

namespace {
struct Installed {
    IGameFacts* facts = nullptr;
    PlainGameFacts plain;
};
Installed& Current() {
    static Installed installed;
    static bool armed = false;
    if (!armed) {
        // Each world starts with the stand-in again.
        armed = FrameReset::OnWorldTeardown([] {
            installed = Installed{};
            armed = false;
        });
    }
    return installed;
}
}  // namespace

namespace GameFacts {
IGameFacts& Get() {
    Installed& i = Current();
    return i.facts ? *i.facts : i.plain;
}
void Set(IGameFacts* facts) {
    Current().facts = facts;
}
PlainGameFacts& Plain() {
    return Current().plain;
}
}  // namespace GameFacts
