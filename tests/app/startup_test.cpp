// The whole start-up from the game's entry point, on the headless world with its fake clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "app/game_entry.h"
#include "app/game_main.h"
#include "app/game_manager.h"
#include "frame/app_facade.h"
#include "frame/game_app.h"
#include "frame/game_mode.h"
#include "frame/gui_manager.h"
#include "frame/loading_ui.h"
#include "frame/screen_layout.h"
#include "frame/time_manager.h"
#include "frame/update_component_manager.h"
#include "platform/application.h"
#include "platform/scene.h"
#include "platform/testing/test_world.h"
#include "services/my_network_manager.h"
#include "services/sdk_manager.h"
#include "table/stage_manager.h"
#include "tests/frame/frame_test_support.h"

namespace {

// The constructor registers the scenes and starts the game but runs no frame, so each test decides
// how far the start-up gets. One Step is a thirtieth of a second on the fake clock.
class StartUpTest : public ::testing::Test {
protected:
    StartUpTest() : world(1.0 / 30.0) {
        // The layout object outlives a test. A flag left true would end the wait for the fitting
        // at once, so it is cleared both before and after.
        ScreenLayout::Instance().mMatchingEnd = false;
        RegisterGameScenes();
        StartSolitaire();
        data.Install();  // over the player data's own slots, to see the order of all three
    }
    ~StartUpTest() override { ScreenLayout::Instance().mMatchingEnd = false; }

    GameObject* Host() { return GameObject::Find("_MainGameEntry/GameManager"); }
    // An object already marked for destruction counts as gone, even if it is still the top screen
    // in this frame.
    bool CoverShown() {
        auto& gui = GUIManager::Instance();
        GameObject* top = gui.topScreen();
        return top && !top->destroyPending() && top->GetComponent<LoadingUI>();
    }

