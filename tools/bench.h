#pragma once
// Solver figures over a set of deals, one thread, one deal after another.

#include <ostream>
#include <string>
#include <vector>

#include "engine/solver/solver.h"
#include "tools/deal_text.h"

namespace deals {

struct BenchReport {
    int deals = 0;
    int solved = 0;
    int unsolvable = 0;
    int unknown = 0;
    double medianMs = 0;        // over all deals
    double p90Ms = 0;           // over all deals
    double medianSolvedMs = 0;  // over the solved deals
    double p90SolvedMs = 0;
    double medianFirstMs = 0;  // to the first solution found, over the solved deals
    double p90FirstMs = 0;
    double solvedSeconds = 0;  // the full answers of the solved deals, summed
    double medianRecords = 0;  // records per solution, turns included
    double medianMoves = 0;    // card moves + stock clicks + recycles
    double medianRecycles = 0;
    int recycles[4] = {};  // solutions with 0, 1, 2 and more recycles
    double seconds = 0;
};

// `log`, when given, gets one line per deal.
BenchReport runBench(const std::vector<NamedDeal>& deals, int draw, const SolveLimits& limits,
                     std::ostream* log);

std::string formatBench(const BenchReport& r);

double median(std::vector<double> v);
double percentile(std::vector<double> v, double p);

}  // namespace deals
