// Where a dropped or tapped card may go.

#include <gtest/gtest.h>

#include <set>

#include "engine/data_table_view.h"
#include "engine/logic.h"
#include "engine_test_support.h"

using namespace enginetest;

namespace {

// The target is either a card id or a slot id: -100 for the stock, -101 to -104 for the
// foundations, and -105 - i for column i, so column 2 is -107.
struct AttachCase {
    const char* what;
    int from;
    int to;
    bool accepted;
};

// The cases of a list all ask about the same board, and a failed one does not stop the rest.
void ExpectAttach(Solitaire& game, const std::vector<AttachCase>& cases) {
    for (const AttachCase& c : cases) EXPECT_EQ(game.CanAttach(c.from, c.to), c.accepted) << c.what;
}

}  // namespace

TEST(LogicCanAttach, OntoEmptySlots) {
    // Columns 0 and 1 and all foundations stay empty, so -105, -101 and -102 are truly empty
    // targets. Column 2 holds an Ace, which makes -107 the slot of a filled column.
    Layout layout;
    layout.columns[2] = {Up(kHearts, 1)};
    layout.columns[3] = {Down(kClubs, 4), Up(kSpades, 13)};
    layout.columns[4] = {Up(kSpades, 12)};
    layout.columns[5] = {Up(kDiamonds, 1)};
    layout.columns[6] = {Up(kHearts, 3)};
    auto game = MakeGame(layout);
    // An empty column takes a King only, and an empty foundation only the Ace of its own suit.
    // Slot order differs from the suit codes: Hearts has code 1 but the first slot, -101, and
    // Diamonds has code 0 but slot -102. A filled column refuses even a King through its slot id.
    ExpectAttach(*game, {
                            {"King on an empty column", Id(kSpades, 13), -105, true},
                            {"Queen on an empty column", Id(kSpades, 12), -105, false},
                            {"King on an empty foundation", Id(kSpades, 13), -102, false},
                            {"King on a column that holds cards", Id(kSpades, 13), -107, false},
                            {"Ace of Hearts on its foundation", Id(kHearts, 1), -101, true},
                            {"Ace of Hearts on the Diamonds foundation", Id(kHearts, 1), -102, false},
                            {"Ace of Diamonds on its foundation", Id(kDiamonds, 1), -102, true},
                            {"Ace on an empty column", Id(kHearts, 1), -105, false},
                            {"Three on an empty foundation", Id(kHearts, 3), -101, false},
                            {"Ace onto the stock", Id(kHearts, 1), -100, false},
                        });
}

TEST(LogicCanAttach, OntoTableauCards) {
    Layout layout;
    layout.columns[0] = {Up(kSpades, 8)};
    layout.columns[1] = {Up(kDiamonds, 8)};
    layout.columns[2] = {Up(kClubs, 9)};
    layout.columns[3] = {Up(kHearts, 7)};
    layout.columns[4] = {Up(kHearts, 9)};
    auto game = MakeGame(layout);
    // Each refusal breaks one rule where possible: the same colour, a gap of two ranks, or a
    // higher card on a lower one. Id 99 lies outside the deck's 1..52 and must give a plain
    // refusal.
    ExpectAttach(*game, {
                            {"red Seven on a black Eight", Id(kHearts, 7), Id(kSpades, 8), true},
                            {"red Seven on a red Eight", Id(kHearts, 7), Id(kDiamonds, 8), false},
                            {"red Seven on a black Nine", Id(kHearts, 7), Id(kClubs, 9), false},
                            {"black Eight on a red Nine", Id(kSpades, 8), Id(kHearts, 9), true},
                            {"red Eight on a red Nine", Id(kDiamonds, 8), Id(kHearts, 9), false},
                            {"Nine on an Eight", Id(kClubs, 9), Id(kDiamonds, 8), false},
                            {"unknown card", 99, Id(kSpades, 8), false},
                        });
}

TEST(LogicCanAttach, OntoFoundationCardsOnlyAlone) {
    for (bool carries : {false, true}) {
        SCOPED_TRACE(carries ? "the Two carries a card" : "the Two lies alone");
        Layout layout;
        layout.foundations[0] = {Up(kHearts, 1)};
        layout.foundations[2] = {Up(kClubs, 1), Up(kClubs, 2)};
        layout.columns[0] = {Up(kHearts, 2)};
        // A black Ace on a red Two is a proper tableau run, so the Two may still move with it,
        // just not to a foundation, which takes one card at a time.
        if (carries) layout.columns[0].push_back(Up(kSpades, 1));
        layout.columns[1] = {Up(kClubs, 3)};
        layout.columns[2] = {Up(kDiamonds, 3), Up(kClubs, 2)};
        auto game = MakeGame(layout);
        // Only the first result depends on the carried card. The Three of Clubs lies alone in both
        // rounds, and the wrong suit is refused in both.
        ExpectAttach(*game,
                     {
                         {"Two of Hearts on the Ace of Hearts", Id(kHearts, 2), Id(kHearts, 1), !carries},
                         {"Three of Clubs on the foundation's Two", Id(kClubs, 3), Id(kClubs, 2), true},
                         {"Two of Hearts on the Clubs foundation", Id(kHearts, 2), Id(kClubs, 2), false},
                     });
    }
}

