#include "app/game_main.h"

#include <cstdio>
#include <filesystem>

#include "app/autoplay.h"
#include "app/stage_objects.h"
#include "app/table_scene.h"
#include "economy/economy_hooks.h"
#include "economy/game_data_manager.h"
#include "engine/engine_log.h"
#include "engine/utils.h"
#include "frame/build_settings.h"
#include "frame/frame_setup.h"
#include "frame/gui_manager.h"
#include "frame/time_manager.h"
#include "platform/log.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_registry.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "view/art/art_showcase.h"
#include "view/art/game_art.h"

void RegisterGameScenes() {
    FrameSetup::RegisterLayouts();
    FrameSetup::RegisterLaunchScene();
    SceneManager::RegisterScene("StageVerticalMode", [] {
        BuildTableScene();
        FrameSetup::AddTableSceneFrame();
        AddStageObjects();
    });
    RegisterTablePreviewScene();
}

int RunSolitaire(const GameLaunch& launch) {
    if (launch.run.seed) Utils::SetGlobalSeed(*launch.run.seed);
    // The card rules log through the game's log.
    SetEngineLogHook([](EngineLogLevel level, const std::string& text) {
        Log::Write(level == EngineLogLevel::Error     ? LogLevel::Error
                   : level == EngineLogLevel::Warning ? LogLevel::Warn
                                                      : LogLevel::Info,
                   text);
    });
    // Registered before the loop so --scene can name any of them.
    RegisterGameArt();
    RegisterArtShowcaseScene();
    RegisterGameScenes();
    if (!launch.exportIcons.empty()) return ExportIcons(launch.exportIcons);
    if (!launch.run.firstScene.empty() && !SceneManager::HasScene(launch.run.firstScene)) {
        std::string names;
        for (const auto& name : SceneManager::SceneNames()) names += (names.empty() ? "" : ", ") + name;
        std::fprintf(stderr, "--scene: no scene '%s'; the registered scenes are: %s\n",
                     launch.run.firstScene.c_str(), names.c_str());
        return 2;
    }
    RunOptions run = launch.run;
    run.windowIcon = kAppIconSprite;
    return RunGame(run, [&launch](World& world) {
        StartSolitaire(launch.buildSettings);
        Autoplayer::Install(world, launch.autoplay, launch.run.headless);
    });
}

int ExportIcons(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (int size : kIconSizes) {
        auto icon = SpriteRegistry::Get(kAppIconSprite, float(size) / 256.f);
        const std::string path =
            (std::filesystem::path(folder) / ("solitaire-" + std::to_string(size) + ".png")).string();
        if (!icon || icon->width != size || !WritePng(*icon, path)) {
            std::fprintf(stderr, "cannot write the %d px icon to %s\n", size, path.c_str());
            return 1;
        }
    }
    return 0;
}

void ConnectGameParts() {
    GameDataManager::HookIntoStartup();
    auto& economy = EconomyHooks::Instance();
    economy.now = [] { return TimeManager::GetTimeStamp(); };
    // The login's day change reads the local clock.
    economy.isNewDay = [](int64_t stamp) {
        if (auto* clock = TimeManager::Instance()) return clock->IsNewDay(stamp, false);
        return TimeManager::IsNewCalendarDay(TimeManager::TicksToDate(stamp), TimeManager::DeviceNow());
    };
    economy.showUI = [](const std::string& name) {
        GUIManager::Instance().ShowUI<UIBase>(name, true, true, nullptr);
    };
}

void StartSolitaire(const std::string& buildSettingsPath) {
    BuildSettings::Load(buildSettingsPath);
    ConnectGameParts();
    SceneManager::BuildScene(FrameSetup::kLaunchScene);
}
