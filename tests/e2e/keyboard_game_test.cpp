// A whole game won with the keyboard alone: the deal's stored solution turned into arrow keys and
// Enter presses, pushed as key events into the input queue as the window delivers them. The same
// deal won by the program's autoplayer through the pointer must end with the same count of moves,
// the same score and the same undo history.
#include <gtest/gtest.h>

#include <cmath>

#include "drivers/autoplay_plan.h"
#include "platform/input_queue.h"
#include "tests/e2e/stage_world.h"
#include "view/stage_key_focus.h"

namespace {

using stagetest::StageWorld;

struct Outcome {
    int moves = 0;
    int score = 0;  // without the bonus for a quick game, as a person is slower than the autoplayer
    float seconds = 0;
    int64_t gold = 0;
    size_t commands = 0;
};

struct KeyboardPlayer {
    StageWorld& w;
    StageKeyFocus& focus() { return *w.scene.keyFocus; }
    int keys = 0;

    void Press(int key) {
        w.world.KeyPress(key);
        ++keys;
    }
    int PileOf(int id) {
        CardItem* root = w.card(id)->RootItem();
        for (int p = 0; p < StageKeyFocus::kPileCount; ++p)
            if (focus().PileRoot(p) == root) return p;
        return -1;
    }
    // Arrow keys towards the pile as it lies on the screen, then along its cards to `card`.
    void FocusOn(int pile, int card) {
        for (int i = 0; i < 40 && focus().FocusPile() != pile; ++i) {
            const Vector2 d =
                w.At(focus().PileRoot(pile)->Id()) - w.At(focus().PileRoot(focus().FocusPile())->Id());
            if (std::fabs(d.y) > 50)
                Press(d.y > 0 ? Key::Up : Key::Down);
            else
                Press(d.x > 0 ? Key::Right : Key::Left);
        }
        ASSERT_EQ(focus().FocusPile(), pile);
        if (card == 0) return;
        for (int i = 0; i < 20 && focus().FocusCard() && focus().FocusCard()->Id() != card; ++i) {
            // Down goes towards the top card: the wanted card lies above the focused one.
            bool above = false;
            for (CardItem* c = focus().FocusCard()->Child(); c; c = c->Child()) above |= c->Id() == card;
            Press(above ? Key::Down : Key::Up);
        }
        ASSERT_NE(focus().FocusCard(), nullptr);
        ASSERT_EQ(focus().FocusCard()->Id(), card);
    }
    void Play(const AutoplayStep& step) {
        SCOPED_TRACE(step.ToString());
        w.Settle();
        if (step.kind == AutoplayStep::Kind::TapStock) {
            FocusOn(StageKeyFocus::kStock, 0);
            Press(Key::Enter);
            return;
        }
        FocusOn(PileOf(step.card), step.card);
        Press(Key::Enter);
        ASSERT_EQ(focus().Picked(), w.card(step.card));
        FocusOn(PileOf(step.target), 0);
        Press(Key::Enter);
    }
};

Outcome OutcomeOf(StageWorld& w) {
    const PlayerData& p = w.player();
    return {p.mMoves, p.mScore - ManagerLogic::TimeBonus(p.mTimer), p.mTimer, p.mGold,
            w.stage().Moves().RecordedCommandCount()};
}

class KeyboardGame : public ::testing::TestWithParam<bool> {};

TEST_P(KeyboardGame, IsWonWithTheKeysAloneAsTheMouseWinsIt) {
    const stagetest::Mode mode{GetParam()};
    Outcome byPointer;
    {
        StageWorld w(mode);
        w.StartAutoplayer();
        ASSERT_TRUE(w.world.StepUntil([&] { return w.rules().isGameWin; }, 45 * 600));
        byPointer = OutcomeOf(w);
    }

    StageWorld w(mode);
    KeyboardPlayer player{w};
    player.Press(Key::Down);  // the first key shows the ring
    ASSERT_TRUE(w.scene.keyFocus->Ring()->activeInHierarchy());
    const std::vector<AutoplayStep> plan = BuildAutoplayPlan(w.engine().GetSolution(), mode.oneCard);
    for (const AutoplayStep& step : plan) {
        ASSERT_NO_FATAL_FAILURE(player.Play(step));
        if (w.rules().isGameWin) break;
    }
    ASSERT_TRUE(w.world.StepUntil([&] { return w.rules().isGameWin; }, 45 * 10));
    const Outcome byKeys = OutcomeOf(w);
    EXPECT_EQ(byKeys.moves, byPointer.moves);
    EXPECT_EQ(byKeys.score, byPointer.score);
    EXPECT_EQ(byKeys.gold, byPointer.gold);
    EXPECT_EQ(byKeys.commands, byPointer.commands);
    EXPECT_TRUE(w.engine().IsComplete());
    EXPECT_GT(player.keys, int(plan.size()));

    // After the win the keys are the table's no more, and the ring is gone.
    EXPECT_FALSE(w.scene.keyFocus->KeysAllowed());
    w.world.Step();
    EXPECT_FALSE(w.scene.keyFocus->Ring()->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(DrawModes, KeyboardGame, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "DrawOne" : "DrawThree"; });

}  // namespace
