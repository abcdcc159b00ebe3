/*
 * Shuffles deals by index, solves them on several threads and gathers the solved ones in index
 * order. Workers claim indexes from a shared counter and put each result into a map under the
 * mutex; the calling thread takes results out strictly by index, counts them and stops the workers
 * once enough pairs are kept. Since a deal follows from seed and index alone, neither the number
 * of threads nor the order in which they finish shows in the pairs or the counts. libraryText
 * turns the pairs into the file's text.
 */
#include "tools/generate.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace deals {

namespace {

uint64_t splitmix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t rotl(uint64_t x, int k) {
    // k must lie in 1..63, as a shift by 64 is undefined; the callers use 7 and 45.
    return (x << k) | (x >> (64 - k));
}

struct Outcome1 {
    Outcome outcome;
    bool overRecycles;
    std::string solution;
};

}  // namespace

DealRandom::DealRandom(uint64_t seed) {
    // splitmix advances its argument, here the constructor's own copy of the seed, so the four
    // words differ in origin.
    for (uint64_t& s : s_) s = splitmix(seed);
}

uint64_t DealRandom::next() {
    uint64_t result = rotl(s_[1] * 5, 7) * 9;
    // Taken before s_[1] changes below; the order of these updates is part of the generator, and
    // another order would give other deals for every seed.
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

uint64_t DealRandom::below(uint64_t bound) {
    // Lemire's multiply-and-reject.
    unsigned __int128 m = (unsigned __int128)next() * bound;
    uint64_t low = uint64_t(m);
    if (low < bound) {
        // This is 2^64 mod bound, 16 for a bound of 52. The costly division is reached only when
        // low is below bound, which is rare for small bounds.
        uint64_t threshold = (0 - bound) % bound;
        while (low < threshold) {
            m = (unsigned __int128)next() * bound;
            low = uint64_t(m);
        }
    }
    return uint64_t(m >> 64);
}

DealCodes shuffledDeal(uint64_t seed, uint64_t index) {
    uint64_t a = seed;
    // Without the constant, an equal seed and index would cancel in the XOR below, and deal 1 of
    // seed 1 would be the same as deal 2 of seed 2.
    uint64_t b = index ^ 0xD1B54A32D192ED03ull;
    DealRandom random(splitmix(a) ^ splitmix(b));
    DealCodes codes;
    for (int i = 0; i < 52; ++i) codes[i] = uint8_t(i);
    // The bound i + 1 lets a card stay where it is, which a uniform shuffle needs.
    for (int i = 51; i > 0; --i) std::swap(codes[i], codes[random.below(uint64_t(i) + 1)]);
    return codes;
}

std::vector<GeneratedPair> generate(const GenerateOptions& options, GenerateStats* stats) {
    using Clock = std::chrono::steady_clock;
    std::mutex mutex;
    std::condition_variable changed;
    std::map<uint64_t, Outcome1> done;  // finished deals not yet taken into the prefix
    std::atomic<uint64_t> nextIndex{0};
    std::atomic<bool> stop{false};
    std::vector<GeneratedPair> pairs;
    GenerateStats counts;
    uint64_t prefix = 0;  // deals 0..prefix-1 are settled

    auto worker = [&] {
        while (!stop.load()) {
            uint64_t index = nextIndex.fetch_add(1);
            DealCodes codes = shuffledDeal(options.seed, index);
            SolveLimits limits = options.limits;
            // Lets the solves still running end early once enough pairs are kept.
            limits.cancel = &stop;
            SolveResult r = solve(codes, options.draw, limits);
            // Locked only after the solve, so that the threads search in parallel and wait for
            // each other just to store a result.
            std::lock_guard<std::mutex> lock(mutex);
            done[index] = {r.outcome, r.overRecycles,
                           r.outcome == Outcome::Solved ? formatSolution(r.records) : std::string()};
            changed.notify_all();
        }
    };
    // At least one worker is needed, or the loop below would wait without end.
    int jobs = std::max(1, options.jobs);
    std::vector<std::thread> threads;
    Clock::time_point start = Clock::now(), lastReport = start;
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (int j = 0; j < jobs; ++j) threads.emplace_back(worker);
        while (int(pairs.size()) < options.count) {
            // The timeout keeps progress reports coming during long solves. No predicate is
            // needed: an early or late wake-up just looks into the map again.
            changed.wait_for(lock, std::chrono::milliseconds(500));
            // If deals 2 and 0 finish first, 0 is taken and 2 stays in the map until 1 is settled.
            // Results past the last kept pair are dropped uncounted.
            for (auto it = done.find(prefix); it != done.end() && int(pairs.size()) < options.count;
                 it = done.find(prefix)) {
                ++counts.tried;
                if (it->second.outcome == Outcome::Solved) {
                    pairs.push_back(
                        {prefix, formatDeal(shuffledDeal(options.seed, prefix)), it->second.solution});
                } else if (it->second.outcome == Outcome::Unsolvable) {
                    ++counts.unsolvable;
                } else if (it->second.overRecycles) {
                    ++counts.overRecycles;
                } else {
                    ++counts.unknown;
                }
                done.erase(it);
                ++prefix;
            }
            Clock::time_point now = Clock::now();
            if (options.progress &&
                (now - lastReport > std::chrono::seconds(2) || int(pairs.size()) == options.count)) {
                lastReport = now;
                double seconds = std::chrono::duration<double>(now - start).count();
                double rate = seconds > 0 ? double(counts.tried) / seconds : 0;
                double solvedRate = counts.tried ? double(pairs.size()) / double(counts.tried) : 1;
                // With 40 of 100 pairs after 50 deals in 10 s, the rate is 5 and the solved share
                // 0.8, so 60 / 0.8 / 5 = 15 s are left.
                double left = rate > 0 && solvedRate > 0
                                  ? double(options.count - int(pairs.size())) / solvedRate / rate
                                  : 0;
                *options.progress << "tried " << counts.tried << ", solved " << pairs.size() << "/"
                                  << options.count << ", unsolvable " << counts.unsolvable << ", unknown "
                                  << counts.unknown << ", over the turn limit " << counts.overRecycles << ", "
                                  << int(rate * 10) / 10.0 << " deals/s, about " << int(left) << " s left\n"
                                  << std::flush;
            }
        }
        stop = true;
    }
    // Joined after the lock is released, because a worker needs the mutex to store its last result
    // and would otherwise block forever.
    for (std::thread& t : threads) t.join();
    if (stats) *stats = counts;
    return pairs;
}

std::string libraryText(const std::vector<GeneratedPair>& pairs) {
    std::string out;
    for (const GeneratedPair& p : pairs) {
        out += p.deal;
        out += "\r\n";
        out += p.solution;
        out += "\r\n";
    }
    return out;
}

}  // namespace deals
