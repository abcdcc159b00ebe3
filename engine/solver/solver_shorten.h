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

// A solution no longer than `moves` (the same one when nothing shorter is found). The waste is
// turned no more often than in `moves` or `options.maxRecycles`, whichever is more.
std::vector<Move> shortenSolution(const DealTables& t, std::vector<Move> moves,
                                  const ShortenOptions& options);

}  // namespace deals
