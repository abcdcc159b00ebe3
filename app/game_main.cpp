#include "app/game_main.h"

#include "engine/engine_log.h"
#include "engine/utils.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "view/art/art_showcase.h"
#include "view/art/game_art.h"

int RunSolitaire(const GameLaunch& launch) {
    if (launch.run.seed) Utils::SetGlobalSeed(*launch.run.seed);
    // The card rules log through the game's log.
    SetEngineLogHook([](EngineLogLevel level, const std::string& text) {
        Log::Write(level == EngineLogLevel::Error     ? LogLevel::Error
                   : level == EngineLogLevel::Warning ? LogLevel::Warn
                                                      : LogLevel::Info,
                   text);
    });
    RegisterGameArt();
    RegisterArtShowcaseScene();
    return RunGame(launch.run, [](World&) {
        // Until the start-up sequence is wired in, the first scene shows the card art.
        GameObject::Create("_MainGameEntry");
        SceneManager::BuildScene("ArtShowcase");
    });
}
