// The solver against the game's own engine: every solution it gives must replay to a win under
// the rules the verifier checks, and its "unsolvable" must be a proof.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/solver/record.h"
#include "engine/solver/solver.h"
#include "tools/deal_text.h"
#include "tools/generate.h"
#include "tools/verify.h"

namespace deals {
namespace {

// A draw-three deal whose every line of play dies within a few states.
const char* const kDeadDrawThree =
    "30:4:2:0*38:12:2:0*19:6:1:0*47:8:3:0*34:8:2:0*41:2:3:0*36:10:2:0*37:11:2:0*22:9:1:0*12:12:0:0*"
    "49:10:3:0*9:9:0:0*44:5:3:0*17:4:1:0*27:1:2:0*50:11:3:0*16:3:1:0*4:4:0:0*11:11:0:0*35:9:2:0*"
    "15:2:1:0*26:13:1:0*1:1:0:0*46:7:3:0*13:13:0:0*21:8:1:0*29:3:2:0*6:6:0:0*8:8:0:0*2:2:0:0*"
    "23:10:1:0*25:12:1:0*45:6:3:0*52:13:3:0*7:7:0:0*24:11:1:0*5:5:0:0*39:13:2:0*40:1:3:0*33:7:2:0*"
    "10:10:0:0*14:1:1:0*48:9:3:0*31:5:2:0*42:3:3:0*18:5:1:0*43:4:3:0*51:12:3:0*32:6:2:0*3:3:0:0*"
    "28:2:2:0*20:7:1:0";

SolveLimits smallLimits() {
    SolveLimits limits;
    limits.maxStates = 80'000;
    return limits;
}

class SolverOnShuffledDeals : public ::testing::TestWithParam<int> {};

TEST_P(SolverOnShuffledDeals, EverySolutionReplaysToAWinThroughTheEngine) {
    const int draw = GetParam();
    int solved = 0;
    for (uint64_t i = 0; i < 8; ++i) {
        const DealCodes codes = shuffledDeal(99, i);
        const SolveResult r = solve(codes, draw, smallLimits());
        if (r.outcome != Outcome::Solved) continue;
        ++solved;
        EXPECT_EQ(verifyPair(formatDeal(codes), formatSolution(r.records), draw), "") << "deal " << i;
        // Every uncovering move is followed by the turn of that card, so a win has 21 turns.
        int turns = 0;
        for (const Record& rec : r.records) turns += rec.action == kTurnCard;
        EXPECT_EQ(turns, 21) << "deal " << i;
    }
    EXPECT_GT(solved, 0);
}

TEST_P(SolverOnShuffledDeals, TheFirstAnswerAgreesWithTheFullOneAndKeepsToTheTurnLimit) {
    const int draw = GetParam();
    int quicker = 0;
    for (int cap : {-1, 2}) {
        for (uint64_t i = 0; i < 12; ++i) {
            SCOPED_TRACE("cap " + std::to_string(cap) + ", deal " + std::to_string(i));
            const DealCodes codes = shuffledDeal(41, i);
            SolveLimits full = smallLimits();
            full.maxRecycles = cap;
            SolveLimits first = full;
            first.firstAnswer = true;
            const SolveResult a = solve(codes, draw, full);
            const SolveResult b = solve(codes, draw, first);
            if (a.outcome != Outcome::Unknown && b.outcome != Outcome::Unknown) {
                EXPECT_EQ(a.outcome, b.outcome);
            }
            if (a.outcome == Outcome::Solved) {
                EXPECT_EQ(b.outcome, Outcome::Solved);
            }
            if (b.outcome != Outcome::Solved) continue;
            EXPECT_GE(b.firstMs, 0);
            EXPECT_EQ(verifyPair(formatDeal(codes), formatSolution(b.records), draw), "");
            if (cap >= 0) {
                EXPECT_LE(recyclesUsed(b.records), cap);
            }
            quicker += a.outcome == Outcome::Solved && b.states < a.states;
        }
    }
    // The depth-first search answers most solved deals in fewer states than the best-first one.
    EXPECT_GT(quicker, 4);
}

// Under the cap the direct search and the free one followed by a search within the cap must
// agree: a deal one of them wins within two turns is never proven beyond them by the other.
TEST_P(SolverOnShuffledDeals, TheSearchKeptToTheTurnCapAgreesWithTheFreeOne) {
    const int draw = GetParam();
    int proofs = 0, wins = 0;
    for (uint64_t i = 0; i < 16; ++i) {
        SCOPED_TRACE("deal " + std::to_string(i));
        const DealCodes codes = shuffledDeal(43, i);
        SolveLimits free = smallLimits();
        free.maxRecycles = 2;
        SolveLimits direct = free;
        direct.search.capDirect = true;
        const SolveResult a = solve(codes, draw, free);
        const SolveResult b = solve(codes, draw, direct);
        if (b.outcome == Outcome::Unsolvable) {
            EXPECT_NE(a.outcome, Outcome::Solved);
            ++proofs;
        }
        if (a.outcome == Outcome::Unsolvable) {
            EXPECT_NE(b.outcome, Outcome::Solved);
        }
        if (b.outcome != Outcome::Solved) continue;
        ++wins;
        EXPECT_LE(recyclesUsed(b.records), 2);
        EXPECT_EQ(verifyPair(formatDeal(codes), formatSolution(b.records), draw), "");
    }
    EXPECT_GT(wins, 0);
    // Draw three has deals that cannot be won in two turns among the first few; draw one
    // seldom proves one within these states.
    if (draw == 3) {
        EXPECT_GT(proofs, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Draws, SolverOnShuffledDeals, ::testing::Values(1, 3));

TEST(Solver, ProvesADeadDealUnsolvable) {
    DealCodes codes;
    std::string error;
    ASSERT_TRUE(parseDeal(kDeadDrawThree, codes, error)) << error;
    EXPECT_EQ(solve(codes, 3, smallLimits()).outcome, Outcome::Unsolvable);
}

TEST(Solver, GivesUpAsUnknownWhenTheStatesRunOut) {
    SolveLimits limits;
    limits.maxStates = 1;
    // Deal 0 of seed 99 needs more than one expanded state in either mode.
    const SolveResult r = solve(shuffledDeal(99, 0), 1, limits);
    EXPECT_EQ(r.outcome, Outcome::Unknown);
    EXPECT_TRUE(r.records.empty());
}

TEST(Solver, SameDealAndStatesGiveTheSameSolution) {
    const DealCodes codes = shuffledDeal(5, 3);
    const SolveResult a = solve(codes, 3, smallLimits());
    const SolveResult b = solve(codes, 3, smallLimits());
    EXPECT_EQ(a.outcome, b.outcome);
    EXPECT_EQ(a.records, b.records);
}

}  // namespace
}  // namespace deals

namespace deals {
namespace {

TEST(Solver, ShortcutsNeverLengthenASolutionAndKeepItAWin) {
    int shorter = 0;
    for (uint64_t i = 0; i < 10; ++i) {
        const DealCodes codes = shuffledDeal(7, i);
        SolveLimits plain = smallLimits();
        plain.shorten = false;
        const SolveResult a = solve(codes, 1, plain);
        const SolveResult b = solve(codes, 1, smallLimits());
        ASSERT_EQ(a.outcome, b.outcome) << "deal " << i;
        if (a.outcome != Outcome::Solved) continue;
        EXPECT_LE(uniformMoves(b.records), uniformMoves(a.records)) << "deal " << i;
        EXPECT_LE(recyclesUsed(b.records), std::max(2, recyclesUsed(a.records))) << "deal " << i;
        EXPECT_EQ(verifyPair(formatDeal(codes), formatSolution(b.records), 1), "") << "deal " << i;
        shorter += uniformMoves(b.records) < uniformMoves(a.records);
    }
    // Best-first solutions nearly always hold a detour somewhere in ten deals.
    EXPECT_GT(shorter, 0);
}

// The search bounded by the found solution, with its boards as goals whose rest is known, as the
// libraries are made: within the two turns, never longer than without it, still a win, and
// shorter somewhere in a dozen deals of each mode.
TEST_P(SolverOnShuffledDeals, TheImprovingRoundsShortenWithinTheTurnCap) {
    const int draw = GetParam();
    int shorter = 0;
    for (uint64_t i = 0; i < 12; ++i) {
        SCOPED_TRACE("deal " + std::to_string(i));
        const DealCodes codes = shuffledDeal(2027, i);
        SolveLimits improved = smallLimits();
        improved.maxStates = 200'000;
        improved.maxRecycles = 2;
        improved.search.capDirect = true;
        SolveLimits plain = improved;
        plain.search.improveRounds = 0;
        const SolveResult a = solve(codes, draw, plain);
        const SolveResult b = solve(codes, draw, improved);
        ASSERT_EQ(a.outcome, b.outcome);
        if (a.outcome != Outcome::Solved) continue;
        EXPECT_LE(b.states, improved.maxStates);
        EXPECT_LE(uniformMoves(b.records), uniformMoves(a.records));
        EXPECT_LE(recyclesUsed(b.records), 2);
        EXPECT_EQ(verifyPair(formatDeal(codes), formatSolution(b.records), draw), "");
        shorter += uniformMoves(b.records) < uniformMoves(a.records);
    }
    EXPECT_GT(shorter, 0);
}

}  // namespace
}  // namespace deals
