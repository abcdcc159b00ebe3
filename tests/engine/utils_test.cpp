// The random helpers must be repeatable under a fixed seed and well defined for any comparison.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/utils.h"
#include "engine_test_support.h"

namespace {

// Takes the list by value and the generator by reference: the caller's list stays as it was, while
// the generator moves on with every call.
std::vector<int> Shuffled(Utils& utils, std::vector<int> list) {
    utils.ShuffleList(list);
    return list;
}

}  // namespace

TEST(UtilsShuffle, KeepsEveryElementAndReturnsTheSameList) {
    Utils utils(3);
    std::vector<int> list = enginetest::Range(1, 52);
    // The shuffle works in place and returns a reference to its argument, which the address check
    // confirms. Sorting then shows that no element was lost or doubled.
    std::vector<int>& result = utils.ShuffleList(list);
    EXPECT_EQ(&result, &list);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, enginetest::Range(1, 52));
}

TEST(UtilsShuffle, SameSeedSameOrder) {
    Utils a(42);
    Utils b(42);
    // Several rounds on the same pair check that the generators stay in step, not just that they
    // start alike.
    for (int round = 0; round < 5; ++round) {
        EXPECT_EQ(Shuffled(a, enginetest::Range(1, 20)), Shuffled(b, enginetest::Range(1, 20)));
    }
}

// Three elements have 3! = 6 orders. Each seed contributes the first shuffle of a new generator,
// so the seed itself must be enough to reach them all.
TEST(UtilsShuffle, ReachesEveryOrderOfThree) {
    std::set<std::vector<int>> seen;
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
        Utils utils(seed);
        seen.insert(Shuffled(utils, {1, 2, 3}));
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(UtilsShuffle, ShortListsStayAsTheyAre) {
    Utils utils(1);
    EXPECT_EQ(Shuffled(utils, {}), std::vector<int>{});
    EXPECT_EQ(Shuffled(utils, {7}), std::vector<int>{7});
}

TEST(UtilsRandomElement, ChoosesEveryElement) {
    Utils utils(9);
    const std::vector<int> list{-105, -106, -107, -108};
    std::set<int> seen;
    // With 200 draws from four elements a missed one is next to impossible, and the fixed seed
    // keeps the result the same on every run. Comparing whole sets also rules out values from
    // outside the list.
    for (int i = 0; i < 200; ++i) seen.insert(utils.RandomElement(list));
    EXPECT_EQ(seen, std::set<int>(list.begin(), list.end()));
}

TEST(UtilsRandomElement, EmptyListRaises) {
    Utils utils(1);
    EXPECT_THROW(utils.RandomElement(std::vector<int>{}), std::invalid_argument);
}

TEST(UtilsUniqueId, CountsUpAndWrapsAsASignedShort) {
    Utils utils(1);
    EXPECT_EQ(utils.GenerateUniqueID(), 1);
    EXPECT_EQ(utils.GenerateUniqueID(), 2);
    // Two ids are already taken and the loop takes 32765 more, up to 32767, the largest signed
    // 16-bit value. The next one wraps round to -32768.
    for (int i = 2; i < 32767; ++i) utils.GenerateUniqueID();
    EXPECT_EQ(utils.GenerateUniqueID(), -32768);
}

// The first argument is appended to the second, and the returned reference is that second list.
TEST(UtilsAddTo, AppendsInOrder) {
    std::vector<int> to{1, 2};
    std::vector<int>& result = Utils::AddTo(std::vector<int>{3, 4}, to);
    EXPECT_EQ(&result, &to);
    EXPECT_EQ(to, (std::vector<int>{1, 2, 3, 4}));
}

TEST(UtilsGlobalSeed, RepeatsTheSequenceOfNewGenerators) {
    std::vector<std::vector<int>> first;
    std::vector<std::vector<int>> second;
    {
        // The seed has to be in place before the generators are built, as they take theirs from
        // it. Leaving the block ends it, and the second block starts the same sequence afresh.
        enginetest::ScopedSeed seed(77);
        Utils a;
        Utils b;
        first = {Shuffled(a, enginetest::Range(1, 30)), Shuffled(b, enginetest::Range(1, 30))};
    }
    {
        enginetest::ScopedSeed seed(77);
        Utils a;
        Utils b;
        second = {Shuffled(a, enginetest::Range(1, 30)), Shuffled(b, enginetest::Range(1, 30))};
    }
    EXPECT_EQ(first, second);
    // Generators made one after another under one seed still differ from each other.
    EXPECT_NE(first[0], first[1]);
}
