#pragma once
// Our Klondike solver. It searches the solver's own compact board (solver_board.h) best-first
// with a transposition table over a canonical key, and answers with the game's move records.
//
// The search is bounded by a count of expanded states, so the same deal and budget give the
// same answer on any machine; a wall-clock budget may be added as an extra cap (then the answer
// may depend on the machine). "Unsolvable" is only answered when a search over every legal move
// ran out of states to expand.

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "tools/record.h"

namespace deals {

enum class Outcome { Solved, Unsolvable, Unknown };

struct SolveLimits {
    uint64_t maxStates = 3'000'000;             // expanded states over all search phases
    int64_t budgetMs = 0;                       // 0: no time cap
    const std::atomic<bool>* cancel = nullptr;  // when it turns true the search gives up
    bool shorten = true;                        // look for shortcuts in a found solution
};

struct SolveResult {
    Outcome outcome = Outcome::Unknown;
    std::vector<Record> records;  // the solution, when solved
    uint64_t states = 0;          // states expanded
};

// `codes`: the 52 cards in deal order as codes 0..51 (the game's card id minus one); `draw` is
// 1 or 3.
SolveResult solve(const std::array<uint8_t, 52>& codes, int draw, const SolveLimits& limits);

}  // namespace deals
