// The engine facade: solution, queries on one id, scoring markers, restart and the debug snapshot.

#include <gtest/gtest.h>

#include "engine/solitaire.h"
#include "engine_test_support.h"

using namespace enginetest;

namespace {

using S = ContractCommand::State;

// One command of each shape: a draw, a move with two ids, a turn with one id and a recycle. The
// tests compare the list as plain data and do not play it.
const std::vector<ContractCommand> kSolution{
    ContractCommand(S::ShiftDeckThird),
    ContractCommand(S::Move, 31, -101),
    ContractCommand(S::TurnCard, 12),
    ContractCommand(S::ReverseDeck),
};

// The fixture is built anew for every test, so moves made in one do not reach the next. The
// ordered deal gives column 1 id 1, column 2 ids 2 and 3, column 3 ids 4 to 6 and so on up to 28;
// the deck holds 29 to 52.
class SolitaireTest : public ::testing::Test {
protected:
    Solitaire game{OrderedDeck(), kSolution};
};

// Plays a few hundred steps of whatever the rules allow: draws, recycles, tapped moves and turns.
void PlayAtRandom(Solitaire& game, Utils& random, int steps) {
    for (int step = 0; step < steps; ++step) {
        const int roll = random.RandomInt(0, 10);
        if (roll < 3) {
            // Empty here means no closed card is left; the waste may still be full, and the
            // recycle closes it again so that drawing can go on.
            if (game.IsDeckEmpty()) {
                game.ReverseDeck(false);
            } else {
                game.ShiftDeck();
            }
            continue;
        }
        const int id = random.RandomInt(1, 53);
        if (!game.HasBetterPlace(id)) continue;
        // Asked before the move, while the card still lies on the one it may uncover; afterwards
        // that link is gone.
        const int uncovered = game.ShouldOpenDownCard(id);
        game.Move(id, game.GetBetterPlace(id));
        if (uncovered != NULL_CARD && !game.GetData().FindCard(uncovered)->IsOpened())
            game.TurnCard(uncovered);
        // Checked after the move, since it depends on where the card lies now. The markers set
        // here give the restart test something to clear.
        if (game.IsIdInThronOrThronBase(id)) game.SetThronCardMove(id, true);
    }
}

}  // namespace

// A draw, a move and a restart must all leave the solution list untouched.
TEST_F(SolitaireTest, SolutionIsKeptAsGiven) {
    EXPECT_EQ(game.GetSolution(), kSolution);
    game.ShiftDeck();
    game.Move(1, -102);
    game.Restart();
    EXPECT_EQ(game.GetSolution(), kSolution);
}

TEST_F(SolitaireTest, RestartAfterManyMovesRestoresTheDeal) {
    LogCapture quiet;
    // Both the piles and the debug snapshot are copied before play, because the game changes its
    // state in place.
    const Data::HolderArray dealt = game.GetData().Holder();
    const std::vector<IDebugCardInfo> snapshot = game.GetAllCards();
    // The fixed seed makes a failure repeatable. The generator is shared by the five rounds and
    // runs on between them instead of starting over.
    Utils random(2024);
    for (int round = 0; round < 5; ++round) {
        PlayAtRandom(game, random, 300);
        EXPECT_EQ(game.GetAllCards().size(), 52u);
        // Without this check the test could pass on a board that play had left as dealt, and the
        // restart would have proved nothing.
        ASSERT_NE(game.GetData().Holder(), dealt);
        game.Restart();
        EXPECT_EQ(game.GetData().Holder(), dealt) << "round " << round;
        EXPECT_EQ(game.GetAllCards(), snapshot);
    }
    // The piles are compared above; the foundation markers set during play must be gone as well.
    for (int id = 1; id <= 52; ++id) EXPECT_FALSE(game.GetThronCardMove(id)) << id;
}

// The parent is the card directly beneath, or the base id of the pile for its lowest card. Bases
// themselves and ids that do not exist answer -1. Base ids run from -101 to -104 for the
// foundations and from -105 to -111 for the columns, with -100 for the deck, which belongs to
// neither zone.
TEST_F(SolitaireTest, ParentIdsAndZonesOfOneId) {
    const struct {
        int id;
        int parent;
        bool thron;
        bool community;
    } cases[] = {
        {4, -107, false, true},    // bottom card of column 3
        {6, 5, false, true},       // top card of column 3
        {29, -100, false, false},  // first deck card
        {-101, -1, true, false},  {-104, -1, true, false}, {-105, -1, false, true}, {-111, -1, false, true},
        {-100, -1, false, false}, {0, -1, false, false},   {99, -1, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game.GetParentID(c.id), c.parent) << c.id;
        EXPECT_EQ(game.IsIdInThronOrThronBase(c.id), c.thron) << c.id;
        EXPECT_EQ(game.IsIdInCommunityOrCommunityBase(c.id), c.community) << c.id;
    }
    // The answers follow the card: once id 1 leaves its column for the foundation -102, its zone
    // and its parent both change.
    game.Move(1, -102);
    EXPECT_TRUE(game.IsIdInThronOrThronBase(1));
    EXPECT_FALSE(game.IsIdInCommunityOrCommunityBase(1));
    EXPECT_EQ(game.GetParentID(1), -102);
}

TEST_F(SolitaireTest, ThronMarkerHoldsUntilClearedOrRestarted) {
    LogCapture log;
    game.SetThronCardMove(7, true);
    EXPECT_TRUE(game.GetThronCardMove(7));
    EXPECT_FALSE(game.GetThronCardMove(8));
    game.Move(7, -102);  // the marker travels with the card
    EXPECT_TRUE(game.GetThronCardMove(7));
    game.SetThronCardMove(7, false);
    EXPECT_FALSE(game.GetThronCardMove(7));
    game.SetThronCardMove(7, true);
    game.Restart();
    EXPECT_FALSE(game.GetThronCardMove(7));
    // The match is exact, so the move, the queries and the restart must add no line of their own,
    // even though the restart clears the marker too.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"SetThronCardMove------7------True",
                                                   "SetThronCardMove------7------False",
                                                   "SetThronCardMove------7------True"}));
}

