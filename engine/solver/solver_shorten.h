#pragma once
// Shortening of a found solution. A best-first search reaches many boards of its solution by a
// detour; a small exhaustive search (a couple of moves deep) from each board of the solution
// finds a cheaper way to a later board of it, and the solution is spliced there. Repeated until
// nothing more is gained or the pass budget is spent.

#include <cstdint>
#include <vector>

#include "engine/solver/solver_board.h"

namespace deals {

struct ShortenOptions {
    int depth = 2;                 // moves per detour search
    int maxRecycles = 2;           // the shortened solution turns the waste at most this often...
    int passes = 4;                // ...and at most this many sweeps over the solution are made
    uint64_t maxBoards = 400'000;  // boards looked at over all sweeps
};

// The uniform cost of a solution given as moves (each followed by the safe foundation moves, the
// rest played up at the end), or -1 when it is not a legal win.
int solutionCost(const DealTables& t, const std::vector<Move>& moves);

// `prefix` followed by the moves of `moves` from index `from` on, where `prefix` reaches the board
// that `moves` reaches after `from` moves, up to the order of the columns without face-down
// cards (the rest is renumbered to match); false when the boards differ.
bool spliceRest(const DealTables& t, const std::vector<Move>& prefix, const std::vector<Move>& moves,
                size_t from, std::vector<Move>& out);

// A solution no longer than `moves` (the same one when nothing shorter is found). The waste is
// turned no more often than in `moves` or `options.maxRecycles`, whichever is more.
std::vector<Move> shortenSolution(const DealTables& t, std::vector<Move> moves,
                                  const ShortenOptions& options);

}  // namespace deals
