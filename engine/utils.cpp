#include "engine/utils.h"

#include <atomic>
#include <chrono>

namespace {

// Several Utils are made within the same clock tick (each Data and each Logic has one), and the
// deal tool makes them on several threads, so every seed also mixes in a process-wide counter.
std::atomic<std::uint64_t> gCreated{0};
std::atomic<bool> gSeeded{false};
std::atomic<std::uint64_t> gSeedBase{0};
std::atomic<std::uint64_t> gSeedIndex{0};

// splitmix64: spreads nearby inputs (a seed and a counter) over the whole 64-bit range.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

std::uint64_t NextSeed() {
    if (gSeeded.load()) {
        const std::uint64_t index = gSeedIndex.fetch_add(1);
        return Mix(gSeedBase.load() ^ Mix(index));
    }
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return Mix(static_cast<std::uint64_t>(now) ^ Mix(gCreated.fetch_add(1)));
}

}  // namespace

Utils::Utils() : random(NextSeed()) {}

Utils::Utils(std::uint64_t seed) : random(seed) {}

void Utils::SetGlobalSeed(std::uint64_t seed) {
    gSeedBase.store(seed);
    gSeedIndex.store(0);
    gSeeded.store(true);
}

void Utils::ClearGlobalSeed() {
    gSeeded.store(false);
}

std::int16_t Utils::GenerateUniqueID() {
    uniqueID = static_cast<std::int16_t>(uniqueID + 1);
    return uniqueID;
}

int Utils::RandomInt(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) throw std::invalid_argument("RandomInt needs a non-empty range");
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(random);
}

int Utils::RandomCompare() {
    return RandomInt(0, 100) <= 49 ? -1 : 1;
}
