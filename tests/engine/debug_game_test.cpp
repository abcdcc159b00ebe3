// The development check that compares the view's cards with the engine's.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/debug_game.h"
#include "engine/solitaire.h"
#include "engine_test_support.h"

using namespace enginetest;

namespace {

// Two engines of the same deal stand in for the view and the engine: both are real snapshots.
class DebugGameTest : public ::testing::Test {
protected:
    Solitaire view{OrderedDeck(), {}};
    Solitaire engine{OrderedDeck(), {}};
    Solitaire shortView{OrderedDeck(51), {}};
    DebugGame checker;
    LogCapture log;

    // Advances frame time in quarter seconds (exact in binary, so the sums are exact too).
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 0.25) checker.Tick(0.25f);
    }
};

}  // namespace

TEST_F(DebugGameTest, EqualSnapshotsMatchEveryCard) {
    EXPECT_EQ(DebugGame::RunTests(view, engine), 52);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(DebugGameTest, UnequalCardsAreLoggedWithBothRecords) {
    view.TurnCard(2);
    EXPECT_EQ(DebugGame::RunTests(view, engine), 51);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(
        log.lines[0],
        "Cards not equal: \nView:   Card Id: 2 Open: True Rank: Two Suit: Diamonds Zone: Tableu ZoneIndex: 1 "
        "InStackIndex: 0\nLogic: Card Id: 2 Open: False Rank: Two Suit: Diamonds Zone: Tableu ZoneIndex: 1 "
        "InStackIndex: 0");
    EXPECT_EQ(log.lines[1], "DEBUG: Mached Cards Test Error: matched count 51");
}

TEST_F(DebugGameTest, DifferentCountsRaise) {
    try {
        DebugGame::RunTests(shortView, engine);
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Error count cards View cards: 51 Logic: 52");
    }
}

TEST_F(DebugGameTest, WaitsForTheDealThenChecksAboutEverySecond) {
    checker.StartTesting(shortView, engine);
    EXPECT_NO_THROW(Run(2.0));  // the deal animation is still running
    EXPECT_THROW(Run(1.5), std::logic_error);
    // After a failed check the timer starts over, so the next second checks again.
    EXPECT_THROW(Run(1.5), std::logic_error);
}

TEST_F(DebugGameTest, StoppedOrNeverStartedCheckerDoesNothing) {
    EXPECT_NO_THROW(Run(5.0));
    checker.StartTesting(shortView, engine);
    checker.StopTesting();
    EXPECT_FALSE(checker.IsTesting());
    EXPECT_NO_THROW(Run(5.0));
}

TEST_F(DebugGameTest, RestartingWaitsAgain) {
    checker.StartTesting(view, engine);
    Run(3.5);
    EXPECT_TRUE(log.lines.empty());
    checker.StartTesting(shortView, engine);
    EXPECT_NO_THROW(Run(2.0));
    EXPECT_THROW(Run(1.5), std::logic_error);
}
