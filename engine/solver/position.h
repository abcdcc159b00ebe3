#pragma once
// Solving a game in progress: the table's piles as they lie now, turned into the solver's compact
// board of the same deal. That board only holds what a game of plain moves can reach (face-down
// cards are the bottom cards the deal gave their column, face-up runs are proper builds, the
// talon keeps the deal's stock order), so a table that left those bounds, as the magic wand's
// pull can, is answered as unknown rather than searched wrongly.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/solver/solver.h"
#include "engine/solver/solver_board.h"

namespace deals {

struct Position {
    std::array<uint8_t, 52> deal{};  // the deal's cards in deal order, as codes 0..51
    int draw = 1;                    // 1 or 3
    struct Column {
        std::vector<uint8_t> cards;  // bottom first
        int faceDown = 0;            // the first `faceDown` cards lie face down
    };
    std::array<Column, 7> columns;
    std::array<std::vector<uint8_t>, 4> foundations;  // each pile bottom first, in any pile order
    std::vector<uint8_t> stock;                       // the next card to draw first
    std::vector<uint8_t> waste;                       // oldest first, the playable card last
    int recycles = 0;                                 // waste turns made so far in this game
};

// The compact board of `p` over the tables of its deal; false when the board cannot hold it.
bool boardOfPosition(const Position& p, const DealTables& t, Board& out);

// Solves from the position; `limits.maxRecycles` caps the waste turns of the whole game, those
// already made included. A position the board cannot hold is answered Unknown with no state
// expanded.
SolveResult solvePosition(const Position& p, const SolveLimits& limits);

// The search shared by `solve` and `solvePosition`: from `start`, a board of the deal `t`.
// `fromDeal` tells that `start` is the deal's first board (only then is the found solution
// shortened, which replays from there).
SolveResult solveFromBoard(const DealTables& t, const Board& start, const SolveLimits& limits, bool fromDeal);

}  // namespace deals
