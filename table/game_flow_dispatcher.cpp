/*
 * Passes requests about the game's flow on to the stage manager and keeps the matching flags in
 * the settings. Start launches FirstDeal, which waits for the end of the frame and then enters
 * through FromMenuToGame. That path deals only when no game is started, the calendar path drops
 * the started mark and asks for a deal regardless, and the settings path deals only after a
 * critical change. Without a stage manager, a request for a deal, restart or pause does nothing.
 */
#include "table/game_flow_dispatcher.h"

#include "table/game_settings.h"
#include "table/i_game_end_windows.h"
#include "table/stage_manager.h"
#include "table/stage_screens.h"

GameFlowDispatcher* GameFlowDispatcher::Instance() {
    if (instance) return instance;
    if (GameObject* go = GameObject::Find("GameFlowDispatcher"))
        instance = go->GetComponent<GameFlowDispatcher>();
    return instance;
}

void GameFlowDispatcher::Awake() {
    instance = this;
}

void GameFlowDispatcher::Start() {
    if (!stageManager) stageManager = StageManager::Instance();
    // The first deal of the scene comes once everything in it has started.
    StartCoroutine(FirstDeal(this));
}

void GameFlowDispatcher::OnDestroy() {
    // A dispatcher that has already been replaced by a later Awake must not unregister its
    // successor.
    if (instance == this) instance = nullptr;
}

Routine GameFlowDispatcher::FirstDeal(GameFlowDispatcher* self) {
    co_await EndOfFrame();
    self->FromMenuToGame();
}

StageManager* GameFlowDispatcher::manager() {
    // Looks again if Start found none, so a stage manager that appears later is still picked up.
    if (!stageManager) stageManager = StageManager::Instance();
    return stageManager.get();
}

void GameFlowDispatcher::closeTopScreen() {
    GameEndWindowsLink::Get().CloseTopScreen();
}

void GameFlowDispatcher::NewGame() {
    if (StageManager* m = manager()) m->OnNewGame();
}

void GameFlowDispatcher::FromManagerToNewGame() {
    NewGame();
}

void GameFlowDispatcher::RestartGame() {
    if (StageManager* m = manager()) m->OnRestartGame();
}

void GameFlowDispatcher::FromManagerToRestartGame() {
    RestartGame();
}

void GameFlowDispatcher::PauseGame() {
    if (StageManager* m = manager()) m->OnPause();
}

void GameFlowDispatcher::FromManagerToMenu() {
    GameSettings::Instance().isMenu = true;
}

void GameFlowDispatcher::FromMenuToGame() {
    auto& s = GameSettings::Instance();
    s.isMenu = false;
    closeTopScreen();
    // Coming back from the menu in mid-game keeps that game; only a table without a started game
    // gets a deal.
    if (!s.isGameStarted) NewGame();
}

void GameFlowDispatcher::FromCalendarToGame() {
    auto& s = GameSettings::Instance();
    closeTopScreen();
    // The game left for the daily challenge is lost; it must be counted before its started mark
    // goes, or the new deal would never see it.
    if (StageManager* m = manager()) m->GetManagerLogic().SetStatsLoss();
    s.isGameStarted = false;
    s.isCalendarGame = true;
    NewGame();
}

void GameFlowDispatcher::FromSettingsToGame() {
    auto& s = GameSettings::Instance();
    if (!s.isCriticalChanges) return;
    // Cleared before the deal, so one change of settings causes one new game and the next return
    // without changes causes none.
    s.isCriticalChanges = false;
    NewGame();
}
