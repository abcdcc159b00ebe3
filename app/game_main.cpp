#include "app/game_main.h"

#include <cstdio>
#include <filesystem>

#include "app/ad_preview.h"
#include "app/frame_setup.h"
#include "app/game_links.h"
#include "app/resume_cover.h"
#include "app/service_links.h"
#include "app/start_up_command.h"
#include "drivers/autoplay.h"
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
#include "hud/hud_controller.h"
#include "hud/pop_up_manager.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_registry.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "screens/calendar/calendar_screen.h"
#include "screens/guide/guide_screen.h"
#include "screens/help/help_screen.h"
#include "screens/leaderboard/register_leaderboard_screens.h"
#include "screens/reward/register_reward_screens.h"
#include "screens/settings/register_settings_screens.h"
#include "screens/skins/back_ground.h"
#include "screens/skins/register_skin_screens.h"
#include "screens/stats/stats_screen.h"
#include "screens/tasks/register_task_screens.h"
#include "table/continue_mode_game.h"
#include "table/deal_numbers.h"
#include "table/game_progress.h"
#include "table/stage_manager.h"
#include "table/stage_objects.h"
#include "view/art/art_showcase.h"
#include "view/art/game_art.h"
#include "view/dance_sheet.h"
#include "view/stage_view_helper.h"
#include "view/table_scene.h"

void RegisterGameScenes() {
    FrameSetup::RegisterLayouts();
    RegisterTaskScreens();
    RegisterLeaderboardScreens();
    RegisterRewardScreens();
    RegisterSettingsScreens();
    RegisterSkinScreens();
    PopUpManager::RegisterLayouts();
    StatsScreen::RegisterLayout();
    CalendarScreen::RegisterLayout();
    GuideScreen::RegisterLayout();
    HelpScreen::RegisterLayout();
    FrameSetup::RegisterLaunchScene();
    SceneManager::RegisterScene("StageVerticalMode", [] {
        TableScene table = BuildTableScene();
        // The chosen background follows the window's orientation.
        if (table.helper && table.helper->bg) table.helper->bg->AddComponent<BackGround>();
        FrameSetup::AddTableSceneFrame();
        AddStageObjects();
        HUDController::instance();
        // The windows of the table: the win sequence and the stage manager's dialogs.
        PopUpManager::Create();
        GameObject::Create("StatsScreenKey")->AddComponent<StatsScreenKey>();
        GameObject::Create("HelpScreenKey")->AddComponent<HelpScreenKey>();
        GameObject::Create("CalendarScreenKey")->AddComponent<CalendarScreenKey>();
        // A saved game is laid out again behind a cover that goes once the table is live.
        if (ContinueModeGame::HasSavedGame()) AddResumeCover();
    });
    RegisterTablePreviewScene();
    RegisterAdPreviewScene();
}

int RunSolitaire(const GameLaunch& launch) {
    // Seeding comes before the registrations and the world, so what they draw from the global
    // generator follows the seed. Without a seed the generator is left alone; a seed of 0 counts
    // as given.
    if (launch.run.seed) Utils::SetGlobalSeed(*launch.run.seed);
    // The card rules log through the game's log.
    SetEngineLogHook([](EngineLogLevel level, const std::string& text) {
        // Engine levels other than Error and Warning are written as Info.
        Log::Write(level == EngineLogLevel::Error     ? LogLevel::Error
                   : level == EngineLogLevel::Warning ? LogLevel::Warn
                                                      : LogLevel::Info,
                   text);
    });
    // Registered before the loop so --scene can name any of them.
    RegisterGameArt();
    RegisterArtShowcaseScene();
    DanceSheet::RegisterScenes();
    RegisterGameScenes();
    // The export needs the registered art but no frame loop. It is tested before the scene name,
    // so with both options given an unknown scene does not stop the export.
    if (!launch.exportIcons.empty()) return ExportIcons(launch.exportIcons);
    // An empty name means the normal start and passes. An unknown one ends with 2, the same status
    // main gives a refused command line.
    if (!launch.run.firstScene.empty() && !SceneManager::HasScene(launch.run.firstScene)) {
        std::string names;
        for (const auto& name : SceneManager::SceneNames()) names += (names.empty() ? "" : ", ") + name;
        std::fprintf(stderr, "--scene: no scene '%s'; the registered scenes are: %s\n",
                     launch.run.firstScene.c_str(), names.c_str());
        return 2;
    }
    // Zero means no deal was asked for, and the start deal is then left untouched.
    if (launch.deal > 0) DealNumbers::SetStartDeal(launch.deal);
    RunOptions run = launch.run;
    run.windowIcon = kAppIconSprite;
    // The launch options are captured by reference: they belong to the caller and stay alive until
    // RunGame returns. The autoplayer is installed after the launch scene has been built.
    return RunGame(run, [&launch](World& world) {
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
    // The flag is read at every call and not kept, so a change in the stage manager shows at the
    // next question.
    bool IsShowMoney() const override { return StageManager::showMoney; }
};
}  // namespace

// Stops at the first icon that fails and returns 1; icons written before it stay in the folder.
int ExportIcons(const std::string& folder) {
    std::error_code ec;
    // With an error code passed in, a folder that cannot be made throws no exception. The code is
    // not read; the result of WritePng decides the exit status.
    std::filesystem::create_directories(folder, ec);
    for (int size : kIconSizes) {
        // The scale is relative to 256 pixels: 48 gives 0.1875, 128 gives 0.5 and 256 gives 1. The
        // width check below confirms that the sprite really came out at the wanted size.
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
    AppFacade::SetStartUpCommand(Controller::TypeOf<StartUpCommand>());
    // The data managers start in the order tables, tasks, player data.
    auto& managers = ManagerOfManager::Instance();
    managers.SetDataManager(DataManagerSlot::Table, [] { return &TableDataManager::Instance(); });
    managers.SetDataManager(DataManagerSlot::Task, [] { return &TaskDataManager::Instance(); });
    managers.SetDataManager(DataManagerSlot::Game, [] { return &GameDataManager::Instance(); });
    MoneyDisplayLink::Set(&TableMoneyDisplay::Instance());
    PlayWorldLink::Set(&GamePlayWorld::Instance());
    WireGameLinks();
    ConnectRewardScreens();
    ConnectServices();
}

void StartSolitaire(const std::string& buildSettingsPath) {
    BuildSettings::Load(buildSettingsPath);
    ConnectGameParts();
    // What a frame changed in the records goes to the writer at its end, so a kill or a power
    // cut loses at most the last frame's change.
    if (World* world = World::Current())
        world->AddHook(FramePhase::EndOfFrame, [] {
            GameDataManager::Instance().HandOverChanges();
            PlayerPrefs::Save();
        });
    SceneManager::BuildScene(FrameSetup::kLaunchScene);
}