TEST(LogicCanAttach, AlternatingColoursOnlyOntoTableauCards) {
    // A dragged card is offered every foundation top too; one rank lower in the other colour must
    // not put a Spade on the Hearts foundation. Nor is anything laid on the deck.
    Layout layout;
    // Builds the foundations up from the Ace so that their tops are Eights, one rank above the
    // Sevens in the columns. Rank and colour alone would then allow the first two moves below.
    for (int rank = 1; rank <= 8; ++rank) layout.foundations[0].push_back(Up(kHearts, rank));
    for (int rank = 1; rank <= 8; ++rank) layout.foundations[2].push_back(Up(kClubs, rank));
    layout.columns[0] = {Up(kSpades, 7)};
    layout.columns[1] = {Up(kDiamonds, 7)};
    layout.columns[2] = {Up(kDiamonds, 8)};
    layout.deck = {Down(kClubs, 11), Up(kSpades, 8)};
    auto game = MakeGame(layout);
    // The last case moves the same black Seven onto a red Eight that lies in a column. It shows
    // that the refusals come from where the target lies and not from the Seven.
    ExpectAttach(*game,
                 {
                     {"black Seven on the Hearts foundation's Eight", Id(kSpades, 7), Id(kHearts, 8), false},
                     {"red Seven on the Clubs foundation's Eight", Id(kDiamonds, 7), Id(kClubs, 8), false},
                     {"red Seven on the waste's black Eight", Id(kDiamonds, 7), Id(kSpades, 8), false},
                     {"black Seven on a red Eight in a column", Id(kSpades, 7), Id(kDiamonds, 8), true},
                 });
}

TEST(LogicCanAttach, SameSuitOnlyCountsOnAFoundation) {
    Layout layout;
    layout.columns[0] = {Up(kClubs, 3)};
    layout.columns[1] = {Up(kClubs, 4)};
    auto game = MakeGame(layout);
    // Asked in both directions: one rank down, as in a column, but in the same suit, and one rank
    // up, as on a foundation, but with the target in a column.
    EXPECT_FALSE(game->CanAttach(Id(kClubs, 3), Id(kClubs, 4)));
    EXPECT_FALSE(game->CanAttach(Id(kClubs, 4), Id(kClubs, 3)));
}

TEST(LogicTapPlace, KingGoesToTheLeftmostEmptyColumn) {
    // Columns 1 and 3 to 6 are empty, so the leftmost is column 1, slot -105 - 1 = -106. The
    // face-down card under the King gives the move a purpose.
    Layout layout;
    layout.columns[0] = {Up(kDiamonds, 5)};
    layout.columns[2] = {Down(kClubs, 4), Up(kSpades, 13)};
    // Twenty seeds show that this choice does not depend on chance, unlike the choice between
    // equal columns.
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        ScopedSeed fixed(seed);
        auto game = MakeGame(layout);
        EXPECT_TRUE(game->HasBetterPlace(Id(kSpades, 13)));
        EXPECT_EQ(game->GetBetterPlace(Id(kSpades, 13)), -106);
    }
}

TEST(LogicTapPlace, EqualColumnsAreChosenAtRandom) {
    // Both red Sixes accept the black Five, and no foundation does, so neither column has an
    // advantage.
    Layout layout;
    layout.columns[0] = {Up(kSpades, 5)};
    layout.columns[3] = {Up(kHearts, 6)};
    layout.columns[5] = {Up(kDiamonds, 6)};
    std::set<int> chosen;
    for (std::uint64_t seed = 0; seed < 64; ++seed) {
        // Has to come before the game is built, because only random sources made during its
        // lifetime are seeded.
        ScopedSeed fixed(seed);
        auto game = MakeGame(layout);
        const int place = game->GetBetterPlace(Id(kSpades, 5));
        EXPECT_TRUE(place == Id(kHearts, 6) || place == Id(kDiamonds, 6)) << place;
        chosen.insert(place);
    }
    // Both places must turn up. An even choice would give the same one for all 64 seeds with a
    // chance of about 1 in 2^63, and fixed seeds make the outcome repeatable.
    EXPECT_EQ(chosen, (std::set<int>{Id(kHearts, 6), Id(kDiamonds, 6)}));
}

TEST(LogicTapPlace, FoundationComesBeforeTheTableau) {
    Layout layout;
    layout.columns[0] = {Up(kSpades, 5)};
    layout.columns[3] = {Up(kHearts, 6)};
    layout.columns[5] = {Up(kDiamonds, 6)};
    // The foundation holds cards, so the expected place is its top card, the Four of Spades (39 +
    // 4 = 43), and not the slot id -104. Both red Sixes are still open to the Five, so the result
    // shows the precedence.
    layout.foundations[3] = {Up(kSpades, 1), Up(kSpades, 2), Up(kSpades, 3), Up(kSpades, 4)};
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        ScopedSeed fixed(seed);
        auto game = MakeGame(layout);
        EXPECT_EQ(game->GetBetterPlace(Id(kSpades, 5)), Id(kSpades, 4));
    }
}

