#pragma once
// How long the live verdict takes on the positions a player meets: every position along the
// stored solutions of a library, and every position of random legal games of the same deals.
// Each one is solved from scratch with the verdict's own limits, one thread.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/solver/solver.h"

namespace deals {

struct VerdictBenchOptions {
    int draw = 1;
    int pairs = 50;         // the library's first pairs walked along their solutions
    int randomGames = 20;   // random games, each on one of those deals
    int randomSteps = 100;  // moves per random game at most
    uint64_t seed = 1;      // of the random games
    double fastMs = 10;     // the answer time counted as fast
    SolveLimits limits;     // the verdict's limits
};

struct VerdictTimes {
    int positions = 0;
    int solved = 0, unsolvable = 0, unknown = 0;
    int fast = 0;      // answered within `fastMs`
    int wrong = 0;     // positions on a stored solution answered lost
    int slow[3] = {};  // positions over `fastMs`, by answer: winnable, lost, unknown
    double medianMs = 0, p90Ms = 0, maxMs = 0;
};

struct VerdictBenchReport {
    VerdictTimes alongSolutions, randomPlay;
};

// `library`: the text of a deal library (deal and solution lines). Throws on a line it cannot
// read or a solution that does not replay on the solver's board.
VerdictBenchReport runVerdictBench(const std::string& library, const VerdictBenchOptions& options,
                                   std::ostream* log);

std::string formatVerdictBench(const VerdictBenchReport& r, double fastMs);

}  // namespace deals
