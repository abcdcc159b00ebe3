// The animation speed of the settings on the whole table: the deal, a move, auto-complete and the
// win dance take less time at "Fast" and next to none at "Instant", while the game they play is the
// same game (the same moves, the same finished table).
#include <gtest/gtest.h>

#include "stage_world.h"
#include "view/dance_initer.h"
#include "view/dance_manager.h"

namespace stagetest {
namespace {

// Seconds of game time, by frames of the world's fixed frame time.
constexpr double kFrame = 1.0 / 45.0;

struct Timings {
    double deal = 0, move = 0, autoComplete = 0, dance = 0;
    int moves = 0;
    bool complete = false;
};

template <class F>
double SecondsUntil(StageWorld& w, F done, int maxFrames) {
    int frames = 0;
    while (!done() && frames < maxFrames) {
        w.world.Step();
        ++frames;
    }
    EXPECT_LT(frames, maxFrames);
    return frames * kFrame;
}

Timings Play(AnimationSpeed speed) {
    Timings t;
    StageWorld w(Mode{}, [speed] { GameSettings::Instance().animationSpeed = speed; });

    // The deal, from the restart of the deal in play until every card rests.
    w.stage().GeneralRestartGame();
    EXPECT_TRUE(w.view().IsDealing());
    t.deal = SecondsUntil(
        w, [&] { return !w.view().IsDealing() && w.view().IsSettled(); }, 45 * 30);
    w.world.Step(2);

    // One move: a tap on the stock turns a card onto the waste.
    w.world.ClickAt(w.At(w.engine().GetStackHolderId().DECK_STACK_HOLDER()));
    w.world.Step();
    t.move = SecondsUntil(
        w, [&] { return w.view().IsSettled(); }, 45 * 10);
    w.world.Step(2);
    // Taken back, so the stored solution plays from the deal.
    w.stage().OnUndoPressed();
    w.Settle();

    // The stored solution played by the pointer until the offer, then auto-complete.
    std::vector<bool> button;
    w.hud.visibleButtonComplete = [&button](bool shown) { button.push_back(shown); };
    w.StartAutoplayer();
    EXPECT_TRUE(w.world.StepUntil([&] { return !button.empty() && button.back(); }, 45 * 300));
    w.autoplayer->Pause();
    EXPECT_TRUE(w.world.StepUntil([&] { return w.autoplayer->idle(); }, 45));
    Object::DestroyImmediate(w.autoplayer->gameObject());
    w.Settle();
    w.windows.showWinWindow = [](std::function<void()> onLoaded) { onLoaded(); };
    w.stage().OnAuto();
    t.autoComplete = SecondsUntil(
        w, [&] { return w.engine().IsComplete() && w.view().IsSettled(); }, 45 * 120);
    t.complete = w.engine().IsComplete();
    t.moves = w.player().mMoves;

    // The dance, from its first step to its end; at the instant speed it may never be seen.
    DanceManager& dance = *w.view().dance->danceManager;
    w.world.StepUntil([&] { return dance.IsDancing() || w.resultWindows > 0; }, 45 * 10);
    t.dance = SecondsUntil(
        w, [&] { return !dance.IsDancing(); }, 45 * 60);
    EXPECT_TRUE(w.world.StepUntil([&] { return w.resultWindows == 1; }, 45 * 10));
    EXPECT_TRUE(w.resultWon);
    return t;
}

}  // namespace

TEST(AnimationSpeed, FastAndInstantShortenEveryMotionAndPlayTheSameGame) {
    const Timings normal = Play(AnimationSpeed::Normal);
    const Timings fast = Play(AnimationSpeed::Fast);
    const Timings instant = Play(AnimationSpeed::Instant);
    SCOPED_TRACE(testing::Message() << "deal " << normal.deal << " " << fast.deal << " " << instant.deal
                                    << ", move " << normal.move << " " << fast.move << " " << instant.move
                                    << ", auto " << normal.autoComplete << " " << fast.autoComplete << " "
                                    << instant.autoComplete << ", dance " << normal.dance << " " << fast.dance
                                    << " " << instant.dance);
    struct Case {
        const char* what;
        double Timings::*time;
    };
    for (Case c : {Case{"deal", &Timings::deal}, Case{"move", &Timings::move},
                   Case{"auto-complete", &Timings::autoComplete}, Case{"dance", &Timings::dance}}) {
        SCOPED_TRACE(c.what);
        EXPECT_GT(normal.*c.time, 0.1);
        EXPECT_LE(fast.*c.time, 0.7 * (normal.*c.time));
        EXPECT_LE(instant.*c.time, 0.35 * (normal.*c.time));
    }
    // Instant is next to nothing for the deal, a move and the dance.
    EXPECT_LE(instant.deal, 4 * kFrame);
    EXPECT_LE(instant.move, 3 * kFrame);
    EXPECT_LE(instant.dance, 2 * kFrame);
    // The rules do not follow the look: the same game is played to the same end.
    for (const Timings* t : {&normal, &fast, &instant}) {
        EXPECT_TRUE(t->complete);
        EXPECT_EQ(t->moves, normal.moves);
    }
}

}  // namespace stagetest
