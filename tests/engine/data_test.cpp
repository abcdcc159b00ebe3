// The board model: dealing, locating ids and the raw card movements.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/data.h"
#include "engine_test_support.h"

using enginetest::Ids;
using enginetest::OrderedDeck;
using enginetest::Range;

namespace {

// Each test starts from a fresh deal of ids 1 to 52. Holder 0 is the deck, 1 to 4 are the
// foundations and 5 to 11 the columns. Pile returns a reference to the live list, so a call made
// after a move shows its result.
class DataTest : public ::testing::Test {
protected:
    Data data{OrderedDeck()};

    const std::vector<Card>& Pile(int holderIndex) { return data.Holder()[holderIndex].Element(); }
};

}  // namespace

TEST_F(DataTest, DealsColumnsOfOneToSevenWithOnlyTopsFaceUp) {
    // Column k takes k + 1 cards, so the first id moves on by that much each time: the third
    // column starts at 1 + 1 + 2 = 4 and the seventh at 22. After 28 cards the deck begins with
    // 29.
    int next = 1;  // card ids follow the input order c0..c51
    for (int k = 0; k < 7; ++k) {
        const std::vector<Card>& column = Pile(Data::COMMUNITY_MIN_INDEX + k);
        EXPECT_EQ(data.Holder()[Data::COMMUNITY_MIN_INDEX + k].Id(), -105 - k);
        ASSERT_EQ(column.size(), static_cast<std::size_t>(k + 1));
        EXPECT_EQ(Ids(column), Range(next, next + k));
        for (std::size_t i = 0; i < column.size(); ++i) {
            EXPECT_EQ(column[i].IsOpened(), i + 1 == column.size()) << "column " << k << " card " << i;
        }
        next += k + 1;
    }
    EXPECT_EQ(data.Holder()[Data::DECK_INDEX].Id(), -100);
    EXPECT_EQ(Ids(Pile(Data::DECK_INDEX)), Range(29, 52));
    for (const Card& card : Pile(Data::DECK_INDEX)) EXPECT_FALSE(card.IsOpened());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(data.Holder()[Data::THRON_MIN_INDEX + i].Id(), -101 - i);
        EXPECT_TRUE(Pile(Data::THRON_MIN_INDEX + i).empty());
    }
}

// The deal turns the column tops up but never turns a card down, so a deck given face up stays
// face up, buried cards and stock included.
TEST(DataDeal, KeepsTheFaceTheInputGave) {
    std::vector<Card> deck = OrderedDeck();
    for (Card& card : deck) card.SetIsOpened(true);
    Data data(deck);
    for (const Conteiner& pile : data.Holder()) {
        for (const Card& card : pile.Element()) EXPECT_TRUE(card.IsOpened()) << card.ToString();
    }
}

// The columns need 1 + 2 + ... + 7 = 28 cards. With 27 the constructor throws; with exactly 28 the
// deck is left empty, which is allowed.
TEST(DataDeal, NeedsTwentyEightCards) {
    EXPECT_THROW(Data(OrderedDeck(27)), std::invalid_argument);
    EXPECT_THROW(Data(std::vector<Card>{}), std::invalid_argument);
    Data tableauOnly(OrderedDeck(28));
    EXPECT_EQ(tableauOnly.GetCountElementsInHolder(Data::DECK_INDEX), 0);
    EXPECT_EQ(tableauOnly.GetCountElementsInHolder(Data::COMMUNITY_MAX_INDEX), 7);
}

TEST_F(DataTest, StartingCardsAreColumnsThenDeckAsDealt) {
    EXPECT_EQ(data.GetStartingCardsId(), Range(1, 52));
    data.Move(1, -101);
    data.TurnCard(29);
    // The starting cards are the deal as it was, not the present board: the move of 1 and the turn
    // of 29 leave no trace. In this deck the position is the id less one, so 29 is at index 28.
    const std::vector<Card> starting = data.GetStartingCards();
    EXPECT_EQ(Ids(starting), Range(1, 52));
    EXPECT_TRUE(starting[0].IsOpened());    // column 1's only card
    EXPECT_FALSE(starting[28].IsOpened());  // the first deck card, turned after the deal
}

