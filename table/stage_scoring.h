#pragma once
// The stage manager's score and clock: the game's timer and the idle hint it raises, the hints the
// player asks for, the points of the moves and the win's time bonus.
#include <vector>

#include "engine/contract_command.h"

class StageManager;

class StageScoring {
public:
    explicit StageScoring(StageManager& owner) : owner(owner) {}

    void IncreaseTimers(float dt);
    std::vector<ContractCommand> GetHints();
    int GetRandomHint();
    void OnHintsPressed();
    void Score(int score);
    void ShowAddScoreAni(int whereID, int value);
    void AddScoreTimeBonus();
    static int TimeBonus(float seconds);

private:
    // The rules' own hints (a move, else a useful card in the stock), whatever the solver knows.
    std::vector<ContractCommand> rulesHints();
    StageManager& owner;
};
