// The pruning of the searches that may turn the waste at will must keep "unsolvable" a proof:
// the pruned search has to agree with the plain one wherever either decides.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/solver/solver.h"
#include "engine/solver/solver_board.h"
#include "tools/generate.h"

namespace deals {
namespace {

// A deal with the given columns (each bottom first, seven at most, missing ones filled in) and
// every other card after them in code order, the stock included.
std::array<uint8_t, 52> dealWith(std::initializer_list<std::pair<int, std::vector<int>>> columns) {
    std::array<int, 52> slot;
    slot.fill(-1);
    bool used[52] = {};
    auto start = [](int col) { return col * (col + 1) / 2; };
    for (const auto& [col, cards] : columns) {
        for (size_t i = 0; i < cards.size(); ++i) {
            slot[size_t(start(col)) + i] = cards[i];
            used[cards[i]] = true;
        }
    }
    int next = 0;
    std::array<uint8_t, 52> codes{};
    for (size_t i = 0; i < 52; ++i) {
        if (slot[i] < 0) {
            while (used[next]) ++next;
            slot[i] = next;
            used[next] = true;
        }
        codes[i] = uint8_t(slot[i]);
    }
    return codes;
}

// Suits 0 and 1 are red, 2 and 3 black.
int card(int suit, int rank) {
    return codeOf(suit, rank);
}

struct DeadlockCase {
    const char* what;
    std::array<uint8_t, 52> codes;
    bool dead;
};

TEST(SolverPrune, FindsCardsThatCanNeverLeaveTheirColumns) {
    const DeadlockCase cases[] = {
        {"a red Six over both black Sevens and the Two of its suit",
         dealWith({{6, {card(2, 7), card(3, 7), card(0, 2), card(0, 6)}}}), true},
        {"the same with one black Seven in the stock",
         dealWith({{6, {card(2, 7), card(0, 11), card(0, 2), card(0, 6)}}}), false},
        {"the same with the Two in the stock",
         dealWith({{6, {card(2, 7), card(3, 7), card(0, 11), card(0, 6)}}}), false},
        {"the Six face up over them: it still has to leave first",
         dealWith({{3, {card(2, 7), card(3, 7), card(0, 2), card(0, 6)}}}), true},
        {"two columns each holding what the other's card needs",
         dealWith({{2, {card(2, 7), card(1, 3), card(1, 8)}},
                   {4, {card(0, 2), card(3, 7), card(2, 9), card(3, 9), card(0, 6)}}}),
         true},
        {"the same, the second card a King, which may go to an empty column",
         dealWith({{2, {card(2, 7), card(1, 3), card(1, 13)}},
                   {4, {card(0, 2), card(3, 7), card(2, 9), card(3, 9), card(0, 6)}}}),
         false},
    };
    for (const DeadlockCase& c : cases) {
        const DealTables t(c.codes, 1);
        EXPECT_EQ(deadlocked(Board::initial(t), t), c.dead) << c.what;
    }
}

TEST(SolverPrune, AnswersADeadlockedDealUnsolvableWithoutSearching) {
    const auto codes = dealWith({{6, {card(2, 7), card(3, 7), card(0, 2), card(0, 6)}}});
    SolveLimits limits;
    limits.maxStates = 1000;
    const SolveResult r = solve(codes, 3, limits);
    EXPECT_EQ(r.outcome, Outcome::Unsolvable);
    EXPECT_EQ(r.states, 0u);
}

// Only the search over every move with any number of waste turns: the one whose running dry is
// the proof.
SolveLimits fullSearchOnly(bool prune, uint64_t states) {
    SolveLimits limits;
    limits.maxStates = states;
    limits.search.oneTurnStates = 0;
    limits.search.twoTurnStates = 0;
    limits.search.quickStates = 0;
    limits.search.prune = prune;
    return limits;
}

class SolverPruneOnShuffledDeals : public ::testing::TestWithParam<int> {};

TEST_P(SolverPruneOnShuffledDeals, AgreesWithThePlainFullSearch) {
    const int draw = GetParam();
    int proofs = 0;
    // Deal 101 is won in draw three only by drawing from a waste position that a fresh pass
    // never stops at: it tells a wrong merge of waste positions.
    std::vector<uint64_t> deals(16);
    for (uint64_t i = 0; i < deals.size(); ++i) deals[i] = i;
    deals.push_back(101);
    for (uint64_t i : deals) {
        const DealCodes codes = shuffledDeal(99, i);
        const SolveResult plain = solve(codes, draw, fullSearchOnly(false, 60'000));
        const SolveResult pruned = solve(codes, draw, fullSearchOnly(true, 60'000));
        // Neither may prove lost what the other wins; what the plain search decides the pruned
        // one decides the same way, within no more states.
        if (pruned.outcome == Outcome::Unsolvable) {
            EXPECT_NE(plain.outcome, Outcome::Solved) << "deal " << i;
        }
        if (plain.outcome == Outcome::Unsolvable) {
            ++proofs;
            EXPECT_EQ(pruned.outcome, Outcome::Unsolvable) << "deal " << i;
            EXPECT_LE(pruned.states, plain.states) << "deal " << i;
        }
        if (plain.outcome == Outcome::Solved) {
            EXPECT_NE(pruned.outcome, Outcome::Unsolvable) << "deal " << i;
        }
    }
    EXPECT_GT(proofs, 0);
}

INSTANTIATE_TEST_SUITE_P(Draws, SolverPruneOnShuffledDeals, ::testing::Values(1, 3));

TEST(SolverPrune, DrawOneProofNeedsFewerStatesWhenTheWastePositionIsLeftOut) {
    // Deal 0 of seed 99 is lost in draw one; the plain full search needs tens of thousands of
    // states to run dry.
    const DealCodes codes = shuffledDeal(99, 0);
    const SolveResult plain = solve(codes, 1, fullSearchOnly(false, 100'000));
    const SolveResult pruned = solve(codes, 1, fullSearchOnly(true, 100'000));
    ASSERT_EQ(plain.outcome, Outcome::Unsolvable);
    ASSERT_EQ(pruned.outcome, Outcome::Unsolvable);
    EXPECT_LT(pruned.states * 2, plain.states);
}

}  // namespace
}  // namespace deals