// A column base, the deck base, zero and an id past the last card: setting a marker on them is
// ignored without an error, and reading it back gives false.
TEST_F(SolitaireTest, MarkersOfIdsThatAreNotCards) {
    LogCapture quiet;
    const Data::HolderArray before = game.GetData().Holder();
    for (int id : {-105, -100, 0, 99}) {
        game.SetThronCardMove(id, true);
        game.SetCommunityCardMove(id, true);
        EXPECT_FALSE(game.GetThronCardMove(id));
        EXPECT_FALSE(game.GetCommunityCardMove(id));
    }
    EXPECT_EQ(game.GetData().Holder(), before);
    // The two markers are separate: setting the community one on a real card must not show up as a
    // foundation marker.
    game.SetCommunityCardMove(3, true);
    EXPECT_TRUE(game.GetCommunityCardMove(3));
    EXPECT_FALSE(game.GetThronCardMove(3));
}

TEST_F(SolitaireTest, ForwardsTheBoardQueries) {
    EXPECT_EQ(game.GetStartingCardsId(), Range(1, 52));
    EXPECT_EQ(Ids(game.GetStartingCards()), Range(1, 52));
    EXPECT_EQ(game.GetStackHolderId().DECK_STACK_HOLDER(), -100);
}

TEST_F(SolitaireTest, StaysWorkingWhenMoved) {
    // The game holds all its state by value or by owned pointers as far as a caller can tell:
    // after the move the new object must draw, count and judge attachments as the old one did.
    Solitaire moved = std::move(game);
    EXPECT_EQ(moved.ShiftDeck(), 29);
    EXPECT_EQ(moved.DeckRestCardsCount(), 23);
    EXPECT_TRUE(moved.CanAttach(1, -102));
}

// The tableau needs 28 cards. Exactly 28 is accepted and leaves an empty deck, while 20 cannot
// fill the columns and raises.
TEST(SolitaireDeal, EmptyDeckDrawsNothingAndShortDealsRaise) {
    Solitaire game(OrderedDeck(28), {});
    EXPECT_EQ(game.ShiftDeck(), -1);
    EXPECT_THROW(Solitaire(OrderedDeck(20), {}), std::invalid_argument);
}

TEST_F(SolitaireTest, SnapshotOfAFreshDeal) {
    using Z = IDebugCardInfo::Zone;
    const std::vector<IDebugCardInfo> cards = game.GetAllCards();
    ASSERT_EQ(cards.size(), 52u);
    // The snapshot lists the deck first, so entries 0 to 23 are ids 29 to 52 in drawing order.
    for (int i = 0; i < 24; ++i) {
        const IDebugCardInfo& card = cards[i];
        EXPECT_EQ(card.id, 29 + i);
        EXPECT_EQ(card.zone, Z::Deck);
        EXPECT_EQ(card.zoneIndex, 0);
        EXPECT_EQ(card.cardIndexInStack, i);
        EXPECT_FALSE(card.isOpen);
    }
    // The columns follow from left to right, each from its lowest card up: 24 deck entries plus 28
    // tableau entries make 52. Just the last card of a column is open.
    int next = 24;
    for (int column = 0; column < 7; ++column) {
        for (int i = 0; i <= column; ++i, ++next) {
            const IDebugCardInfo& card = cards[next];
            EXPECT_EQ(card.zone, Z::Tableu);
            EXPECT_EQ(card.zoneIndex, column);
            EXPECT_EQ(card.cardIndexInStack, i);
            EXPECT_EQ(card.isOpen, i == column);
        }
    }
    // Card id 12 is the Queen of Diamonds, the third card of column 5.
    EXPECT_EQ(cards[24 + 10 + 1].ToString(),
              "Card Id: 12 Open: False Rank: Quen Suit: Diamonds Zone: Tableu ZoneIndex: 4 InStackIndex: 1");
}

// Although both share one list in the engine, the snapshot gives the stock zone index 0 and the
// waste zone index 1, each counted from 0. After three draws that makes 21 stock entries and then
// ids 29, 30 and 31.
TEST_F(SolitaireTest, SnapshotNumbersStockAndWasteSeparately) {
    using Z = IDebugCardInfo::Zone;
    for (int i = 0; i < 3; ++i) game.ShiftDeck();
    game.Move(1, -102);
    const std::vector<IDebugCardInfo> cards = game.GetAllCards();
    for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(cards[i].zoneIndex, 0);
        EXPECT_EQ(cards[i].cardIndexInStack, i);
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cards[21 + i].id, 29 + i);
        EXPECT_EQ(cards[21 + i].zoneIndex, 1);
        EXPECT_EQ(cards[21 + i].cardIndexInStack, i);
        EXPECT_TRUE(cards[21 + i].isOpen);
    }
    // Foundation cards come after the deck and before the tableau, so the moved ace is entry 21 +
    // 3 = 24. Base -102 is the second foundation, hence zone index 1.
    EXPECT_EQ(cards[24].id, 1);
    EXPECT_EQ(cards[24].zone, Z::Foundation);
    EXPECT_EQ(cards[24].zoneIndex, 1);
    EXPECT_EQ(cards[24].rank, IDebugCardInfo::Rank::Ace);
    EXPECT_EQ(cards[24].suit, IDebugCardInfo::Suit::Diamonds);
}
