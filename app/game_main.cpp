#include "app/game_main.h"

#include "engine/utils.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/world.h"

int RunSolitaire(const GameLaunch& launch) {
    if (launch.run.seed) Utils::SetGlobalSeed(*launch.run.seed);
    return RunGame(launch.run, [](World&) {
        // The first scene is empty until the start-up sequence is wired in.
        GameObject::Create("_MainGameEntry");
    });
}
