// Which move the hint button suggests, and when the stock is worth drawing from.

#include <gtest/gtest.h>

#include "engine/logic.h"
#include "engine_test_support.h"

using namespace enginetest;

namespace {

// The target is a card id, or a slot id such as -101 when the pile is empty.
ContractCommand MoveHint(int from, int to) {
    return ContractCommand(ContractCommand::State::Move, from, to);
}

// An empty expected list means that the board must give no hint at all. Piles that a layout leaves
// out are empty.
struct HintCase {
    const char* what;
    Layout layout;
    std::vector<ContractCommand> expected;
};

}  // namespace

TEST(LogicHints, FirstMoveInPriorityOrder) {
    // The positive cases pin down the search order: the waste onto its foundation first, then the
    // columns from left to right. In the first board the Three of Clubs (id 29) goes onto the Two
    // (id 28) although an Ace is free in column 1 and the red Seven could go onto the black Eight.
    // The second and third boards swap the same two columns, and the hint changes with them.
    const HintCase cases[] = {
        {"waste card onto its foundation before any tableau move",
         {.columns = {{{Up(kHearts, 1)}, {Up(kSpades, 8)}, {Up(kHearts, 7)}}},
          .foundations = {{{}, {}, {Up(kClubs, 1), Up(kClubs, 2)}, {}}},
          .deck = {Down(kDiamonds, 12), Up(kClubs, 3)}},
         {MoveHint(Id(kClubs, 3), Id(kClubs, 2))}},
        {"tableau Ace onto its foundation before the waste onto a later column",
         {.columns = {{{Down(kDiamonds, 12), Up(kHearts, 1)}, {Up(kSpades, 8)}}}, .deck = {Up(kDiamonds, 7)}},
         {MoveHint(Id(kHearts, 1), -101)}},
        {"columns are taken in order: the waste onto column 1 before column 2's Ace",
         {.columns = {{{Up(kSpades, 8)}, {Down(kDiamonds, 12), Up(kHearts, 1)}}}, .deck = {Up(kDiamonds, 7)}},
         {MoveHint(Id(kDiamonds, 7), Id(kSpades, 8))}},
        {"waste card onto a tableau top",
         {.columns = {{{Up(kDiamonds, 4)}, {Up(kSpades, 8)}}}, .deck = {Up(kDiamonds, 7)}},
         {MoveHint(Id(kDiamonds, 7), Id(kSpades, 8))}},
        {"the lowest face-up card of a column carries its run",
         {.columns =
              {{{Down(kHearts, 13), Up(kSpades, 8), Up(kHearts, 7)}, {Up(kDiamonds, 9)}, {Up(kClubs, 12)}}}},
         {MoveHint(Id(kSpades, 8), Id(kDiamonds, 9))}},
        {"a face-down card is never hinted",
         {.columns = {{{Down(kSpades, 8), Up(kHearts, 5)}, {Up(kDiamonds, 9)}}}},
         {}},
        {"a tableau top onto a foundation card is not hinted",
         {.columns = {{{Up(kClubs, 3)}}}, .foundations = {{{}, {}, {Up(kClubs, 1), Up(kClubs, 2)}, {}}}},
         {}},
        {"a waste Ace is not hinted", {.columns = {{{Up(kClubs, 5)}}}, .deck = {Up(kHearts, 1)}}, {}},
        {"a King onto an empty column is not hinted",
         {.columns = {{{Down(kClubs, 5), Up(kSpades, 13)}}}},
         {}},
        {"a face-down stock card is not the waste",
         {.columns = {{{Up(kSpades, 8)}}}, .deck = {Down(kDiamonds, 7)}},
         {}},
    };
    for (const HintCase& c : cases) {
        auto game = MakeGame(c.layout);
        // Compares the whole list, so a second hint after the right one would fail as well.
        EXPECT_EQ(game->GetHints(), c.expected) << c.what;
    }
}

TEST(LogicDeckHint, DrawThreeTriesEveryThirdCardAndTheLast) {
    // Drawing three from 7 cards shows indexes 2 and 5, then a short last draw shows 6. With 9
    // cards the last full draw already ends on 8, which must not be listed twice.
    const struct {
        int n;
        bool oneCard;
        std::vector<int> indexes;
    } cases[] = {
        {0, false, {}},       {1, false, {0}},       {2, false, {1}},       {3, false, {2}},
        {4, false, {2, 3}},   {7, false, {2, 5, 6}}, {9, false, {2, 5, 8}}, {10, false, {2, 5, 8, 9}},
        {3, true, {0, 1, 2}}, {0, true, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Logic::DeckHintIndexes(c.n, c.oneCard), c.indexes)
            << c.n << (c.oneCard ? " draw one" : " draw three");
    }
}

TEST(LogicDeckHint, OnlyTheCardsADrawShowsCount) {
    // Ten deck cards of which only one, an Ace, has a place; the tableau and foundations are empty,
    // so no other card (none is a King) fits anywhere.
    for (int aceAt = 0; aceAt < 10; ++aceAt) {
        SCOPED_TRACE("Ace at deck index " + std::to_string(aceAt));
        Layout layout;
        // The rank advances only when a Club is added, so the nine other cards are the Clubs 2 to
        // 10 wherever the Ace stands.
        for (int i = 0, rank = 2; i < 10; ++i) {
            layout.deck.push_back(i == aceAt ? Down(kHearts, 1) : Down(kClubs, rank++));
        }
        auto game = MakeGame(layout);
        // For ten cards, draws of three show indexes 2, 5, 8 and 9. An Ace at index 4, for
        // example, stays covered and gives no hint, while drawing single cards reaches each index.
        const bool shownByADrawOfThree = aceAt == 2 || aceAt == 5 || aceAt == 8 || aceAt == 9;
        EXPECT_EQ(game->HasHintInDeck(false), shownByADrawOfThree);
        EXPECT_TRUE(game->HasHintInDeck(true));
    }
}

TEST(LogicDeckHint, EmptyDeckHasNoHint) {
    Layout layout;
    // The column card is there to show that the deck hint looks at deck cards only; it must not
    // make up for an empty deck.
    layout.columns[0] = {Up(kSpades, 8)};
    auto game = MakeGame(layout);
    EXPECT_FALSE(game->HasHintInDeck(true));
    EXPECT_FALSE(game->HasHintInDeck(false));
}

TEST(LogicDeckHint, LastClosedCardIsTheOneDrawnLast) {
    // The deck lists stock before waste, so the wanted card is the last face-down one: in "stock
    // and waste" the Three of Clubs, id 26 + 3 = 29. Once nothing is face down, the answer is the
    // stock's slot id, -100.
    const struct {
        const char* what;
        std::vector<Card> deck;
        int expected;
    } cases[] = {
        {"all face down", {Down(kClubs, 2), Down(kClubs, 3), Down(kClubs, 4)}, Id(kClubs, 4)},
        {"stock and waste", {Down(kClubs, 2), Down(kClubs, 3), Up(kClubs, 4)}, Id(kClubs, 3)},
        {"all drawn", {Up(kClubs, 2), Up(kClubs, 3)}, -100},
        {"empty", {}, -100},
    };
    for (const auto& c : cases) {
        Layout layout;
        layout.deck = c.deck;
        EXPECT_EQ(MakeGame(layout)->GetLastClosedCardInDeck(), c.expected) << c.what;
    }
}
