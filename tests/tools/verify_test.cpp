// The verifier must catch every kind of broken solution, naming the first faulty record, and
// judge a library file as a whole (line ends, pairing).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/solver/record.h"
#include "engine/solver/solver.h"
#include "tools/deal_text.h"
#include "tools/generate.h"
#include "tools/verify.h"

namespace deals {
namespace {

// Takes a deal the solver has won, damages its solution or the library text in one way at a time,
// and looks for the matching fault in the verifier's answer. Every test starts from firstSolved,
// which pairs the deal's text with the solver's records. The records stay a vector so that a test
// can edit them before formatSolution turns them into text. Single solutions go to verifyPair,
// where an empty string means a win; whole files go to verifyLibrary, which returns counts and a
// list of faults.
struct SolvedDeal {
    std::string deal;
    std::vector<Record> records;
};

// The first deal of a seed that the solver wins, for the given draw mode.
SolvedDeal firstSolved(int draw) {
    SolveLimits limits;
    limits.maxStates = 150'000;
    // The loop ends only at a win, so it relies on seed 11 having a deal that is solved within the
    // state limit.
    for (uint64_t i = 0;; ++i) {
        const DealCodes codes = shuffledDeal(11, i);
        SolveResult r = solve(codes, draw, limits);
        if (r.outcome == Outcome::Solved) return {formatDeal(codes), std::move(r.records)};
    }
}

// Returns the size of the list when no record has the action, so callers check the result before
// using it as an index.
size_t firstIndexOf(const std::vector<Record>& records, int action) {
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].action == action) return i;
    }
    return records.size();
}

TEST(Verify, CatchesEachKindOfBrokenSolution) {
    for (int draw : {1, 3}) {
        const SolvedDeal s = firstSolved(draw);
        // The untouched solution has to pass first, or a fault found below might not come from the
        // damage.
        ASSERT_EQ(verifyPair(s.deal, formatSolution(s.records), draw), "") << "draw " << draw;

        struct Case {
            const char* name;
            std::vector<Record> records;
            std::string fault;  // a part of the reported fault
        };
        std::vector<Case> cases;

        std::vector<Record> r = s.records;
        size_t turn = firstIndexOf(r, kTurnCard);
        ASSERT_LT(turn, r.size());
        r.erase(r.begin() + long(turn));
        cases.push_back({"a turn left out", r, "must be turned first"});

        r = s.records;
        // What remains is a legal start of the game, so only the count of cards at the end can
        // give it away.
        r.pop_back();
        cases.push_back({"the last move left out", r, "cards on the foundations, not 52"});

        r = s.records;
        // The stock is still full before the first move. Records are numbered from 1 in the
        // faults, so the inserted one is record 1.
        r.insert(r.begin(), Record{kReverseDeck, -1, -1});
        cases.push_back(
            {"a recycle with cards in the stock", r, "record 1 (6:-1:-1): the stock is not empty"});

        // The bottom card of the seventh column lies face down under six others.
        DealCodes codes;
        std::string error;
        ASSERT_TRUE(parseDeal(s.deal, codes, error)) << error;
        r = s.records;
        // Columns one to six take 1+2+3+4+5+6 = 21 cards, so index 21 is the first card of the
        // seventh. Codes count from 0 and ids from 1, hence the + 1.
        r.insert(r.begin(), Record{kMove, codes[21] + 1, -105});
        cases.push_back(
            {"a face-down card moved", r,
             "record 1 (1:" + std::to_string(codes[21] + 1) + ":-105): the moved card is face down"});

        r = s.records;
        r.insert(r.begin(), Record{kTurnCard, 5, -1});
        cases.push_back({"a turn nothing uncovered", r, "no move has uncovered"});

        r = s.records;
        r.insert(r.begin(), Record{kNothing, -1, -1});
        cases.push_back({"an empty record", r, "no step of play"});

        // An Ace sent to a foundation of another suit.
        r = s.records;
        for (Record& rec : r) {
            // Targets -101 to -104 are the foundations. The first move to one must be an Ace, and
            // the swap always picks a different foundation: -101 becomes -102, and -103 becomes
            // -101.
            if (rec.action == kMove && rec.idTo <= -101 && rec.idTo >= -104) {
                rec.idTo = rec.idTo == -101 ? -102 : -101;
                break;
            }
        }
        cases.push_back({"a foundation of the wrong suit", r, "takes another suit"});

        // A draw of the wrong size for the mode.
        r = s.records;
        size_t shift = firstIndexOf(r, draw == 1 ? kShiftDeckOnece : kShiftDeckThird);
        // The solution must contain a draw, or there would be no record to change.
        ASSERT_LT(shift, r.size());
        r[shift].action = draw == 1 ? kShiftDeckThird : kShiftDeckOnece;
        cases.push_back({"a draw of the wrong size", r, draw == 1 ? "draws one card" : "a draw takes 3"});

        for (const Case& c : cases) {
            // Only a part of the fault is compared, since the record numbers in it depend on the
            // solution found.
            const std::string fault = verifyPair(s.deal, formatSolution(c.records), draw);
            EXPECT_NE(fault.find(c.fault), std::string::npos)
                << "draw " << draw << ", " << c.name << ": got \"" << fault << "\"";
        }
    }
}

