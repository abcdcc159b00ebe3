#pragma once
// The stage manager's end of a game: the auto-complete offer and run, the win sequence up to the
// result window, giving up, counting a deal left finished, and the buttons of the end windows that
// the scene binds.
#include "platform/routine.h"

class StageManager;

class StageGameEnd {
public:
    explicit StageGameEnd(StageManager& owner) : owner(owner) {}

    void CheckFinihUpdate();
    bool IsRuleAprooveAutoComplete() const;
    void PopUpAutoComplete();
    void AutoCompleteGame();
    Routine VisibleButtonComplete();
    void ResetAllowAutoComplete(bool allow);
    void OnGameCompleted();
    void OnCardDance();
    void OnGameCompletedAction();
    void PopUpReturnToMenu();
    void OnNoUsefulHintsPressed();
    void CountFinishedGame();

    void OnReturnContinue();
    void OnReturnSolution();
    void OnReturnRetry();
    void OnReturnReplay();
    void OnReturnMenuClose();
    void OnStageCancel();
    void OnManual();
    void OnWinDealGame();

private:
    StageManager& owner;
};
