// The stock cycle on the engine's deck list, and the end-of-game tests.

#include <gtest/gtest.h>

#include "engine/logic.h"
#include "engine_test_support.h"

using namespace enginetest;

namespace {

// Each test gets its own fresh deal. With the cards in order, ids 1 to 28 fill the tableau and ids
// 29 to 52 form the deck list, so the expected ids below can be worked out by hand.
class StockTest : public ::testing::Test {
protected:
    Solitaire game{OrderedDeck(), {}};

    // Returns a reference into the live game state, so its contents change with each draw; a test
    // that compares before and after must take a copy.
    const std::vector<Card>& Deck() { return game.GetData().Holder()[Data::DECK_INDEX].Element(); }
};

// Every tableau card face up, every foundation filled from the given ranks up.
Layout OpenTableau(std::vector<Card> deck) {
    // The tableau is three face-up cards and nothing else, so in the cases built on it the deck
    // argument alone decides the result.
    Layout layout;
    layout.columns[0] = {Up(kSpades, 13), Up(kHearts, 12)};
    layout.columns[3] = {Up(kDiamonds, 13)};
    layout.deck = std::move(deck);
    return layout;
}

}  // namespace

// Stock and waste share one list: a draw takes the front card, turns it face up and puts it at the
// back. After one draw the list runs 30 to 52 and then 29, with 23 cards still closed.
TEST_F(StockTest, DrawRotatesTheFirstCardToTheWaste) {
    EXPECT_EQ(game.ShiftDeck(), 29);
    EXPECT_EQ(Deck().front().Id(), 30);
    EXPECT_EQ(Deck().back().Id(), 29);
    EXPECT_TRUE(Deck().back().IsOpened());
    EXPECT_FALSE(Deck().front().IsOpened());
    EXPECT_EQ(game.DeckRestCardsCount(), 23);
}

TEST_F(StockTest, UndoOfADrawRestoresTheDeck) {
    const std::vector<Card> before = Deck();
    game.ShiftDeck();
    game.ShiftDeck();
    game.UndoShiftDeck();
    game.UndoShiftDeck();
    EXPECT_EQ(Deck(), before);
}

// Drawing all 24 cards rotates the list a full circle, so it stands in dealt order again. The
// recycle therefore changes faces and leaves the order alone. With no closed card left, the last
// closed card is reported as -100, the id of the deck's own base.
TEST_F(StockTest, RecycleStartsAgainWithTheFirstDrawnCard) {
    std::vector<int> drawn;
    while (!game.IsDeckEmpty()) drawn.push_back(game.ShiftDeck());
    EXPECT_EQ(drawn, Range(29, 52));
    EXPECT_EQ(game.DeckRestCardsCount(), 0);
    EXPECT_EQ(game.GetLastClosedCardInDeck(), -100);

    game.ReverseDeck(false);
    EXPECT_EQ(Ids(Deck()), Range(29, 52));
    for (const Card& card : Deck()) EXPECT_FALSE(card.IsOpened());
    EXPECT_EQ(game.DeckRestCardsCount(), 24);
    EXPECT_EQ(game.ShiftDeck(), 29);

    // Undoing the recycle turns the whole list face up again, in the same order.
    game.UndoShiftDeck();
    // The draw has to be undone before the recycle, in reverse order of play; otherwise 29 would
    // still be at the back and the list would not read 29 to 52.
    game.ReverseDeck(true);
    EXPECT_EQ(Ids(Deck()), Range(29, 52));
    for (const Card& card : Deck()) EXPECT_TRUE(card.IsOpened());
}

// Of 29 cards 28 go to the tableau, which leaves one in the deck. Rotating a list of one moves
// nothing, so just the face tells a drawn card from an undrawn one.
TEST(Stock, OneCardDeckTurnsInPlace) {
    Solitaire game(OrderedDeck(29), {});
    const std::vector<Card>& deck = game.GetData().Holder()[0].Element();
    EXPECT_EQ(game.ShiftDeck(), 29);
    ASSERT_EQ(deck.size(), 1u);
    EXPECT_TRUE(deck[0].IsOpened());
    EXPECT_TRUE(game.IsDeckEmpty());
    game.UndoShiftDeck();
    EXPECT_FALSE(deck[0].IsOpened());
    EXPECT_EQ(game.DeckRestCardsCount(), 1);
}

// With 28 cards the tableau takes everything. Both the draw and its undo must then leave every
// pile as it was.
TEST(Stock, EmptyDeckDrawsNothing) {
    Solitaire game(OrderedDeck(28), {});
    const Data::HolderArray before = game.GetData().Holder();
    EXPECT_EQ(game.ShiftDeck(), NULL_CARD);
    game.UndoShiftDeck();
    EXPECT_EQ(game.GetData().Holder(), before);
    EXPECT_TRUE(game.IsDeckEmpty());
}

TEST(EndOfGame, AutoCompleteNeedsEveryCardOpenAndAnEmptyDeck) {
    const struct {
        const char* what;
        Layout layout;
        bool expected;
    } cases[] = {
        {"all open, deck empty", OpenTableau({}), true},
        {"one card left in the stock", OpenTableau({Down(kClubs, 2)}), false},
        {"one card in the waste", OpenTableau({Up(kClubs, 2)}), false},
        {"a face-down tableau card", {.columns = {{{Down(kClubs, 2), Up(kSpades, 13)}}}}, false},
        {"nothing left on the tableau", Layout{}, false},
    };
    // The last case has no closed card and an empty deck, yet expects false: an empty tableau has
    // nothing left to complete.
    for (const auto& c : cases)
        EXPECT_EQ(MakeGame(c.layout)->IsCommunityHasAllOpenCard(), c.expected) << c.what;
}

TEST(EndOfGame, CompleteWhenEveryFoundationEndsWithItsKing) {
    Layout layout;
    for (int f = 0; f < 4; ++f) {
        // Foundations are filled in the order hearts, diamonds, clubs, spades, so index 3 below is
        // the spade pile.
        const int suit = std::array<int, 4>{kHearts, kDiamonds, kClubs, kSpades}[f];
        for (int rank = 1; rank <= 13; ++rank) layout.foundations[f].push_back(Up(suit, rank));
    }
    EXPECT_TRUE(MakeGame(layout)->IsComplete());
    // Moves the King of Spades back to the tableau: all 52 cards are still on the table and face
    // up, but with 51 of them home the game is not complete.
    layout.foundations[3].pop_back();
    layout.columns[0] = {Up(kSpades, 13)};
    EXPECT_FALSE(MakeGame(layout)->IsComplete());
    EXPECT_FALSE(Solitaire(OrderedDeck(), {}).IsComplete());
}