TEST(Verify, LibraryCountsPassedAndFailedPairsAndChecksLineEnds) {
    const SolvedDeal s = firstSolved(1);
    const std::string good = s.deal + "\r\n" + formatSolution(s.records) + "\r\n";
    std::vector<Record> shortened = s.records;
    shortened.pop_back();
    const std::string bad = s.deal + "\r\n" + formatSolution(shortened) + "\r\n";

    // The broken pair stands in the middle to show that the pair after it is still judged.
    VerifyReport r = verifyLibrary(good + bad + good, 1);
    EXPECT_EQ(r.passed, 2);
    EXPECT_EQ(r.failed, 1);
    ASSERT_EQ(r.faults.size(), 1u);
    // Pairs are numbered from 0, unlike records, so the second is pair 1. Searching backwards from
    // position 0 matches only at the start of the text.
    EXPECT_EQ(r.faults[0].rfind("pair 1: ", 0), 0u) << r.faults[0];
    // The figures cover the passed pairs only.
    EXPECT_EQ(r.records, (std::vector<int>{int(s.records.size()), int(s.records.size())}));
    const size_t turns = size_t(recyclesUsed(s.records));
    ASSERT_GT(r.recycles.size(), turns);
    // The figures are indexed by the number of waste turns; both passed pairs hold the same
    // solution and fall into the same slot.
    EXPECT_EQ(r.recycles[turns], 2);
    EXPECT_NE(formatLibraryFigures(r).find("median " + std::to_string(s.records.size()) + ".0"),
              std::string::npos)
        << formatLibraryFigures(r);

    struct Case {
        std::string text;
        std::string fault;
    };
    // Each text has one main flaw. The fourth, for example, has proper line ends, but the good
    // pair's two lines and a lone deal make three.
    const Case cases[] = {
        {"", "the library is empty"},
        {s.deal + "\n" + formatSolution(s.records) + "\n", "does not end with CR LF"},
        {good + s.deal, "the last line has no line end"},
        {good + s.deal + "\r\n", "odd number of lines"},
        {good + "1:1:0:0\r\n1:1:-102\r\n", "pair 1: deal string: has 1 cards, needs 52"},
    };
    for (const Case& c : cases) {
        r = verifyLibrary(c.text, 1);
        // A text may bring more than one fault, so the faults are joined and the wanted one may be
        // anywhere among them.
        EXPECT_GE(r.failed, 1) << c.fault;
        std::string all;
        for (const std::string& f : r.faults) all += f + "\n";
        EXPECT_NE(all.find(c.fault), std::string::npos) << all;
    }
}

TEST(Verify, TurnLimitFailsOnlyThePairsBeyondIt) {
    const SolvedDeal s = firstSolved(3);
    const int turns = recyclesUsed(s.records);
    // The second run allows one turn fewer, which needs at least one turn to take away.
    ASSERT_GE(turns, 1) << "the test needs a solution that turns the waste";
    const std::string pair = s.deal + "\r\n" + formatSolution(s.records) + "\r\n";

    // The limit is inclusive: a solution with 2 turns passes under a limit of 2 and fails under 1.
    VerifyReport within = verifyLibrary(pair + pair, 3, turns);
    EXPECT_EQ(within.passed, 2);
    EXPECT_EQ(within.failed, 0);

    VerifyReport beyond = verifyLibrary(pair + pair, 3, turns - 1);
    EXPECT_EQ(beyond.passed, 0);
    EXPECT_EQ(beyond.failed, 2);
    EXPECT_EQ(beyond.overRecycles, 2);
    ASSERT_EQ(beyond.faults.size(), 2u);
    EXPECT_NE(beyond.faults[1].find("pair 1: the solution turns the waste " + std::to_string(turns) +
                                    " times, more than " + std::to_string(turns - 1)),
              std::string::npos)
        << beyond.faults[1];
}

TEST(Verify, ADrawThreeSolutionFailsUnderDrawOne) {
    const SolvedDeal s = firstSolved(3);
    // Any fault will do here, as which record fails first depends on the solution.
    EXPECT_NE(verifyPair(s.deal, formatSolution(s.records), 1), "");
}

}  // namespace
}  // namespace deals
