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
    void clearAllDataCard(bool resetGameData);

private:
    void InitGenegal();
    void InitSolitaire();
    void InitViewer();
    void InitHUD();
    void restartDebugGame();

    StageManager& owner;
};
