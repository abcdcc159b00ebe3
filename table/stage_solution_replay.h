#pragma once
// The stage manager's replay of the deal's stored solution: the same deal again, then the solution's
// moves played one after another, and the dialog that ends it. Also the shortcut that plays all but
// the last few moves of the solution.
#include "platform/routine.h"

class StageManager;

class StageSolutionReplay {
public:
    explicit StageSolutionReplay(StageManager& owner) : owner(owner) {}

    void OnSolutionPressed();
    Routine ShowSolution();
    void OnExitSolution();
    void PopUpExitSolution();
    void OnSolutionNewGame();
    void OnSolutionRestart();
    void OnComplete80();

private:
    StageManager& owner;
};
