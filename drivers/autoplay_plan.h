#pragma once
// What the autoplayer does with a deal's stored solution: the gestures a person would make.
//
// A move becomes a drag of the moving card onto the target pile top (a card or an empty slot), so
// the drop goes through the same search as the player's. The turn of an uncovered card needs no
// gesture: the table turns it with the move. A draw is a tap on the stock: one per card in
// draw-one games, one per record in draw-three games (the table draws up to three per tap); a
// recycle is a tap on the empty stock.
#include <string>
#include <vector>

#include "engine/contract_command.h"
#include "table/data_card_resume.h"

struct AutoplayStep {
    enum class Kind { Drag, TapStock };
    Kind kind = Kind::TapStock;
    int card = 0;    // Drag: the card picked up
    int target = 0;  // Drag: the card or slot it is dropped on

    bool operator==(const AutoplayStep&) const = default;
    std::string ToString() const;  // "drag 12 -> -105", "tap stock"
};

std::vector<AutoplayStep> BuildAutoplayPlan(const std::vector<ContractCommand>& solution, bool isOneCard);

// How many gestures of `plan` the saved steps of a resumed game have played already: the count of
// plan steps they match from the start, or -1 when they leave the plan (a move of their own, a
// wand's pull, more steps than the plan holds), so the deal must be played again from its deal.
int PlayedGestures(const std::vector<AutoplayStep>& plan, const std::vector<DataCardResume>& saved);
