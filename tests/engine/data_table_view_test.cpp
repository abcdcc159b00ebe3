// The Data mirror must show the piles the way the table view does.

#include <gtest/gtest.h>

#include "engine/data_table_view.h"
#include "engine/logic.h"
#include "engine_test_support.h"

using enginetest::OrderedDeck;

namespace {

// Ids of a pile from its root up, root included.
std::vector<int> Chain(const ICardItem* root) {
    std::vector<int> ids;
    // Follows the child links upward until a card has none. An empty pile gives just the slot id,
    // and a null root gives an empty list.
    for (const ICardItem* item = root; item != nullptr; item = item->childCard()) ids.push_back(item->Id());
    return ids;
}

class DataTableViewTest : public ::testing::Test {
protected:
    // The order of these members matters: logic and view are both built on the same data object,
    // so it must exist first. The view already shows the fresh deal once built; tests that change
    // the board call Refresh before reading it.
    Data data{OrderedDeck()};
    Logic logic{data};
    DataTableView view{data};
};

}  // namespace

TEST_F(DataTableViewTest, RootsCarryTheSlotIds) {
    EXPECT_EQ(view.stockStack()->Id(), -100);
    EXPECT_EQ(view.containerStack()->Id(), WASTE_SLOT_ID);
    for (const ICardItem* root : {view.stockStack(), view.containerStack()}) {
        EXPECT_TRUE(root->isRoot());
        EXPECT_TRUE(root->isDeck());
        EXPECT_FALSE(root->isFoundation());
    }
    for (int i = 0; i < 4; ++i) {
        const ICardItem* root = view.foundationStacks()[i];
        EXPECT_EQ(root->Id(), -101 - i);
        EXPECT_TRUE(root->isRoot() && root->isFoundation() && !root->isDeck());
        // A root is a slot and not a card, so its rank and suit are both -1.
        EXPECT_EQ(root->Rank(), -1);
        EXPECT_EQ(root->Suit(), -1);
        EXPECT_EQ(view.FindCardItem(-101 - i), root);
    }
    for (int i = 0; i < 7; ++i) {
        const ICardItem* root = view.tableuStacks()[i];
        EXPECT_EQ(root->Id(), -105 - i);
        EXPECT_TRUE(root->isRoot() && !root->isFoundation() && !root->isDeck());
        EXPECT_EQ(root->parentCard(), nullptr);
        EXPECT_EQ(root->getRootCard(), root);
    }
    // Card ids run from 1 to 52, so these two lie just outside the range.
    EXPECT_EQ(view.FindCardItem(0), nullptr);
    EXPECT_EQ(view.FindCardItem(53), nullptr);
}

TEST_F(DataTableViewTest, PilesFollowTheBoard) {
    // Columns one and two take ids 1 to 3, so the third holds 4, 5 and 6, with only 6 face up.
    EXPECT_EQ(Chain(view.tableuStacks()[2]), (std::vector<int>{-107, 4, 5, 6}));
    const ICardItem* top = view.FindCardItem(6);
    EXPECT_TRUE(top->isOppened());
    EXPECT_FALSE(top->hasChildCard());
    EXPECT_EQ(top->parentCard()->Id(), 5);
    EXPECT_EQ(top->getRootCard()->Id(), -107);
    EXPECT_FALSE(top->CardInFoundationStack());
    EXPECT_FALSE(view.FindCardItem(5)->isOppened());
    EXPECT_EQ(top->Suit(), 0);
    EXPECT_EQ(top->Rank(), 6);
}

TEST_F(DataTableViewTest, StockShowsTheNextCardOnTopAndWasteShowsTheLastDrawn) {
    // Fresh deal: the whole deck is stock, the first card to draw (id 29) on top.
    EXPECT_EQ(view.stockStack()->getChildestCard()->Id(), 29);
    // The stock is stacked in reverse of the deck list: 52, the last to be drawn, lies directly on
    // the slot, and 29 ends up on top.
    EXPECT_EQ(view.FindCardItem(52)->parentCard()->Id(), -100);
    EXPECT_FALSE(view.containerStack()->hasChildCard());

    logic.GetNextDeckCard();
    logic.GetNextDeckCard();
    view.Refresh();
    // Two draws take 29 and then 30, so the waste grows upward in drawing order and 31 becomes the
    // top of the stock.
    EXPECT_EQ(Chain(view.containerStack()), (std::vector<int>{WASTE_SLOT_ID, 29, 30}));
    EXPECT_EQ(view.stockStack()->getChildestCard()->Id(), 31);
    EXPECT_TRUE(view.FindCardItem(30)->isOppened());
}

TEST_F(DataTableViewTest, FoundationCardsKnowTheirStack) {
    // Moves the only card of column one to the second foundation slot, which is why that column is
    // empty afterwards.
    data.Move(1, -102);
    view.Refresh();
    const ICardItem* ace = view.FindCardItem(1);
    EXPECT_TRUE(ace->CardInFoundationStack());
    EXPECT_EQ(ace->getRootCard(), view.foundationStacks()[1]);
    EXPECT_FALSE(view.tableuStacks()[0]->hasChildCard());
}
