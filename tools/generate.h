#pragma once
// Deal libraries from a seed: uniformly shuffled deals, solved, the solved ones kept in deal
// order. Deal i of a seed is shuffled from the seed and i alone, and the solver is bounded by a
// count of states, so the output is the same for any number of threads and on any machine.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/solver/solver.h"
#include "tools/deal_text.h"

namespace deals {

// xoshiro256** seeded through splitmix64: written out here so that no standard-library
// distribution (whose results differ between implementations) is involved.
class DealRandom {
public:
    explicit DealRandom(uint64_t seed);
    uint64_t next();
    uint64_t below(uint64_t bound);  // uniform in 0..bound-1, without bias

private:
    uint64_t s_[4];
};

// Deal `index` of `seed`: a Fisher-Yates shuffle of the 52 cards.
DealCodes shuffledDeal(uint64_t seed, uint64_t index);

struct GenerateOptions {
    int draw = 1;
    int count = 0;  // solved deals to keep
    uint64_t seed = 1;
    int jobs = 1;
    SolveLimits limits;  // its time cap must stay off, or the output depends on the machine;
                         // its waste-turn limit keeps out deals solved only beyond it
    std::ostream* progress = nullptr;
};

struct GeneratedPair {
    uint64_t index;  // deal index within the seed
    std::string deal;
    std::string solution;
};

struct GenerateStats {
    uint64_t tried = 0;
    uint64_t unsolvable = 0;
    uint64_t unknown = 0;       // undecided within the state budget
    uint64_t overRecycles = 0;  // solved, but only beyond the waste-turn limit (also skipped)
};

// The first `count` solved deals of the seed, in deal order.
std::vector<GeneratedPair> generate(const GenerateOptions& options, GenerateStats* stats = nullptr);

// The library text: deal and solution lines, each ending in CR LF.
std::string libraryText(const std::vector<GeneratedPair>& pairs);

}  // namespace deals
