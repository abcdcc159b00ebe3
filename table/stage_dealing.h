#pragma once
// The stage manager's dealing: a new deal (from the stored deal strings, or a fresh one from the
// library of the draw mode), the same deal again, leaving a deal, and the engine, view and HUD
// set up for each.
class StageManager;

class StageDealing {
public:
    explicit StageDealing(StageManager& owner) : owner(owner) {}

    void OnNewGame();
    void OnRestartGame();
    void OnGameRestarted();
    void GeneralNewGame();
    void GeneralRestartGame();
    void GeneralBackToMenu();
    void ResetActivity();
    void OnNewGamePressed();
    void OnRestartPressed();
    // Drops the saved game in progress and, with `resetGameData`, the stored deal, so that the
    // next deal is a new one (ContinueModeGame.ClearAllDataCard).
    void clearAllDataCard(bool resetGameData);
    // While a saved game is replayed the view still has every card at the stock, so the rules read
    // the engine's own piles; afterwards they read the table again.
    void RulesReadEngine(bool fromEngine);
    // The rules read the table as the player sees it once the view has laid it out.
    void AttachTableView();

private:
    void InitGenegal();
    void InitSolitaire();
    void InitViewer();
    void InitHUD();
    void restartDebugGame();

    StageManager& owner;
};
