#include "tools/bench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace deals {

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // Nearest rank: the smallest value with at least p of the values at or below it.
    size_t rank = size_t(std::ceil(p * double(v.size())));
    // With five values and p 0.9 the rank is ceil(4.5) = 5, so the largest is returned. The clamp
    // lifts rank 0, which p = 0 gives, to the first value.
    return v[std::clamp<size_t>(rank, 1, v.size()) - 1];
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    // An even count averages the middle two: 1, 2, 3, 10 gives 2.5.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

BenchReport runBench(const std::vector<NamedDeal>& deals, int draw, const SolveLimits& limits,
                     std::ostream* log) {
    using Clock = std::chrono::steady_clock;
    BenchReport r;
    std::vector<double> allMs, solvedMs, firstMs, records, moves, recycles;
    Clock::time_point start = Clock::now();
    for (const NamedDeal& d : deals) {
        DealCodes codes;
        std::string error;
        if (!parseDeal(d.text, codes, error)) throw std::runtime_error(d.name + ": " + error);
        Clock::time_point t0 = Clock::now();
        SolveResult s = solve(codes, draw, limits);
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        ++r.deals;
        allMs.push_back(ms);
        const char* outcome = "unknown";
        if (s.outcome == Outcome::Solved) {
            outcome = "solved";
            ++r.solved;
            solvedMs.push_back(ms);
            firstMs.push_back(s.firstMs >= 0 ? s.firstMs : ms);
            r.solvedSeconds += ms / 1000;
            records.push_back(double(s.records.size()));
            moves.push_back(uniformMoves(s.records));
            int rc = recyclesUsed(s.records);
            recycles.push_back(rc);
            ++r.recycles[std::min(rc, 3)];
        } else if (s.outcome == Outcome::Unsolvable) {
            outcome = "unsolvable";
            ++r.unsolvable;
        } else {
            ++r.unknown;
        }
        if (log) {
            *log << d.name << ' ' << outcome << ' ' << ms << " ms " << s.states << " states";
            if (s.outcome == Outcome::Solved) {
                *log << " first " << s.firstMs << " ms " << s.records.size() << " records "
                     << uniformMoves(s.records) << " moves " << recyclesUsed(s.records) << " recycles";
            }
            *log << '\n' << std::flush;
        }
    }
    r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    r.medianMs = median(allMs);
    r.p90Ms = percentile(allMs, 0.9);
    r.medianSolvedMs = median(solvedMs);
    r.p90SolvedMs = percentile(solvedMs, 0.9);
    r.medianFirstMs = median(firstMs);
    r.p90FirstMs = percentile(firstMs, 0.9);
    r.medianRecords = median(records);
    r.medianMoves = median(moves);
    r.medianRecycles = median(recycles);
    return r;
}

std::string formatBench(const BenchReport& r) {
    std::ostringstream o;
    o.setf(std::ios::fixed);
    o.precision(1);
    o << "deals " << r.deals << ", solved " << r.solved << ", proven unsolvable " << r.unsolvable
      << ", unknown " << r.unknown << '\n';
    o << "ms per deal: median " << r.medianMs << ", p90 " << r.p90Ms << '\n';
    o.precision(3);
    o << "solved deals, ms to the first solution: median " << r.medianFirstMs << ", p90 " << r.p90FirstMs
      << "; to the full answer: median " << r.medianSolvedMs << ", p90 " << r.p90SolvedMs << "; summed "
      << r.solvedSeconds << " s\n";
    o.precision(1);
    o << "median records per solution " << r.medianRecords
      << ", median moves (card moves + draws + recycles) " << r.medianMoves << '\n';
    o << "recycles: median " << r.medianRecycles << "; solutions with 0: " << r.recycles[0]
      << ", 1: " << r.recycles[1] << ", 2: " << r.recycles[2] << ", more: " << r.recycles[3] << '\n';
    o << "total " << r.seconds << " s\n";
    return o.str();
}

}  // namespace deals
