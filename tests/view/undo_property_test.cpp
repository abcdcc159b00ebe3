// Random legal play carried out as commands on the engine and the real view, then undone one by
// one: after every step both sides show the same cards, and at the end the dealt layout is back.
#include "tests/view/table_fixture.h"

namespace viewtest {
namespace {

// Drives up to 60 random steps per case and then unwinds the executor's undo stack until it is
// empty. The seed fixes both the shuffle and the choices, so a failing case can be repeated
// exactly; oneCard goes into the settings before the deal, and animate is passed to each card
// move. Candidate moves are read from the view and judged by the engine, so the two must agree
// before the next step is chosen. The table is settled before each comparison, because a view
// still in motion need not match the engine yet.
struct PropertyCase {
    unsigned seed;
    bool oneCard;
    bool animate;
};

// googletest finds this by argument type and uses it to name the case in failures: {4, false,
// false} reads "seed 4 draw three".
void PrintTo(const PropertyCase& c, std::ostream* out) {
    *out << "seed " << c.seed << (c.oneCard ? " draw one" : " draw three") << (c.animate ? " animated" : "");
}

// Adds the parameter through WithParamInterface because TableFixture already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class UndoPropertyTest : public TableFixture, public ::testing::WithParamInterface<PropertyCase> {
protected:
    // Every legal move of a face-up card that the player could pick up, onto a pile top.
    std::vector<std::pair<int, int>> LegalMoves() {
        // Column cards count at any depth as long as they are face up, since a run moves with its
        // lowest card. The waste and the foundations offer only their top card.
        std::vector<CardItem*> movable;
        for (CardItem* root : scene.helper->GetTableuStacks())
            for (CardItem* c : root->getChildCardsList())
                if (c->isOppened()) movable.push_back(c);
        if (Waste()->Child()) movable.push_back(Waste()->TopItem());
        for (CardItem* root : scene.helper->GetFoundationStacks())
            if (root->Child()) movable.push_back(root->TopItem());
        // Unlike above, piles are not checked for cards, so an empty pile is a target too.
        std::vector<CardItem*> targets;
        for (CardItem* root : scene.helper->GetTableuStacks()) targets.push_back(root->TopItem());
        for (CardItem* root : scene.helper->GetFoundationStacks()) targets.push_back(root->TopItem());
        std::vector<std::pair<int, int>> moves;
        // Moves within one pile are left out; for the rest the engine's CanAttach decides.
        for (CardItem* c : movable)
            for (CardItem* t : targets)
                if (t->RootItem() != c->RootItem() && game->CanAttach(c->Id(), t->Id()))
                    moves.push_back({c->Id(), t->Id()});
        return moves;
    }

    // A failed ASSERT here returns only from this helper, so callers must check HasFatalFailure
    // themselves to stop.
    void ExpectSameCards(const std::string& when) { ASSERT_EQ(ViewCards(), EngineCards()) << when; }
};

TEST_P(UndoPropertyTest, RandomPlayUndoneStepByStepComesBackToTheDeal) {
    const PropertyCase p = GetParam();
    GameSettings::Instance().isOneCardSet = p.oneCard;
    Deal(p.seed);
    const auto dealt = ViewCards();
    ASSERT_EQ(dealt, EngineCards());
    // The choices get a generator of their own, apart from the shuffle's; seed 2, for example,
    // gives 15838.
    std::mt19937 rng(p.seed * 7919u);
    int moves = 0, draws = 0, recycles = 0;
    for (int step = 0; step < 60; ++step) {
        auto legal = LegalMoves();
        const bool stockHasCards = Stock()->Child() != nullptr;
        const int choice = int(rng() % 4);
        // Choices 0 and 1 play a card move, so about half the steps do when one is legal. A move
        // is also forced when stock and waste are both empty. Otherwise the step draws, or
        // recycles once the stock is empty; with choice 3, an empty stock and cards on the waste,
        // it recycles even though a move was legal.
        if (!legal.empty() && (choice < 2 || (!stockHasCards && !Waste()->Child()))) {
            auto [id, where] = legal[rng() % legal.size()];
            PlayMove(id, where, p.animate);
            ++moves;
        } else if (stockHasCards) {
            OnClickDeck();
            ++draws;
        } else if (Waste()->Child()) {
            OnTurnDeck();
            ++recycles;
        } else {
            // No legal move, no stock and no waste: the game is stuck, and the undo part starts
            // early.
            break;
        }
        Settle();
        ExpectSameCards("after step " + std::to_string(step));
        if (HasFatalFailure()) return;
    }
    // Guards against a run that passes because it hardly played anything.
    EXPECT_GT(moves, 0);
    EXPECT_GT(draws, 0);
    int undone = 0;
    while (executor->HasCommands()) {
        executor->Unexecute();
        Settle();
        ExpectSameCards("after undo " + std::to_string(++undone));
        if (HasFatalFailure()) return;
    }
    // Both sides are compared with the deal itself, since they could agree with each other and
    // still both be wrong.
    EXPECT_EQ(ViewCards(), dealt);
    EXPECT_EQ(EngineCards(), dealt);
    EXPECT_EQ(Score(), 0);
    RecordProperty("moves", moves);
    RecordProperty("recycles", recycles);
}

// Seeds 1, 2, 5 and 7 draw one card, the others three; seeds 2 and 4 run without animation.
INSTANTIATE_TEST_SUITE_P(Seeds, UndoPropertyTest,
                         ::testing::Values(PropertyCase{1, true, true}, PropertyCase{2, true, false},
                                           PropertyCase{3, false, true}, PropertyCase{4, false, false},
                                           PropertyCase{5, true, true}, PropertyCase{6, false, true},
                                           PropertyCase{7, true, true}, PropertyCase{8, false, true}));

}  // namespace
}  // namespace viewtest
