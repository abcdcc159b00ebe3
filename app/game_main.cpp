#include "app/game_main.h"

#include "app/ad_preview.h"
#include "app/autoplay.h"
#include "app/frame_setup.h"
#include "app/resume_cover.h"
#include "app/service_links.h"
#include "app/stage_objects.h"
#include "app/start_up_command.h"
#include "economy/game_data_manager.h"
#include "economy/money_display.h"
#include "economy/table_data_manager.h"
#include "economy/task_data_manager.h"
#include "engine/engine_log.h"
#include "engine/utils.h"
#include "frame/app_facade.h"
#include "frame/build_settings.h"
#include "frame/gui_manager.h"
#include "frame/manager_of_manager.h"
#include "frame/play_world.h"
#include "frame/time_manager.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "screens/tasks/register_task_screens.h"
#include "table/continue_mode_game.h"
#include "table/game_progress.h"
#include "table/stage_manager.h"
#include "view/art/art_showcase.h"
#include "view/art/game_art.h"
#include "view/table_scene.h"

void RegisterGameScenes() {
    FrameSetup::RegisterLayouts();
    RegisterTaskScreens();
    FrameSetup::RegisterLaunchScene();
    SceneManager::RegisterScene("StageVerticalMode", [] {
        BuildTableScene();
        FrameSetup::AddTableSceneFrame();
        AddStageObjects();
        // A saved game is laid out again behind a cover that goes once the table is live.
        if (ContinueModeGame::HasSavedGame()) AddResumeCover();
    });
    RegisterTablePreviewScene();
    RegisterAdPreviewScene();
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

// The task manager reads the table's money display.
class TableMoneyDisplay : public IMoneyDisplay, public Singleton<TableMoneyDisplay> {
public:
    bool IsShowMoney() const override { return StageManager::showMoney; }
};
}  // namespace

void ConnectGameParts() {
    AppFacade::SetStartUpCommand(Controller::TypeOf<StartUpCommand>());
    // The data managers start in the order tables, tasks, player data.
    auto& managers = ManagerOfManager::Instance();
    managers.SetDataManager(DataManagerSlot::Table, [] { return &TableDataManager::Instance(); });
    managers.SetDataManager(DataManagerSlot::Task, [] { return &TaskDataManager::Instance(); });
    managers.SetDataManager(DataManagerSlot::Game, [] { return &GameDataManager::Instance(); });
    MoneyDisplayLink::Set(&TableMoneyDisplay::Instance());
    PlayWorldLink::Set(&GamePlayWorld::Instance());
    ConnectServices();
}

void StartSolitaire(const std::string& buildSettingsPath) {
    BuildSettings::Load(buildSettingsPath);
    ConnectGameParts();
    SceneManager::BuildScene(FrameSetup::kLaunchScene);
}
