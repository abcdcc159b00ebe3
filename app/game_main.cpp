#include "app/game_main.h"

#include "app/table_preview.h"
#include "app/table_scene.h"

#include "engine/engine_log.h"
#include "engine/utils.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/world.h"

int RunSolitaire(const GameLaunch& launch) {
    if (launch.run.seed) Utils::SetGlobalSeed(*launch.run.seed);
    // The card rules log through the game's log.
    SetEngineLogHook([](EngineLogLevel level, const std::string& text) {
        Log::Write(level == EngineLogLevel::Error     ? LogLevel::Error
                   : level == EngineLogLevel::Warning ? LogLevel::Warn
                                                      : LogLevel::Info,
                   text);
    });
    RegisterTableScene();
    RegisterTablePreviewScene();
    return RunGame(launch.run, [](World&) {
        // The first scene is empty until the start-up sequence is wired in.
        GameObject::Create("_MainGameEntry");
    });
}
