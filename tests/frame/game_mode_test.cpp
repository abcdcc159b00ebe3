// Game modes, scene loading through the hooks, the facade's registry and the resume cover.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/app_facade.h"
#include "frame/game_mode.h"
#include "frame/loading_scene.h"
#include "frame/play_world.h"
#include "frame/single_scene_manager.h"
#include "frame/time_manager.h"
#include "platform/scene.h"
#include "platform/testing/test_world.h"

namespace {

// Drives mode changes, scene loads, the resume cover and the manager registry through a stepped
// test world. The mode under test is created inside ChangeGameMode, so it cannot be handed a
// journal and writes through this global pointer, which the fixture sets before each test body.
// Tests then compare the journal, the live objects and the static mode state. Destruction and
// loading take frames, which is why many checks come after a Step.
std::vector<std::string>* g_journal = nullptr;

class FirstMode : public GameMode {
public:
    // Runs in the middle of the change, so looking for the new mode's object tells which side of
    // the hand-over comes first; the bool prints as 0 or 1.
    void OnLeaveMap() override {
        g_journal->push_back("leave, new mode object exists: " +
                             std::to_string(GameObject::Find("SecondMode") != nullptr));
    }
    void LoadMapStart() override { g_journal->push_back("start"); }
};
class SecondMode : public GameMode {};

class GameModeTest : public ::testing::Test {
protected:
    GameModeTest() { g_journal = &journal; }
    TestWorld world;
    std::vector<std::string> journal;
};

TEST_F(GameModeTest, ChangingTheModeLeavesTheOldOneFirst) {
    FirstMode* first = GameMode::ChangeGameMode<FirstMode>();
    EXPECT_EQ(first->gameObject()->name(), "FirstMode");
    // Set before the change so that the state carried into mLastGameState can be told from the
    // initial one.
    GameMode::SetGameState(GameState::StageVertical);
    SecondMode* second = GameMode::ChangeGameMode<SecondMode>();
    EXPECT_EQ(journal, (std::vector<std::string>{"leave, new mode object exists: 0"}));
    EXPECT_EQ(GameMode::mCurrentMode(), second);
    EXPECT_EQ(second->gameObject()->name(), "SecondMode");
    EXPECT_EQ(GameMode::mLastGameState(), GameState::StageVertical);
    // The old mode's object is looked up only after a frame has passed.
    world.Step();
    EXPECT_EQ(GameObject::Find("FirstMode"), nullptr);
}

TEST_F(GameModeTest, TheLandscapeModeSetsNothing) {
    GameMode::ChangeGameMode<StageHorizontalMode>();
    world.Step(3);
    EXPECT_EQ(GameMode::gameState(), GameState::None);
}

TEST_F(GameModeTest, AnAsynchronousLoadRunsTheHooksAndTheModeKeepsTheSceneName) {
    SceneManager::RegisterScene("ModeTestScene", [] { GameObject::Create("loaded thing"); });
    GameMode::ChangeGameMode<FirstMode>();
    auto& scenes = SingleSceneManager::Instance();
    std::vector<float> progress;
    // The listener writes to a local vector while the scene manager is a singleton, so it has to
    // be removed before this test returns.
    int sub = scenes.UpdateLoadingFunc.AddListener(
        [&](float p, std::string, std::string) { progress.push_back(p); });
    scenes.LoadMap("ModeTestScene");
    ASSERT_TRUE(world.StepUntil([&] { return scenes.m_isLoadCompleted; }, 20));
    world.Step();
    // Only the start hook is noted: the mode is not left when the scene under it changes.
    EXPECT_EQ(journal, (std::vector<std::string>{"start"}));
    EXPECT_EQ(scenes.GetSceneName(), "ModeTestScene");
    ASSERT_FALSE(progress.empty());
    // Just the two ends are fixed, 0 first and 1 last; the number of reports between them is free.
    EXPECT_EQ(progress.front(), 0.f);
    EXPECT_EQ(progress.back(), 1.f);
    EXPECT_NE(GameObject::Find("loaded thing"), nullptr);
    EXPECT_TRUE(world.Logged("开始异步加载场景！"));
    EXPECT_TRUE(world.Logged("LoadSceneAsync Done0"));
    scenes.UpdateLoadingFunc.RemoveListener(sub);
}

TEST_F(GameModeTest, ThePlainLoadCallsNoHooks) {
    SceneManager::RegisterScene("ModeTestScene", [] { GameObject::Create("loaded thing"); });
    GameMode::ChangeGameMode<FirstMode>();
    GameObject* host = GameObject::Create("host");
    // The host runs the loading coroutine, so it must outlive the scene being replaced; otherwise
    // the load would lose its runner halfway.
    host->DontDestroyOnLoad();
    auto* c = host->AddComponent<Component>();
    RoutineHandle h = c->StartCoroutine(SingleSceneManager::Instance().LoadScene("ModeTestScene"));
    ASSERT_TRUE(world.StepUntil([&] { return !h.IsRunning(); }, 5));
    EXPECT_NE(GameObject::Find("loaded thing"), nullptr);
    EXPECT_TRUE(journal.empty());
}

// The resume loader as the cover sees it: its flag, or none while no loader exists.
struct Loader : IResumeLoader {
    explicit Loader(std::function<bool*()> f) : flag(std::move(f)) {}
    // Gives three answers: null while there is no loader, else a pointer to false or true that the
    // cover can read and also write.
    bool* LoadedFlag() override { return flag(); }
    std::function<bool*()> flag;
};

TEST_F(GameModeTest, TheResumeCoverForcesTheLoaderAfterFiveSecondsAndGoes) {
    bool loaded = false;
    Loader loader{[&] { return &loaded; }};
    // The link holds the address of a local, so the loader has to stay alive for as long as the
    // world is stepped.
    ResumeLoaderLink::Set(&loader);
    GameObject* cover = GameObject::Create("LoadingScene");
    cover->AddComponent<LoadingScene>();
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    Ref<GameObject> ref(cover);
    world.RunFor(4.9);
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(ref);
    // Brings the total to 5.1 seconds, just past the limit that 4.9 stayed below.
    world.RunFor(0.2);
    EXPECT_TRUE(loaded);
    world.Step();
    EXPECT_FALSE(ref);
}

TEST_F(GameModeTest, TheResumeCoverGoesAsSoonAsTheGameIsRestored) {
    bool loaded = false;
    bool loaderExists = false;
    Loader loader{[&]() -> bool* { return loaderExists ? &loaded : nullptr; }};
    ResumeLoaderLink::Set(&loader);
    Ref<GameObject> cover(GameObject::Create("LoadingScene"));
    cover->AddComponent<LoadingScene>();
    // Six seconds is beyond the five-second limit, so the cover's survival shows that the limit
    // does nothing without a loader.
    world.RunFor(6);
    EXPECT_TRUE(cover);  // no loader: nothing to wait for, nothing forced
    loaderExists = true;
    loaded = true;
    world.Step(2);
    EXPECT_FALSE(cover);
}

TEST_F(GameModeTest, TheManagerRegistryNeedsItsHostAndChecksTypes) {
    auto& facade = AppFacade::Instance();
    EXPECT_THROW(facade.AddManager<TimeManager>("TimeManager"), std::logic_error);
    GameObject* root = GameObject::Create("_MainGameEntry");
    Facade::SetManagerHost(GameObject::Create("GameManager", root));
    TimeManager* time = facade.AddManager<TimeManager>("TimeManager");
    EXPECT_EQ(facade.AddManager<TimeManager>("TimeManager"), time);  // the key is taken: nothing new
    EXPECT_EQ(root->FindChild("GameManager")->components().size(), 1u);
    EXPECT_EQ(facade.GetManager<TimeManager>("Nope"), nullptr);
    EXPECT_THROW(facade.GetManager<GameMode>("TimeManager"), std::logic_error);
}

}  // namespace
