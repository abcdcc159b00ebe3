// Text forms and value semantics of the engine's small records.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/card.h"
#include "engine/conteiner.h"
#include "engine/contract_command.h"
#include "engine/debug_card_info.h"

// The ace and king flags follow from the rank (1 and 13) and the red flag from the suit, so none
// of them is passed in. The two scoring markers do not appear in the text.
TEST(Card, TextFormWritesBooleansAsTrueFalse) {
    EXPECT_EQ(Card(14, 1, 1, true).ToString(),
              "[Card: Id=14, Rank=1, Suit=1, IsOpened=True, IsRed=True, IsAce=True, IsKing=False]");
    EXPECT_EQ(Card(52, 13, 3).ToString(),
              "[Card: Id=52, Rank=13, Suit=3, IsOpened=False, IsRed=False, IsAce=False, IsKing=True]");
}

TEST(Card, ColourFollowsSuitCode) {
    const struct {
        int suit;
        bool red;
    } cases[] = {{0, true}, {1, true}, {2, false}, {3, false}};
    for (const auto& c : cases) EXPECT_EQ(Card(1, 5, c.suit).IsRed(), c.red) << "suit " << c.suit;
}

// SetCard replaces id, rank, suit and face, but leaves both payed markers as they were. Resetting
// them as well would make this comparison fail.
TEST(Card, SetCardKeepsScoringMarkers) {
    Card card(5, 5, 0, false, true, true);
    card.SetCard(40, 1, 3, true);
    EXPECT_EQ(card, Card(40, 1, 3, true, true, true));
    EXPECT_TRUE(card.IsPayedForCommunity());
    EXPECT_TRUE(card.IsPayedForThron());
}

TEST(Card, ShortConstructorsClearFlags) {
    EXPECT_EQ(Card(7, 7, 0), Card(7, 7, 0, false, false, false));
    EXPECT_EQ(Card(7, 7, 0, true), Card(7, 7, 0, true, false, false));
    EXPECT_EQ(Card(7, 7, 0, true, true, false).Copy(), Card(7, 7, 0, true, true, false));
}

TEST(Conteiner, CopyOwnsItsCards) {
    Conteiner original(-105, {Card(1, 1, 0), Card(2, 2, 0)});
    Conteiner copy = original.Copy();
    // One change to a card and one to the length of the list, both made on the copy; a shared list
    // would show either of them in the original.
    copy.Element()[0].SetIsOpened(true);
    copy.Element().pop_back();
    EXPECT_FALSE(original.Element()[0].IsOpened());
    EXPECT_EQ(original.Element().size(), 2u);
    EXPECT_EQ(copy.Id(), -105);
}

// An id the caller leaves out becomes -1, the same number the board uses for no card, so a reader
// of the command need not know which constructor built it.
TEST(ContractCommand, ConstructorsFillMissingIdsWithNoCard) {
    using S = ContractCommand::State;
    const struct {
        ContractCommand command;
        S action;
        int from;
        int to;
    } cases[] = {
        {ContractCommand(), S::Nothing, -1, -1},
        {ContractCommand(S::ReverseDeck), S::ReverseDeck, -1, -1},
        {ContractCommand(S::TurnCard, 12), S::TurnCard, 12, -1},
        {ContractCommand(S::Move, 12, -105), S::Move, 12, -105},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.command.Action(), c.action);
        EXPECT_EQ(c.command.IdFrom(), c.from);
        EXPECT_EQ(c.command.IdTo(), c.to);
        EXPECT_EQ(c.command.Copy(), c.command);
    }
    // The numbers behind the names are fixed too, so a new state put in before these would fail
    // here.
    EXPECT_EQ(static_cast<int>(S::ShiftDeckOnece), 3);
    EXPECT_EQ(static_cast<int>(S::ReverseDeck), 6);
}

TEST(DebugCardInfo, TextFormNamesTheEnumerations) {
    IDebugCardInfo info;
    info.id = 12;
    info.isOpen = true;
    info.rank = IDebugCardInfo::Rank::Quen;
    info.suit = IDebugCardInfo::Suit::Diamonds;
    info.zone = IDebugCardInfo::Zone::Tableu;
    info.zoneIndex = 3;
    info.cardIndexInStack = 2;
    // The text uses the enumerators' own spelling, such as Quen and Tableu, so renaming one
    // changes the output.
    EXPECT_EQ(info.ToString(),
              "Card Id: 12 Open: True Rank: Quen Suit: Diamonds Zone: Tableu ZoneIndex: 3 InStackIndex: 2");
}

TEST(DebugCardInfo, ZonesOfTheTwelveHolders) {
    using Z = IDebugCardInfo::Zone;
    // The index counts within the zone: holder 4 is foundation 4 - 1 = 3 and holder 11 is column
    // 11 - 5 = 6. Only for holder 0 does the face matter, giving 0 for a closed card and 1 for an
    // open one.
    const struct {
        int holder;
        bool open;
        Z zone;
        int zoneIndex;
    } cases[] = {{0, false, Z::Deck, 0},      {0, true, Z::Deck, 1},   {1, false, Z::Foundation, 0},
                 {4, true, Z::Foundation, 3}, {5, true, Z::Tableu, 0}, {11, false, Z::Tableu, 6}};
    for (const auto& c : cases) {
        EXPECT_EQ(ZoneOfHolder(c.holder), c.zone) << c.holder;
        EXPECT_EQ(ZoneIndexOfHolder(c.holder, c.open), c.zoneIndex) << c.holder;
    }
}

TEST(DebugCardInfo, HolderOutsideTheBoardRaises) {
    // These are the nearest numbers outside holders 0 to 11. The two functions raise different
    // texts, so each has its own try block, and ADD_FAILURE is reached only when nothing was
    // thrown.
    for (int holder : {-1, 12}) {
        try {
            ZoneOfHolder(holder);
            ADD_FAILURE() << "no error for zone of " << holder;
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "Out of raange zone");
        }
        try {
            ZoneIndexOfHolder(holder, false);
            ADD_FAILURE() << "no error for zone index of " << holder;
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "Out of range zone index");
        }
    }
}