TEST(LogicTapPlace, CardsWithoutAPlace) {
    // Most columns are empty, yet that gives the Nine no place, since only a King may go there.
    Layout layout;
    layout.columns[0] = {Up(kHearts, 1)};
    layout.columns[1] = {Up(kDiamonds, 9)};
    layout.foundations[1] = {Up(kDiamonds, 1)};
    layout.deck = {Up(kClubs, 1)};
    auto game = MakeGame(layout);
    const struct {
        const char* what;
        int id;
    } cases[] = {
        {"an Ace already on its foundation", Id(kDiamonds, 1)},
        {"a card that fits nowhere", Id(kDiamonds, 9)},
        {"a tableau root", -105},
        {"a foundation root", -101},
        {"the stock root", -100},
        {"the waste root", WASTE_SLOT_ID},
        {"an id that is not on the table", 99},
    };
    // The two calls have to agree: where there is no better place, the query for it returns
    // NULL_CARD and not a slot id.
    for (const auto& c : cases) {
        EXPECT_FALSE(game->HasBetterPlace(c.id)) << c.what;
        EXPECT_EQ(game->GetBetterPlace(c.id), NULL_CARD) << c.what;
    }
    // An Ace off its foundation is always offered its own foundation, from the tableau or the waste.
    EXPECT_EQ(game->GetBetterPlace(Id(kHearts, 1)), -101);
    EXPECT_EQ(game->GetBetterPlace(Id(kClubs, 1)), -103);
}

TEST(LogicTapPlace, ATwoCarryingCardsLooksToTheTableau) {
    Layout layout;
    layout.foundations[0] = {Up(kHearts, 1)};
    // Alone, the Two of Hearts would go onto its Ace. The Ace of Spades on top of it rules the
    // foundation out, which leaves the black Three in column 1.
    layout.columns[0] = {Up(kHearts, 2), Up(kSpades, 1)};
    layout.columns[1] = {Up(kClubs, 3)};
    auto game = MakeGame(layout);
    EXPECT_EQ(game->GetBetterPlace(Id(kHearts, 2)), Id(kClubs, 3));
}

TEST(LogicOpenDownCard, NamesTheCardThatAMoveUncovers) {
    Layout layout;
    layout.columns[0] = {Down(kClubs, 4), Up(kHearts, 3)};
    layout.columns[1] = {Up(kSpades, 13)};
    auto game = MakeGame(layout);
    // The answer is the face-down card directly beneath the one that moves: taking away the Three
    // of Hearts uncovers the Four of Clubs. The bottom card of a column and an id that is not on
    // the table uncover nothing, which gives NULL_CARD.
    EXPECT_EQ(game->ShouldOpenDownCard(Id(kHearts, 3)), Id(kClubs, 4));
    EXPECT_EQ(game->ShouldOpenDownCard(Id(kClubs, 4)), NULL_CARD);
    EXPECT_EQ(game->ShouldOpenDownCard(Id(kSpades, 13)), NULL_CARD);
    EXPECT_EQ(game->ShouldOpenDownCard(99), NULL_CARD);
}

TEST(LogicSolverPlace, KingAboutToBeDrawnHasNoReasonToMove) {
    Layout layout;
    layout.columns[0] = {Up(kDiamonds, 5)};
    // The first card in the list is drawn first, so the King of Spades is the one about to come up
    // and the King of Hearts lies behind it.
    layout.deck = {Down(kSpades, 13), Down(kHearts, 13)};
    auto game = MakeGame(layout);
    Logic& logic = game->GetLogic();
    EXPECT_TRUE(logic.FindSolverPlace(Id(kSpades, 13)).empty());
    EXPECT_EQ(logic.FindSolverPlace(Id(kHearts, 13)), std::vector<int>{-106});
    // The tap placement still offers both Kings the empty column.
    EXPECT_EQ(logic.FindAllPlaces(Id(kSpades, 13)), std::vector<int>{-106});
}

TEST(LogicTableView, RulesReadTheViewThatIsSet) {
    // The engine's board has an empty first column; the view shows it filled.
    Layout empty;
    // The King lies in column 1 on both boards and only column 0 differs. A changed answer can
    // therefore come only from the board that the rules read.
    empty.columns[1] = {Up(kSpades, 13)};
    Layout filled = empty;
    filled.columns[0] = {Up(kDiamonds, 2)};
    auto game = MakeGame(empty);
    auto shown = MakeGame(filled);
    DataTableView view(shown->GetData());

    EXPECT_TRUE(game->CanAttach(Id(kSpades, 13), -105));
    game->SetTableView(&view);
    // The very pointer that was set comes back, so the view is not copied and has to stay alive
    // for as long as it is set.
    EXPECT_EQ(game->GetLogic().GetTableView(), &view);
    EXPECT_FALSE(game->CanAttach(Id(kSpades, 13), -105));
    // A null view sends the rules back to the engine's own board, where column 0 is empty and the
    // King fits again.
    game->SetTableView(nullptr);
    EXPECT_TRUE(game->CanAttach(Id(kSpades, 13), -105));
}
