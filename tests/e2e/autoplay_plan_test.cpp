// The autoplayer's gestures, played on the engine the way the table answers them, win the deal.
#include <gtest/gtest.h>

#include <algorithm>

#include "drivers/autoplay_plan.h"
#include "engine/deal_library.h"
#include "engine/solitaire.h"
#include "fixed_deals.h"

namespace {

using Kind = AutoplayStep::Kind;

// What the table does for each gesture: a drop is taken when the rules accept it and turns the
// card it uncovers; a tap on the stock draws one card (draw one) or up to three, or recycles.
void PlayOnEngine(Solitaire& game, const std::vector<AutoplayStep>& plan, bool isOneCard) {
    // A failed ASSERT in here leaves only this helper, not the test that called it; the trace
    // names the gesture that failed.
    for (const AutoplayStep& step : plan) {
        SCOPED_TRACE(step.ToString());
        if (step.kind == Kind::Drag) {
            ASSERT_TRUE(game.CanAttach(step.card, step.target));
            // Asked before the move, while the card still lies on its old pile; afterwards the
            // card beneath could no longer be found from it.
            const int uncovered = game.ShouldOpenDownCard(step.card);
            game.Move(step.card, step.target);
            // The lookup gives null when the move uncovers no card, and a card that is already
            // open must not be turned again.
            const Card* card = game.GetData().FindCard(uncovered);
            if (card && !card->IsOpened()) game.TurnCard(uncovered);
        } else if (!game.IsDeckEmpty()) {
            // A draw-three tap takes what is left when the stock runs short: with 2 cards
            // remaining it draws 2, so ShiftDeck is not called on an empty stock.
            const int draws = isOneCard ? 1 : std::min(3, game.DeckRestCardsCount());
            for (int i = 0; i < draws; ++i) game.ShiftDeck();
        } else {
            game.ReverseDeck(false);
        }
    }
}

// One stored deal with its solution, both as text for CalendarParser. `name` becomes part of the
// test's name, so it must be unique and made of letters and digits.
struct PlanCase {
    const char* name;
    const char* deal;
    const char* solution;
    bool isOneCard;
};

class AutoplayPlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(AutoplayPlanTest, GesturesOfTheStoredSolutionCompleteTheDeal) {
    const PlanCase& c = GetParam();
    auto solution = CalendarParser::SolutionCommandsParse(c.solution);
    Solitaire game(CalendarParser::DeckParse(c.deal), solution);
    auto plan = BuildAutoplayPlan(solution, c.isOneCard);
    ASSERT_FALSE(plan.empty());
    // The plan is built and played with the same `isOneCard`, since a tap stands for one card in
    // one mode and for up to three in the other.
    PlayOnEngine(game, plan, c.isOneCard);
    EXPECT_TRUE(game.IsComplete());
}

INSTANTIATE_TEST_SUITE_P(
    StoredDeals, AutoplayPlanTest,
    ::testing::Values(PlanCase{"DrawOne", stagetest::kDrawOneDeal, stagetest::kDrawOneSolution, true},
                      PlanCase{"DrawThree", stagetest::kDrawThreeDeal, stagetest::kDrawThreeSolution, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AutoplayPlan, TurnsNeedNoGestureAndDrawsFollowTheDrawMode) {
    using S = ContractCommand::State;
    // In draw-one mode the triple shift takes 3 taps, the double shift 2 and the recycle 1, six
    // after the drag. In draw-three mode each of them is a single tap, three in all. The turn and
    // the empty command add nothing in either mode.
    std::vector<ContractCommand> solution = {
        ContractCommand(S::Move, 12, -105), ContractCommand(S::TurnCard, 30),
        ContractCommand(S::ShiftDeckThird), ContractCommand(S::ShiftDeckTwice),
        ContractCommand(S::ReverseDeck),    ContractCommand(S::Nothing)};
    const AutoplayStep drag{Kind::Drag, 12, -105};
    const AutoplayStep tap{Kind::TapStock, 0, 0};

    EXPECT_EQ(BuildAutoplayPlan(solution, true),
              (std::vector<AutoplayStep>{drag, tap, tap, tap, tap, tap, tap}));
    EXPECT_EQ(BuildAutoplayPlan(solution, false), (std::vector<AutoplayStep>{drag, tap, tap, tap}));
}

// The saved steps of a resumed game against the plan: how far into it they are, or off it.
TEST(AutoplayPlan, SavedStepsOfAResumedGameAreAPrefixOfThePlanOrLeaveIt) {
    const AutoplayStep drag{Kind::Drag, 12, -105};
    const AutoplayStep tap{Kind::TapStock, 0, 0};
    const AutoplayStep onto{Kind::Drag, 30, 12};
    const std::vector<AutoplayStep> plan = {drag, tap, tap, onto};
    const DataCardResume moved{12, -105, 30, false, 0};
    const DataCardResume drawn{-99, -99, 1, false, 0};
    const DataCardResume recycled{0, 0, 0, false, 0};
    const DataCardResume placed{30, 12, -300, true, 0};
    struct Case {
        const char* name;
        std::vector<DataCardResume> saved;
        // How many gestures of the plan the saved steps cover, or -1 once they differ from it.
        int played;
    };
    // The steps are matched one by one from the start. A move, a draw and a recycle fit drag, tap,
    // tap and give 3. A second move straight after the first meets a tap and gives -1, and so does
    // a fifth step, because the plan has only four.
    const Case cases[] = {
        {"nothing played", {}, 0},
        {"a move", {moved}, 1},
        {"a draw and a recycle are taps", {moved, drawn, recycled}, 3},
        {"the whole plan", {moved, drawn, drawn, placed}, 4},
        {"another move", {moved, drawn, drawn, {30, -106, -300, true, 0}}, -1},
        {"a move where the plan taps", {moved, placed}, -1},
        {"a tap where the plan moves", {drawn}, -1},
        {"a wand's pull", {{12, -98, 30, false, 0}, moved}, -1},
        {"past the plan", {moved, drawn, drawn, placed, drawn}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(PlayedGestures(plan, c.saved), c.played) << c.name;
}

}  // namespace