    TestWorld world;
    RecordingDataManagers data;
};

TEST_F(StartUpTest, ManagersComeToLifeInOrderAndStartTheDataManagers) {
    ASSERT_NE(Host(), nullptr);
    world.Step();  // the entry's start step runs the start-up

    // The host carries the managers in the order they were added.
    const auto& comps = Host()->components();
    // The size is asserted first because the lines below index into the list; a shorter one would
    // be read past its end.
    ASSERT_EQ(comps.size(), 4u);
    EXPECT_NE(dynamic_cast<TimeManager*>(comps[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<SDKManager*>(comps[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<MyNetWorkManager*>(comps[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<GameManager*>(comps[3].get()), nullptr);
    EXPECT_EQ(TimeManager::Instance(), comps[0].get());
    EXPECT_EQ(MyNetWorkManager::Instance(), comps[2].get());

    // Inside GameManager.Init the SDKs start before the clock and the web client.
    auto index = [&](const std::string& text) {
        auto& lines = world.logLines();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text == text) return int(i);
        return -1;
    };
    // This check also guards the next two: once the first position is at least 0, each larger one
    // must be a line that was really logged, since a missing line gives -1.
    EXPECT_GE(index("SDK Init"), 0);
    EXPECT_LT(index("SDK Init"), index("MyNetWorkManager Init"));
    EXPECT_LT(index("MyNetWorkManager Init"), index("正在准备前端数据"));

    EXPECT_EQ(data.journal,
              (std::vector<std::string>{"Table.InitDataM", "Task.InitDataM", "Game.InitDataM"}));
    ASSERT_NE(GameMode::mCurrentMode(), nullptr);
    EXPECT_EQ(GameMode::mCurrentMode()->gameObject()->name(), "StageVerticalMode");
    EXPECT_EQ(Application::targetFrameRate(), 30);
    // The mode starts on the next frame: no cover yet.
    EXPECT_EQ(GameMode::gameState(), GameState::None);
    EXPECT_FALSE(CoverShown());
}

TEST_F(StartUpTest, TheCoverStaysUntilTheLayoutIsFittedAndOneSecondMore) {
    // The first frame runs the start-up and the second starts the mode, which brings up the cover.
    world.Step(2);
    EXPECT_EQ(GameMode::gameState(), GameState::StageVertical);
    ASSERT_TRUE(CoverShown());
    EXPECT_EQ(GUIManager::Instance().topScreen()->parent(), GUIManager::Instance().topCanvas()->gameObject());

    // 200 frames are about 6.7 seconds on the fake clock, the limit for fitting the layout.
    ASSERT_TRUE(world.StepUntil([] { return ScreenLayout::Instance().mMatchingEnd; }, 200));
    double fittedAt = Time::time();
    EXPECT_EQ(SceneManager::activeSceneName(), "StageVerticalMode");
    EXPECT_NE(GameObject::Find("Canvas Cards/Stage View"), nullptr);
    EXPECT_NE(GameObject::Find("Canvas Layout/SafeArea"), nullptr);
    // The first scene's entry and the cover survived the scene change.
    EXPECT_NE(GameObject::Find("_MainGameEntry"), nullptr);

    // Stops just short of a second, so rounding in the summed frame times does not matter. The
    // cover is required at 29 frames (0.967 s) after the fitting; at 30 frames the loop ends, and
    // three frames later, at 1.1 s, the cover must be gone.
    while (Time::time() < fittedAt + 0.99) {
        ASSERT_TRUE(CoverShown()) << "cover gone " << Time::time() - fittedAt << " s after the fitting";
        world.Step();
    }
    world.Step(3);
    EXPECT_FALSE(CoverShown());
    EXPECT_EQ(GUIManager::Instance().topScreen(), nullptr);
    EXPECT_EQ(data.enterPlayWorld, 1);
    // The loading cover left the update registry with its object.
    world.Step();
    EXPECT_TRUE(UpdateComponentManager::GetInstance().list(UPDATE_SPACE::TWENTIETH).empty());
}

TEST_F(StartUpTest, TheClockGetsTheLocalTimeServiceAnswer) {
    world.Step(3);
    ASSERT_NE(TimeManager::Instance(), nullptr);
    EXPECT_TRUE(TimeManager::Instance()->IsNetworkTime());
    EXPECT_TRUE(world.Logged("url:local://time/rest/api3.do?api=mtop.common.getTimestamp-->post:[  ]"));
}

TEST_F(StartUpTest, ASecondStartUpReachesNothing) {
    world.Step();
    // The command is no longer registered after the first start-up. Both ways of asking again are
    // tried below, and neither may add a component, a journal entry or a manager.
    EXPECT_FALSE(AppFacade::Instance().HasCommand("StartUp"));
    size_t components = Host()->components().size();
    size_t journal = data.journal.size();
    AppFacade::Instance().StartUp();
    AppFacade::Instance().SendMessageCommand("StartUp");
    world.Step();
    EXPECT_EQ(Host()->components().size(), components);
    EXPECT_EQ(data.journal.size(), journal);
    EXPECT_EQ(Facade::Managers().size(), 4u);
}

struct Counting : IUpdateComponent {
    int calls = 0;
    void UpdateM(float, float, float) override { ++calls; }
};
// Counts before it throws, so the test can tell that the update was reached in both frames.
struct Throwing : IUpdateComponent {
    int calls = 0;
    void UpdateM(float, float, float) override {
        ++calls;
        throw std::runtime_error("boom in a tick");
    }
};

TEST_F(StartUpTest, AnExceptionInAnUpdateIsLoggedAndTheNextFrameRuns) {
    world.Step();
    Throwing bad;
    Counting after;
    auto& registry = UpdateComponentManager::GetInstance();
    // The throwing component sits in the interval that is ticked first; the other way round, the
    // counter would have run before the exception.
    registry.AddUpdateComponent(&bad, UPDATE_SPACE::NONE);
    registry.AddUpdateComponent(&after, UPDATE_SPACE::TWENTIETH);
    world.ClearLog();
    world.Step();
    EXPECT_EQ(bad.calls, 1);
    auto& lines = world.logLines();
    auto logged = std::find_if(lines.begin(), lines.end(),
                               [](auto& l) { return l.text == "update() : boom in a tick"; });
    ASSERT_NE(logged, lines.end());
    EXPECT_EQ(logged->level, LogLevel::Error);
    // The throw ended that frame's ticking before the later interval.
    EXPECT_EQ(after.calls, 0);
    world.Step();
    EXPECT_EQ(bad.calls, 2);
    // Both components are locals and the registry was given their addresses, so they are taken out
    // before they go out of scope. The last frame runs without them.
    registry.DelUpdateComponent(&bad);
    registry.DelUpdateComponent(&after);
    world.Step();
}

// Quitting and destroying the entry each stop the data managers, so the journal holds the same
// three entries twice. The stopping order is Table, Game, Task, while the start has Task before
// Game.
TEST_F(StartUpTest, QuitAndTheEntrysDestructionStopTheDataManagersInTheirOrder) {
    world.Step();
    data.journal.clear();
    world.world().SendApplicationQuit();
    Object::DestroyImmediate(GameObject::Find("_MainGameEntry"));
    const std::vector<std::string> once = {"Table.DestroyM", "Game.DestroyM", "Task.DestroyM"};
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(data.journal, twice);
    EXPECT_TRUE(world.Logged("OnDestroy"));
}

// No recording managers are installed here, so the player data's own ones run. Without the
// fixture, the test has to clear the layout flag itself at both ends.
TEST(StartUpWithPlayerData, TheRealPlayerRecordStartsEntersPlayAndIsSaved) {
    TestWorld world(1.0 / 30.0);
    ScreenLayout::Instance().mMatchingEnd = false;
    RegisterGameScenes();
    StartSolitaire();
    ASSERT_TRUE(world.StepUntil([] { return ScreenLayout::Instance().mMatchingEnd; }, 200));
    // Longer than the second the cover stays after the fitting, so play has been entered by now.
    world.RunFor(1.2);
    EXPECT_EQ(GUIManager::Instance().topScreen(), nullptr);
    // An exception caught in an update shows up only as a log line with this prefix, so the log is
    // searched for it.
    for (auto& line : world.logLines())
        EXPECT_EQ(line.text.find("update() : "), std::string::npos) << line.text;
    EXPECT_TRUE(std::filesystem::exists(world.dataDir() / "PlayerData.dat") ||
                std::filesystem::exists(world.dataDir() / "PlayerData"))
        << "no player record written on entering play";
    ScreenLayout::Instance().mMatchingEnd = false;
}

}  // namespace
