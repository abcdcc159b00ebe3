#pragma once
// The position on the table as the solver takes it: read from the engine's piles, with the deal
// it came from, the draw mode and the waste turns made so far.
#include <string>

#include "engine/solver/position.h"

class Solitaire;

struct VerdictPosition {
    deals::Position position;
    // Equal for equal positions (the waste turns made included): the verdict's cache key.
    std::string key;
};

// False when the engine holds something other than one whole deck of 52 cards.
bool ReadVerdictPosition(const Solitaire& solitaire, int draw, int recycles, VerdictPosition& out);