TEST_F(DataTest, StackHolderIdsNameEverySlot) {
    const ConstantContainer ids = data.GetStackHolderId();
    EXPECT_EQ(ids.NULL_CARD(), -1);
    EXPECT_EQ(ids.DECK_STACK_HOLDER(), -100);
    EXPECT_EQ(ids.FOUNDATION_STACK_HOLDER(), (std::array<int, 4>{-101, -102, -103, -104}));
    EXPECT_EQ(ids.TABLEAU_STACK_HOLDER(), (std::array<int, 7>{-105, -106, -107, -108, -109, -110, -111}));
    EXPECT_EQ(data.DeckIndex(), 0);
    EXPECT_EQ(data.ThronMin(), 1);
    EXPECT_EQ(data.ThronMax(), 4);
    EXPECT_EQ(data.CommunityMin(), 5);
    EXPECT_EQ(data.CommunityMax(), 11);
}

TEST_F(DataTest, IdAnalizatorLocatesSlotsAndCards) {
    struct Expected {
        int id;
        bool isFind, isBase, isInThronBase, isInCommunityBase, isCard, isInDeck, isInThron, isInCommunity;
        int conteinerIndex, elementIndex;
        bool isFirst, isLast;
        int parentId;
    };
    // The answer for an id that was not found. Its id field is -1 and not the number asked for, so
    // callers can't read the question back from it.
    const Expected fresh{-1,    false, false, false, false, false, false,
                         false, false, -1,    -1,    false, false, -1};
    // The parent of a card is the card below it, or the slot id for the lowest: 3 lies on 2, and
    // 29 on -100. Element indexes count from the bottom, so 52 is at 52 - 29 = 23. A slot found as
    // a base has element index -1 and no parent.
    const struct {
        int asked;
        Expected expected;
    } cases[] = {
        {-105, {-105, true, true, false, true, false, false, false, false, 5, -1, false, false, -1}},
        {-111, {-111, true, true, false, true, false, false, false, false, 11, -1, false, false, -1}},
        {-101, {-101, true, true, true, false, false, false, false, false, 1, -1, false, false, -1}},
        {-104, {-104, true, true, true, false, false, false, false, false, 4, -1, false, false, -1}},
        // The deck's slot is not a base: nothing is ever put onto the deck.
        {-100, fresh},
        {0, fresh},
        {-1, fresh},
        {-300, fresh},
        {53, fresh},
        // Column 1 holds one card, bottom and top at once.
        {1, {1, true, false, false, false, true, false, false, true, 5, 0, true, true, -105}},
        {2, {2, true, false, false, false, true, false, false, true, 6, 0, true, false, -106}},
        {3, {3, true, false, false, false, true, false, false, true, 6, 1, false, true, 2}},
        {29, {29, true, false, false, false, true, true, false, false, 0, 0, true, false, -100}},
        {52, {52, true, false, false, false, true, true, false, false, 0, 23, false, true, 51}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("id " + std::to_string(c.asked));
        const IdResult r = data.IdAnalizator(c.asked);
        const Expected& e = c.expected;
        EXPECT_EQ(r.id, e.id);
        EXPECT_EQ(r.isFind, e.isFind);
        EXPECT_EQ(r.isBase, e.isBase);
        EXPECT_EQ(r.isInThronBase, e.isInThronBase);
        EXPECT_EQ(r.isInCommunityBase, e.isInCommunityBase);
        EXPECT_EQ(r.isCard, e.isCard);
        EXPECT_EQ(r.isInDeck, e.isInDeck);
        EXPECT_EQ(r.isInThron, e.isInThron);
        EXPECT_EQ(r.isInCommunity, e.isInCommunity);
        EXPECT_EQ(r.conteinerIndex, e.conteinerIndex);
        EXPECT_EQ(r.elementIndex, e.elementIndex);
        EXPECT_EQ(r.isFirst, e.isFirst);
        EXPECT_EQ(r.isLast, e.isLast);
        EXPECT_EQ(r.parentId, e.parentId);
        // The card pointer is set only when the id names a card. ASSERT stops the test before a
        // null pointer would be read.
        if (e.isCard) {
            ASSERT_NE(r.card, nullptr);
            EXPECT_EQ(r.card->Id(), c.asked);
        } else {
            EXPECT_EQ(r.card, nullptr);
        }
    }
}

TEST_F(DataTest, IdAnalizatorAnswersWithTheLiveCard) {
    // The result is taken before the card is turned, and the new face still shows through it, so
    // it points at the card on the board and holds no copy.
    const IdResult found = data.IdAnalizator(29);
    data.TurnCard(29);
    EXPECT_TRUE(found.card->IsOpened());
}

TEST_F(DataTest, CardOnAFoundationIsInThron) {
    ASSERT_TRUE(data.Move(1, -102));
    const IdResult r = data.IdAnalizator(1);
    EXPECT_TRUE(r.isInThron);
    EXPECT_FALSE(r.isInCommunity);
    // Slot -102 is the second foundation, holder 2. The card lies alone there, so its parent is
    // the slot itself.
    EXPECT_EQ(r.conteinerIndex, 2);
    EXPECT_EQ(r.parentId, -102);
}

TEST_F(DataTest, MoveCarriesTheCardsAboveInOrder) {
    // Column 5 (holder 9) holds ids 11..15; its third card is id 13. Column 7's top is id 28.
    ASSERT_TRUE(data.Move(13, 28));
    EXPECT_EQ(Ids(Pile(9)), (std::vector<int>{11, 12}));
    EXPECT_EQ(Ids(Pile(11)), (std::vector<int>{22, 23, 24, 25, 26, 27, 28, 13, 14, 15}));
    EXPECT_TRUE(Pile(11).back().IsOpened());  // faces travel with the cards
    // Index 7 is id 13, which was face down inside column 5. Moving it turns nothing over.
    EXPECT_FALSE(Pile(11)[7].IsOpened());
}

TEST_F(DataTest, MoveOntoAnySlotOrCardOfAPile) {
    ASSERT_TRUE(data.Move(52, -101));  // the deck's last card onto a foundation slot
    EXPECT_EQ(Ids(Pile(1)), std::vector<int>{52});
    ASSERT_TRUE(data.Move(51, 22));  // onto the bottom card of column 7: the pile is what counts
    EXPECT_EQ(Pile(11).back().Id(), 51);
    // Two cards have left the deck of 24. Neither move would suit the ranks of a real game: Move
    // only shifts cards, and the rules have to be checked elsewhere.
    EXPECT_EQ(Pile(0).size(), 22u);
}

TEST_F(DataTest, RefusedMovesChangeNothing) {
    // A full copy of the board, compared after each refusal so that a half-done move would show.
    // The cases cover a card onto itself, slots as the source, unknown ids, the deck as the
    // target, and targets in the card's own pile; -109 is the slot of column 5 itself.
    const Data::HolderArray before = data.Holder();
    const struct {
        int from;
        int to;
    } cases[] = {{13, 13},   {-105, 28}, {-101, -102}, {99, -105}, {13, 99},
                 {13, -100}, {-100, 13}, {13, 11},  // within its own pile (column 5 holds ids 11..15)
                 {13, -109}, {29, 52}};
    for (const auto& c : cases) {
        EXPECT_FALSE(data.Move(c.from, c.to)) << c.from << " -> " << c.to;
        EXPECT_EQ(data.Holder(), before);
    }
}

TEST_F(DataTest, TurnCardFlipsBothWays) {
    data.TurnCard(29);
    EXPECT_TRUE(Pile(0)[0].IsOpened());
    data.TurnCard(29);
    EXPECT_FALSE(Pile(0)[0].IsOpened());
    const Data::HolderArray before = data.Holder();
    // Slots and unknown ids are passed over without an error, and the board stays as it was.
    for (int id : {-105, -100, 0, 99}) data.TurnCard(id);
    EXPECT_EQ(data.Holder(), before);
}

TEST_F(DataTest, ReordersWithinTheDeck) {
    // Taking the first card to the end leaves 30 in front, and MoveToHomeList undoes exactly that
    // by putting the card back at index 0.
    ASSERT_TRUE(data.MoveToEndList(29));
    EXPECT_EQ(Pile(0).front().Id(), 30);
    EXPECT_EQ(Pile(0).back().Id(), 29);
    ASSERT_TRUE(data.MoveToHomeList(29));
    EXPECT_EQ(Ids(Pile(0)), Range(29, 52));
    EXPECT_FALSE(data.MoveToEndList(-100));
    EXPECT_FALSE(data.MoveToHomeList(0));
}

TEST_F(DataTest, ACardLiftedToItsPileTopGoesBackWhereItLay) {
    // Column 5 (holder 9) holds ids 11..15.
    struct Case {
        int card, below;
    };
    // Lifting 12 gives 11, 13, 14, 15, 12, and naming 11 as the card below restores the order. The
    // bottom card has no card below it, so 11 goes back by naming the slot of its column.
    for (Case c : {Case{12, 11}, Case{11, -109}}) {
        SCOPED_TRACE(c.card);
        ASSERT_TRUE(data.MoveToEndList(c.card));
        EXPECT_EQ(Pile(9).back().Id(), c.card);
        ASSERT_TRUE(data.MoveAboveInList(c.card, c.below));
        EXPECT_EQ(Ids(Pile(9)), Range(11, 15));
    }
    const Data::HolderArray before = data.Holder();
    // Refused are a card of another pile, the card itself, an unknown id, and the slot of a
    // different column.
    for (Case c : {Case{12, 22}, Case{12, 12}, Case{99, 11}, Case{12, -105}}) {
        EXPECT_FALSE(data.MoveAboveInList(c.card, c.below)) << c.card << " above " << c.below;
        EXPECT_EQ(data.Holder(), before);
    }
}

TEST(DataReorder, OneCardDeckStaysAsItIs) {
    // With 29 cards, 28 go to the columns and one is left for the deck. Both calls still answer
    // true, although first and last are the same place.
    Data data(OrderedDeck(29));
    const Data::HolderArray before = data.Holder();
    EXPECT_TRUE(data.MoveToEndList(29));
    EXPECT_EQ(data.Holder(), before);
    EXPECT_TRUE(data.MoveToHomeList(29));
    EXPECT_EQ(data.Holder(), before);
}

TEST_F(DataTest, RestartReturnsToTheDealtLayout) {
    const Data::HolderArray dealt = data.Holder();
    // The changes touch everything a restart must restore: where cards lie, their order in the
    // deck, their faces and a scoring marker.
    data.Move(13, 28);
    data.TurnCard(12);
    data.Move(1, -102);
    data.MoveToEndList(29);
    data.Holder()[0].Element().back().SetIsOpened(true);
    data.FindCard(28)->SetIsPayedForThron(true);
    // Makes sure the board really differs, since otherwise the check after Restart would prove
    // nothing.
    ASSERT_NE(data.Holder(), dealt);
    data.Restart();
    EXPECT_EQ(data.Holder(), dealt);
    // A second round from the restored layout restarts just as well.
    data.Move(2, -105);
    data.Restart();
    EXPECT_EQ(data.Holder(), dealt);
}

TEST_F(DataTest, CountOfAHolderOutsideTheBoardRaises) {
    EXPECT_EQ(data.GetCountElementsInHolder(0), 24);
    // One past the last holder and one before the first; both throw instead of giving a count of
    // 0.
    EXPECT_THROW(data.GetCountElementsInHolder(12), std::out_of_range);
    EXPECT_THROW(data.GetCountElementsInHolder(-1), std::out_of_range);
}

TEST_F(DataTest, TheDecksLastCardGoesBackToTheDeck) {
    // The deck is ids 29..52; its first card names the deck itself as what it lies on.
    const Data::HolderArray dealt = data.Holder();
    ASSERT_EQ(data.IdAnalizator(29).parentId, data.Holder()[0].Id());
    ASSERT_TRUE(data.Move(29, -101));
    ASSERT_FALSE(data.Move(29, data.Holder()[0].Id()));  // no rule puts a card onto the deck
    // ReturnToDeck is the one way back, since Move refuses the deck as a target. Card 29 lands in
    // front of 30 again, so the board equals the deal.
    ASSERT_TRUE(data.ReturnToDeck(29));
    EXPECT_EQ(data.Holder(), dealt);
    // Refused are a card already in the deck, both kinds of slot, and ids that name no card.
    for (int id : {30, -101, -100, 0, 99}) {
        EXPECT_FALSE(data.ReturnToDeck(id)) << id;
        EXPECT_EQ(data.Holder(), dealt);
    }
}
