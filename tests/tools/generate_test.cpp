// The libraries must come out the same for a seed and count whatever the number of threads, so
// that the shipped files can be regenerated and compared.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tools/deal_text.h"
#include "tools/generate.h"
#include "tools/verify.h"

namespace deals {
namespace {

// Asks the generator for six pairs from one fixed seed and holds the resulting text against a
// second run or against the verifier. The options come from smallRun, whose cap of 60'000 states
// per solve keeps a run short. The pairs pass through libraryText before verifyLibrary replays
// them, so the writer and the reader are tested together. The last two tests leave the generator
// out and check the shuffle and the deal text it builds on.
GenerateOptions smallRun(int draw, int jobs) {
    GenerateOptions o;
    o.draw = draw;
    o.count = 6;
    o.seed = 4242;
    o.jobs = jobs;
    o.limits.maxStates = 60'000;
    return o;
}

TEST(Generate, SameOutputForAnyNumberOfThreads) {
    for (int draw : {1, 3}) {
        GenerateStats one, many;
        const std::string a = libraryText(generate(smallRun(draw, 1), &one));
        const std::string b = libraryText(generate(smallRun(draw, 4), &many));
        EXPECT_EQ(a, b) << "draw " << draw;
        // The counts must match too: a deal that an extra thread tries beyond the last one needed
        // may not show in them.
        EXPECT_EQ(one.tried, many.tried);
        EXPECT_EQ(one.unknown, many.unknown);
    }
}

TEST(Generate, WritesCrLfPairsThatVerify) {
    std::vector<GeneratedPair> pairs = generate(smallRun(3, 2));
    ASSERT_EQ(pairs.size(), 6u);
    EXPECT_TRUE(
        std::is_sorted(pairs.begin(), pairs.end(),
                       [](const GeneratedPair& x, const GeneratedPair& y) { return x.index < y.index; }));
    const std::string text = libraryText(pairs);
    // Six pairs of two lines, the deal and its solution, make 12 line ends.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 12);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 12);
    // Equal counts would also fit swapped line ends or blank lines; both would put LF directly
    // before CR.
    EXPECT_EQ(text.find("\n\r"), std::string::npos);
    const VerifyReport r = verifyLibrary(text, 3);
    EXPECT_EQ(r.passed, 6);
    EXPECT_EQ(r.failed, 0);
}

TEST(Generate, KeepsOnlyDealsSolvedWithinTheTurnLimit) {
    // Draw three within one waste turn: many deals are solved only with more, and are skipped.
    GenerateOptions o = smallRun(3, 2);
    o.limits.maxRecycles = 1;
    GenerateStats stats;
    const std::string text = libraryText(generate(o, &stats));
    // Without a skipped deal here, the turn limit would not have been put to the test.
    EXPECT_GT(stats.overRecycles, 0u);
    // Each tried deal is either one of the six kept or counted under exactly one reason for
    // skipping it.
    EXPECT_EQ(stats.tried, 6 + stats.unsolvable + stats.unknown + stats.overRecycles);
    const VerifyReport r = verifyLibrary(text, 3, 1);
    EXPECT_EQ(r.passed, 6);
    EXPECT_EQ(r.failed, 0) << (r.faults.empty() ? "" : r.faults[0]);
}

TEST(Generate, ShuffledDealsArePermutationsFixedByTheSeedAndIndex) {
    const DealCodes a = shuffledDeal(1, 0);
    DealCodes sorted = a;
    std::sort(sorted.begin(), sorted.end());
    // Codes run from 0 to 51, so a missing or doubled card would leave some code off its own
    // index.
    for (int i = 0; i < 52; ++i) EXPECT_EQ(sorted[i], i);
    EXPECT_EQ(shuffledDeal(1, 0), a);
    EXPECT_NE(shuffledDeal(1, 1), a);
    EXPECT_NE(shuffledDeal(2, 0), a);
    // The deal text round-trips through the reader.
    DealCodes back;
    std::string error;
    ASSERT_TRUE(parseDeal(formatDeal(a), back, error)) << error;
    EXPECT_EQ(back, a);
}

TEST(DealText, ReaderRejectsWhatIsNoPack) {
    std::string deal = formatDeal(shuffledDeal(1, 0));
    struct Case {
        std::string text;
        std::string error;
    };
    const std::string firstCard = deal.substr(0, deal.find('*'));
    // The second case adds the first card again and cuts the last, so the count stays 52 and only
    // the repeat is wrong. In the third, id 1 is the Ace of suit 0, which contradicts the rank 2
    // beside it.
    const Case cases[] = {
        {deal.substr(deal.find('*') + 1), "51 cards, not 52"},
        {firstCard + "*" + deal.substr(0, deal.rfind('*')), "appears twice"},
        {"1:2:0:0" + deal.substr(deal.find('*')), "no card of the pack"},
        {"x" + deal, "is not id:rank:suit:faceUp"},
    };
    for (const Case& c : cases) {
        DealCodes codes;
        std::string error;
        EXPECT_FALSE(parseDeal(c.text, codes, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace deals
