#include "app/game_main.h"

#include "app/autoplay.h"
#include "app/frame_setup.h"
#include "app/stage_objects.h"
#include "app/start_up_command.h"
#include "economy/game_data_manager.h"
#include "engine/engine_log.h"
#include "engine/utils.h"
#include "frame/app_facade.h"
#include "frame/build_settings.h"
#include "frame/gui_manager.h"
#include "frame/manager_of_manager.h"
#include "frame/play_world.h"
#include "frame/time_manager.h"
#include "hud/pop_up_manager.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "screens/guide/guide_screen.h"
#include "screens/stats/stats_screen.h"
#include "table/game_progress.h"
#include "view/art/art_showcase.h"
#include "view/art/game_art.h"
#include "view/table_scene.h"

void RegisterGameScenes() {
    FrameSetup::RegisterLayouts();
    PopUpManager::RegisterLayouts();
    StatsScreen::RegisterLayout();
    GuideScreen::RegisterLayout();
    FrameSetup::RegisterLaunchScene();
    SceneManager::RegisterScene("StageVerticalMode", [] {
        BuildTableScene();
        FrameSetup::AddTableSceneFrame();
        AddStageObjects();
        // The windows of the table: the win sequence and the stage manager's dialogs.
        PopUpManager::Create();
        GameObject::Create("StatsScreenKey")->AddComponent<StatsScreenKey>();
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
    return RunGame(launch.run, [&launch](World& world) {
        StartSolitaire(launch.buildSettings);
        Autoplayer::Install(world, launch.autoplay, launch.run.headless);
    });
}

namespace {
// The portrait mode's loading reads the stored settings first and hands over to the player record
// once the table is on screen.
class GamePlayWorld : public IPlayWorld, public Singleton<GamePlayWorld> {
public:
    void LoadSettings() override {
        GameProgress progress;
        progress.InitPlayerPref();
        progress.InitNamePref();
        progress.InitCalendarPref();
    }
    void EnterPlayWorld() override { GameDataManager::Instance().EnterPlayWorld(); }
};
}  // namespace

void ConnectGameParts() {
    AppFacade::SetStartUpCommand(Controller::TypeOf<StartUpCommand>());
    ManagerOfManager::Instance().SetDataManager(DataManagerSlot::Game,
                                                [] { return &GameDataManager::Instance(); });
    PlayWorldLink::Set(&GamePlayWorld::Instance());
}

void StartSolitaire(const std::string& buildSettingsPath) {
    BuildSettings::Load(buildSettingsPath);
    ConnectGameParts();
    SceneManager::BuildScene(FrameSetup::kLaunchScene);
}
