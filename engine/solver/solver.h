#pragma once
// Our Klondike solver. It searches the solver's own compact board (solver_board.h) best-first
// with a transposition table over a canonical key, and answers with the game's move records.
// When any solution will do (SolveLimits::firstAnswer) a greedy depth-first search goes first.
//
// The search is bounded by a count of expanded states, so the same deal and budget give the
// same answer on any machine; a wall-clock budget may be added as an extra cap (then the answer
// may depend on the machine). "Unsolvable" is only answered when a search over every legal move
// ran out of states to expand (with SearchSettings::capDirect, every move within the turn cap:
// then it means that no win within the cap exists).

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/solver/record.h"

namespace deals {

enum class Outcome { Solved, Unsolvable, Unknown };

// The priority of one search phase: f = g * g + h * h + down * (face-down cards), g the moves
// made, h a lower bound on the moves left.
struct PhaseWeights {
    int g = 1;
    int h = 2;
    int down = 1;
};

// Every knob of the search. The defaults are the ones the shipped libraries were made with.
struct SearchSettings {
    // States of the three first phases (the full search takes what is left of the budget).
    uint64_t oneTurnStates = 20'000;   // quick moves within `oneTurnRecycles` waste turns
    uint64_t twoTurnStates = 200'000;  // quick moves within two waste turns
    uint64_t quickStates = 1'000'000;  // quick moves, any number of waste turns
    int oneTurnRecycles = 1;
    PhaseWeights oneTurn, twoTurn, quick, full{1, 3, 1};
    bool kingForEmpty = true;  // quick moves empty a column only with a King in sight
    // The weight of the stock cards still to draw in the priority of the first two phases (the
    // later ones weigh them like h).
    int stockWeight = 0;
    // After the first goal a phase goes on for the states it took times `extraMul`, within
    // [extraMin, extraMax], keeping the cheapest goal (extraMax 0: the first goal is the answer).
    uint64_t extraMul = 1, extraMin = 2'000, extraMax = 100'000;
    // A solution over two waste turns is followed by a search within two turns over every move,
    // for the states the first search took times `vegasMul`, within [vegasMin, vegasMax].
    uint64_t vegasMul = 2, vegasMin = 5'000, vegasMax = 100'000;
    PhaseWeights vegas;
    // Sound pruning of the searches with any number of waste turns (an unsolvable answer stays a
    // proof): boards that differ only in how far the stock has been drawn through are one board
    // there. Off only to check the pruning against the plain search.
    bool prune = true;
    // The shortcut pass: detour depth in moves (0: off), sweeps and boards looked at.
    int shortenDepth = 2;
    int shortenPasses = 3;
    uint64_t shortenBoards = 200'000;
    // The improving search after the shortcut-free solution is known: a search from the deal
    // bounded by the solution's cost, each board of the solution a goal with its rest known
    // (so a cheaper way to any of them is a cheaper solution); `improveStates` per round, a new
    // round after each gain, at most `improveRounds` (0: off).
    int improveRounds = 10;
    uint64_t improveStates = 100'000;
    PhaseWeights improve{3, 5, 2};
    PhaseWeights improveAlt{1, 2, 1};  // every other round (g 0: the same as `improve`)
    bool improveComplete = false;      // every legal move, or the quick moves only
    // The first-answer mode's depth-first search: boards it may enter before the best-first
    // phases take over.
    uint64_t firstStates = 20'000;
    // Under a cap of at most two waste turns (SolveLimits::maxRecycles), every phase keeps to
    // the cap instead of searching freely and then again within the cap. The full search running
    // dry then proves that no win within the cap exists, answered as unsolvable.
    bool capDirect = false;
};

struct SolveLimits {
    uint64_t maxStates = 3'000'000;             // expanded states over all search phases
    int64_t budgetMs = 0;                       // 0: no time cap
    const std::atomic<bool>* cancel = nullptr;  // when it turns true the search gives up
    bool shorten = true;                        // look for shortcuts in a found solution
    // Waste turns a solution may take (-1: any number). A deal whose best solution found turns
    // the waste more often is answered as unknown, with `overRecycles` set: no proof either way.
    int maxRecycles = -1;
    // Any solution will do, as soon as possible: a depth-first search with a greedy move order
    // runs first, and what it finds is the answer as it stands (long, with no shortcut pass).
    // The best-first phases only run when it finds nothing, so the proofs stay as they are.
    // Its boards (at most `search.firstStates`) come on top of `maxStates`.
    bool firstAnswer = false;
    SearchSettings search;
};

struct SolveResult {
    Outcome outcome = Outcome::Unknown;
    std::vector<Record> records;  // the solution, when solved
    uint64_t states = 0;          // states expanded
    bool overRecycles = false;    // solved, but only by turning the waste more than allowed
    double firstMs = -1;          // time to the first solution found (-1: none found)
};

// `codes`: the 52 cards in deal order as codes 0..51 (the game's card id minus one); `draw` is
// 1 or 3.
SolveResult solve(const std::array<uint8_t, 52>& codes, int draw, const SolveLimits& limits);

}  // namespace deals
