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
    // A deal whose 52 cards are all home is a won game, even when it is left (a new deal, a
    // restart) before its win sequence began: its win goes into the statistics and the streaks
    // now, without the win sequence. Does nothing otherwise, or once counted.
    void CountFinishedGame();
    // The end of a won game once its rewards are taken (the multiplier screen calls it before it
    // starts the next deal): the game's moves, time and score back to 0, the daily progress, the
    // random-deal setting cleared, the statistics stopped, the play layout shown again and the win
    // reported to the tasks. Everything is saved.
    void FinishWonGame();

private:
    StageManager& owner;
};
