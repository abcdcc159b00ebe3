#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

// The random source and id counter of one Data or one Logic.
//
// A Utils is seeded from the clock when it is made, so games differ. After
// Utils::SetGlobalSeed(s) every Utils made from then on takes its seed from a sequence derived
// from s instead, so a headless run with --seed, or a test, repeats exactly.
class Utils {
public:
    Utils();
    explicit Utils(std::uint64_t seed);

    static void SetGlobalSeed(std::uint64_t seed);
    // Back to clock seeding for Utils made after this call.
    static void ClearGlobalSeed();

    // Increments the 16-bit counter (wrapping like the signed short it is) and returns it.
    std::int16_t GenerateUniqueID();

    // Uniform integer in [minInclusive, maxExclusive).
    int RandomInt(int minInclusive, int maxExclusive);

    // Puts the list in a random order, in place, and returns it. The order comes from sorting with a
    // comparison that ignores its arguments and answers "less" or "greater" at even odds. A library
    // sort may not be handed such a comparison (it is undefined behaviour there), so this runs its
    // own merge sort, which stays well defined whatever the comparison says. The result is not a
    // uniform permutation; it only has to break ties between equally good places at random.
    template <class T>
    std::vector<T>& ShuffleList(std::vector<T>& list);

    // A uniformly chosen element; the list must not be empty.
    template <class T>
    const T& RandomElement(const std::vector<T>& list);

    // Appends every element of from to to, in order, and returns to.
    template <class T>
    static std::vector<T>& AddTo(const std::vector<T>& from, std::vector<T>& to);

private:
    // -1 or +1 at even odds: a fresh draw from 0..99, "less" when it is at most 49.
    int RandomCompare();

    template <class T>
    void MergeSort(std::vector<T>& list, std::vector<T>& buffer, std::size_t begin, std::size_t end);

    std::mt19937_64 random;
    std::int16_t uniqueID = 0;
};

template <class T>
std::vector<T>& Utils::ShuffleList(std::vector<T>& list) {
    if (list.size() < 2) return list;
    std::vector<T> buffer(list);
    MergeSort(list, buffer, 0, list.size());
    return list;
}

template <class T>
void Utils::MergeSort(std::vector<T>& list, std::vector<T>& buffer, std::size_t begin, std::size_t end) {
    if (end - begin < 2) return;
    const std::size_t middle = begin + (end - begin) / 2;
    MergeSort(list, buffer, begin, middle);
    MergeSort(list, buffer, middle, end);
    std::size_t left = begin;
    std::size_t right = middle;
    std::size_t out = begin;
    while (left < middle && right < end) {
        if (RandomCompare() < 0) {
            buffer[out++] = std::move(list[left++]);
        } else {
            buffer[out++] = std::move(list[right++]);
        }
    }
    while (left < middle) buffer[out++] = std::move(list[left++]);
    while (right < end) buffer[out++] = std::move(list[right++]);
    for (std::size_t i = begin; i < end; ++i) list[i] = std::move(buffer[i]);
}

template <class T>
const T& Utils::RandomElement(const std::vector<T>& list) {
    if (list.empty()) throw std::invalid_argument("RandomElement needs a non-empty list");
    return list[static_cast<std::size_t>(RandomInt(0, static_cast<int>(list.size())))];
}

template <class T>
std::vector<T>& Utils::AddTo(const std::vector<T>& from, std::vector<T>& to) {
    to.insert(to.end(), from.begin(), from.end());
    return to;
}
