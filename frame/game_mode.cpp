/*
 * Switches between game modes and runs the portrait mode's start-up. The current mode, the game
 * state and the previous state are static and are reset at world teardown. A mode listens to the
 * scene manager while it is enabled, and its Init runs from Start. StageVerticalMode's Init shows
 * the loading screen and starts a routine that loads settings, scene and layout before entering
 * play.
 */
#include "frame/game_mode.h"

#include "frame/game_app.h"
#include "frame/gui_manager.h"
#include "frame/loading_ui.h"
#include "frame/play_world.h"
#include "frame/screen_layout.h"
#include "frame/single_scene_manager.h"

namespace {
struct ModeStatics {
    GameState gameState = GameState::None;
    GameState last = GameState::None;
    Ref<GameMode> current;
    bool tied = false;
};
ModeStatics& M() {
    static ModeStatics m;
    if (!m.tied) m.tied = FrameReset::OnWorldTeardown([] { M() = ModeStatics{}; });
    return m;
}

// The portrait mode's loading: settings, the table scene, its fitted layout, then play.
Routine LoadStageVertical() {
    ScreenLayout::Instance().isVertical = true;
    PlayWorldLink::Get().LoadSettings();
    co_await Wait(0.5);

    SingleSceneManager::Instance().ResetDataM();
    // Named awaiters: g++ 12 mishandles temporaries with lambdas inside a co_await expression.
    Routine load = SingleSceneManager::Instance().LoadScene("StageVerticalMode");
    co_await load;

    // The routine stays here until mMatchingEnd is set, so play is entered only with a fitted
    // layout.
    WaitAwaiter fitted = Until([] { return ScreenLayout::Instance().mMatchingEnd; });
    co_await fitted;
    co_await Wait(1.0);

    GUIManager::Instance().CloseAllUI();
    PlayWorldLink::Get().EnterPlayWorld();
}
}  // namespace

void GameMode::OnEnable() {
    auto& scenes = SingleSceneManager::Instance();
    // Both listeners capture this, so their ids are kept for OnDisable to remove them.
    startSub_ = scenes.LoadingStartFunc.AddListener([this] { LoadMapStart(); });
    endSub_ = scenes.LoadingEndFunc.AddListener([this](std::string name) { LoadMapDone(std::move(name)); });
    OnAddListener();
}

void GameMode::OnDisable() {
    auto& scenes = SingleSceneManager::Instance();
    scenes.LoadingStartFunc.RemoveListener(startSub_);
    scenes.LoadingEndFunc.RemoveListener(endSub_);
    startSub_ = endSub_ = 0;
    OnRemoveListener();
}

void GameMode::LoadMapDone(std::string sceneName) {
    SingleSceneManager::Instance().SetSceneName(std::move(sceneName));
}

GameState GameMode::gameState() {
    return M().gameState;
}
void GameMode::SetGameState(GameState state) {
    M().gameState = state;
}
GameState GameMode::mLastGameState() {
    return M().last;
}
GameMode* GameMode::mCurrentMode() {
    return M().current.get();
}

void GameMode::LeaveCurrentMode() {
    auto& m = M();
    GameMode* current = m.current.get();
    if (!current) return;
    // gameState itself is not reset here: going from the portrait mode to StageHorizontalMode,
    // which sets no state, leaves both values at StageVertical.
    m.last = m.gameState;
    // Called while mCurrentMode() still returns this mode; after this method it returns null until
    // SetCurrentMode.
    current->OnLeaveMap();
    Object::Destroy(current->gameObject());
    m.current = nullptr;
}

void GameMode::SetCurrentMode(GameMode* mode) {
    M().current = Ref<GameMode>(mode);
}

void StageVerticalMode::Init() {
    GameMode::Init();
    SetGameState(GameState::StageVertical);
    GUIManager::Instance().ShowTopUI<LoadingUI>(nullptr);
    // The routine belongs to the main component, not to this mode's own object.
    GameApp::Instance().MainComponent()->StartCoroutine(LoadStageVertical());
}
