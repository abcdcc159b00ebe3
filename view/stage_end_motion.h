#pragma once
// The table view at the end of a game: the automatic completion, which taps the columns' top cards
// until they are all home, and the entry to the win dance.
#include <functional>

#include "platform/routine.h"

class SolitaireStageViewHelperClass;

class StageEndMotion {
public:
    explicit StageEndMotion(SolitaireStageViewHelperClass& owner) : owner(owner) {}

    RoutineHandle StartAutoMove();
    void ShowDance(std::function<void()> action);
    void StopDance();

private:
    Routine AutoMoveCard();

    SolitaireStageViewHelperClass& owner;
};
