// Tweens stepped by the headless world's fixed frames: end values, easing end points,
// completion once, kill, delays, time scale, destroyed targets and sequences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/test_world.h"
#include "platform/time.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace {

// Checks the easing curves as plain functions, then runs tweens against a UI box in a world with
// 0.02 s frames. Tests start a tween, step a counted number of frames and compare the property
// with the value worked out for that time, while counters and logs filled by callbacks show how
// often and in what order things ended. Frame counts are durations divided by 0.02, so changing
// the frame length or a duration means recalculating the steps. The box and its image are shared
// within a test, so a later tween starts from what an earlier one left.
TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // A curve is checked only if it is listed here, so a new one has to be added by hand.
    const Ease all[] = {Ease::Linear,    Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,
                        Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic, Ease::InSine,
                        Ease::OutSine,   Ease::InOutSine, Ease::InBack,     Ease::OutBack,
                        Ease::InOutBack, Ease::InElastic, Ease::OutElastic, Ease::InOutElastic,
                        Ease::OutBounce};
    for (Ease e : all) {
        // Names the failing curve by its enum number, since the checks in the loop are otherwise
        // identical.
        SCOPED_TRACE(int(e));
        EXPECT_FLOAT_EQ(EaseValue(e, 0), 0);
        EXPECT_FLOAT_EQ(EaseValue(e, 1), 1);
        // Continuous at the ends: no jump just inside them.
        EXPECT_NEAR(EaseValue(e, 0.0001f), 0, 0.01);
        EXPECT_NEAR(EaseValue(e, 0.9999f), 1, 0.01);
    }
    // Midpoints tell the curves apart, which the end points cannot: 0.5 squared is 0.25 for
    // in-quad, and 1 - 0.5 squared is 0.75 for out-quad.
    EXPECT_FLOAT_EQ(EaseValue(Ease::Linear, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_NEAR(EaseValue(Ease::InOutCubic, 0.5f), 0.5f, 1e-6);
    // Out-back overshoots past the end before settling.
    float peak = 0;
    for (int i = 1; i < 100; ++i) peak = std::max(peak, EaseValue(Ease::OutBack, float(i) / 100));
    EXPECT_GT(peak, 1.05f);
}

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = CreateCanvas("Canvas");
        box = CreateUIObject("Box", canvas->gameObject());
        image = box->AddComponent<Image>();
        world.Step();
    }
    // One second is 50 frames. The world is declared first and built before SetUp creates objects
    // in it.
    TestWorld world{1.0 / 50.0};  // 0.02 s frames: durations land on whole frames
    Canvas* canvas = nullptr;
    GameObject* box = nullptr;
    Image* image = nullptr;
};

TEST_F(TweenTest, EachKindReachesItsEndValueAndCompletesOnce) {
    auto* rt = EnsureRectTransform(box);
    struct Case {
        std::string name;
        // The tween is made when this is called, not when the table is built, so each case starts
        // in its own turn instead of all running together on one box.
        std::function<TweenHandle()> start;
        std::function<bool()> atEnd;
    };
    const std::vector<Case> cases = {
        {"move",
         [&] {
             return DOMove(rt, {300, 400, 0}, 0.5f);
         },
         [&] {
             return rt->position() == Vector3{300, 400, 0};
         }},
        {"local move",
         [&] {
             // Out-back passes its target on the way, so reaching the value once is not enough: it
             // must also rest there exactly.
             return DOLocalMove(rt, {-20, 30, 0}, 0.5f).SetEase(Ease::OutBack);
         },
         [&] {
             return rt->localPosition() == Vector3{-20, 30, 0};
         }},
        {"anchored y", [&] { return DOAnchorPosY(rt, -500, 1.0f).SetEase(Ease::Linear); },
         [&] { return rt->anchoredPosition().y == -500; }},
        {"scale", [&] { return DOScale(rt, 1.5f, 0.3f).SetEase(Ease::OutElastic); },
         [&] {
             return rt->localScale() == Vector3{1.5f, 1.5f, 1.5f};
         }},
        {"fade", [&] { return DOFade(image, 0.f, 0.2f); }, [&] { return image->color().a == 0; }},
        {"colour", [&] { return DOColor(image, Color(1, 0, 0, 1), 0.2f); },
         [&] { return image->color() == Color(1, 0, 0, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int completed = 0;
        TweenHandle h = c.start().OnComplete([&] { completed++; });
        // Guards against an empty check. The cases share one box, so each must aim for something
        // its predecessors did not leave behind; the colour case, for instance, needs the alpha
        // that the fade brought to 0.
        EXPECT_FALSE(c.atEnd());
        // The longest case takes 1.0 s, or 50 frames, so 200 is a generous limit.
        world.StepUntil([&] { return !h.IsActive(); }, 200);
        EXPECT_TRUE(c.atEnd());
        // Extra frames would reveal a second completion or a value that drifts after the end.
        world.Step(10);
        EXPECT_EQ(completed, 1);
        EXPECT_TRUE(c.atEnd());
    }
}

TEST_F(TweenTest, DurationIsCountedInFramesOfGameTime) {
    auto* rt = EnsureRectTransform(box);
    rt->SetAnchoredPosition({0, 0});
    int completed = 0;
    TweenHandle h = DOAnchorPosX(rt, 100, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed++; });
    world.Step(25);  // half way
    EXPECT_NEAR(rt->anchoredPosition().x, 50, 0.01);
    // Frame 49 is 0.98 s and must not complete; frame 50 reaches 1.0 s and must.
    world.Step(24);
    EXPECT_EQ(completed, 0);
    world.Step(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 100);
}

TEST_F(TweenTest, KillStopsWithoutCompletingAndKillWithCompleteJumpsToTheEnd) {
    auto* rt = EnsureRectTransform(box);
    rt->SetAnchoredPosition({0, 0});
    int completed = 0, killed = 0;
    TweenHandle h = DOAnchorPosX(rt, 100, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed++; });
    h.OnKill([&] { killed++; });
    world.Step(10);
    // The tween was made on the rectangle, yet it is found through the object that owns it. The
    // result is the number of tweens killed.
    EXPECT_EQ(DOKill(box), 1);
    float stoppedAt = rt->anchoredPosition().x;
    world.Step(100);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
    // Had the tween survived, 100 more frames would have carried it to 100.
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, stoppedAt);
    EXPECT_FALSE(h.IsActive());
    h.Kill();  // harmless after the end
    EXPECT_EQ(killed, 1);

    // Killing by the object also reaches the tweens of its components; complete = true finishes.
    TweenHandle fade = DOFade(image, 0.f, 1.0f).OnComplete([&] { completed++; });
    DOMove(rt, {10, 10, 0}, 1.0f);
    world.Step(5);
    // Both tweens are 0.1 s into their 1.0 s, so the end values below come from the kill itself.
    // It counts two, but the completion counter reaches just 1 because the move has no callback.
    EXPECT_EQ(DOKill(box, true), 2);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(image->color().a, 0);
    EXPECT_EQ(rt->position(), (Vector3{10, 10, 0}));
}

TEST_F(TweenTest, RotationGoesBeyond360OrTheShortestWay) {
    struct Case {
        float start, to;
        RotateMode mode;
        float midway;  // the angle at half time (linear ease)
        float end;
    };
    // The fast mode takes the shorter way and leaves the angle unwrapped: 350 to 10 is +20,
    // passing 360 and ending at 370, while 10 to 350 is -20, passing 0 and ending at -10. The
    // other mode turns through the full difference.
    const Case cases[] = {
        // Ten turns backwards plus 45 degrees, as the lucky wheel spins.
        {0, 45 - 3600, RotateMode::FastBeyond360, (45 - 3600) / 2.f, 45 - 3600},
        {0, 720, RotateMode::FastBeyond360, 360, 720},
        {350, 10, RotateMode::Fast, 360, 370},
        {10, 350, RotateMode::Fast, 0, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        // The start angle is set anew, because the previous case left its own end angle on the
        // box.
        box->transform()->SetLocalRotation(c.start);
        DOLocalRotate(box->transform(), c.to, 1.0f, c.mode).SetEase(Ease::Linear);
        world.Step(25);
        EXPECT_NEAR(box->transform()->localRotation(), c.midway, 0.01);
        world.Step(25);
        EXPECT_NEAR(box->transform()->localRotation(), c.end, 0.001);
    }
}

TEST_F(TweenTest, DelayAndUnscaledTime) {
    auto* rt = EnsureRectTransform(box);
    rt->SetAnchoredPosition({0, 0});
    // The start value is taken when the delay ends, not when the tween is made.
    TweenHandle h = DOAnchorPosX(rt, 100, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    world.Step(10);
    rt->SetAnchoredPosition({50, 0});
    // 24 frames are 0.48 s, just short of the 0.5 s delay, so the tween has not started and the
    // position set by hand stays.
    world.Step(14);
    EXPECT_FALSE(h.get()->started());
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 50);
    world.Step(14);  // 0.26 s into the move
    // 38 frames are 0.76 s, so the move is 0.26 s old and x is 50 + 50 * 0.52 = 76. A frame is
    // worth 2 units here, so the 0.5 tolerance still catches a start that is one frame off.
    EXPECT_NEAR(rt->anchoredPosition().x, 50 + 50 * 0.26f / 0.5f, 0.5);
    world.Step(20);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 100);

    // With the game paused only unscaled tweens move.
    Time::SetTimeScale(0);
    TweenHandle scaled = DOFade(image, 0.f, 0.2f);
    TweenHandle real = DOScale(rt, 2.f, 0.2f).SetUpdate(true);
    // 20 frames are 0.4 s of unscaled time, twice what the scale tween needs.
    world.Step(20);
    // The time scale is set through a static call, not on the fixture's world, so it is put back
    // to 1. No frame runs after this, which leaves the paused fade untouched for the checks.
    Time::SetTimeScale(1);
    EXPECT_TRUE(scaled.IsActive());
    EXPECT_FALSE(real.IsActive());
    EXPECT_FLOAT_EQ(rt->localScale().x, 2);
    EXPECT_FLOAT_EQ(image->color().a, 1);
}

TEST_F(TweenTest, DestroyedTargetStopsItsTweensSilently) {
    int completed = 0;
    DOMove(box->transform(), {500, 500, 0}, 0.5f).OnComplete([&] { completed++; });
    DOFade(image, 0.f, 0.5f).OnComplete([&] { completed++; });
    world.Step(5);
    // Destroyed 0.1 s into both 0.5 s tweens. The 50 frames that follow would be ample for them to
    // finish if they were still running.
    Object::Destroy(box);
    world.Step(50);
    EXPECT_EQ(completed, 0);
    // The manager must also let go of the tweens, not just keep their callbacks quiet.
    EXPECT_EQ(world.world().Service<TweenManager>().Count(), 0);
}

TEST_F(TweenTest, SequenceSkipsPartsWhoseObjectWasDestroyed) {
    GameObject* other = CreateUIObject("Other", canvas->gameObject());
    int completed = 0;
    Sequence seq;
    seq.Append(DOScale(box->transform(), 2.f, 0.1f))
        .Append(DOScale(other->transform(), 3.f, 0.1f))
        .AppendCallback([&] { completed++; });
    world.Step(2);
    // At 0.04 s the first part is still playing, so the second loses its object before its turn
    // comes.
    Object::Destroy(other);
    world.Step(20);
    EXPECT_FLOAT_EQ(box->transform()->localScale().x, 2);
    EXPECT_EQ(completed, 1);  // the rest of the timeline still plays
}

TEST_F(TweenTest, CompletionMayStartTheNextTweenOnTheSameObject) {
    auto* rt = EnsureRectTransform(box);
    rt->SetAnchoredPosition({0, 0});
    std::vector<std::string> log;
    DOAnchorPosX(rt, 100, 0.1f).OnComplete([&] {
        log.push_back("first");
        // The order matters: killing after the next line would take the new tween with it.
        DOKill(box);  // must not cancel the tween being made next
        DOAnchorPosY(rt, 100, 0.1f).OnComplete([&] { log.push_back("second"); });
    });
    world.Step(30);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{100, 100}));
}

TEST_F(TweenTest, LoopsAndYoyo) {
    auto* rt = EnsureRectTransform(box);
    rt->SetAnchoredPosition({0, 0});
    int completed = 0;
    // Two loops of 0.2 s are one trip out and one back, 10 frames each. Completion is reported
    // once for the whole, not per loop.
    DOAnchorPosX(rt, 100, 0.2f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
        completed++;
    });
    world.Step(10);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 100);
    world.Step(5);
    EXPECT_NEAR(rt->anchoredPosition().x, 50, 0.01);
    world.Step(5);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, SequencePlaysItsPartsInOrder) {
    auto* rt = EnsureRectTransform(box);
    rt->SetAnchoredPosition({0, 0});
    std::vector<std::string> log;
    Sequence seq;
    // The joined scale runs beside the x move from 0 to 0.2 s, the callback falls at 0.2 s, the
    // gap lasts until 0.3 s and the y move ends at 0.5 s, which is frame 25.
    seq.Append(DOAnchorPosX(rt, 100, 0.2f).SetEase(Ease::Linear))
        .Join(DOScale(rt, 2.f, 0.2f))
        .AppendCallback([&] { log.push_back("middle"); })
        .AppendInterval(0.1f)
        .Append(DOAnchorPosY(rt, 50, 0.2f).OnComplete([&] { log.push_back("y done"); }));
    // Expected after the callback of the last part, although both fall due at the same moment.
    seq.handle().OnComplete([&] { log.push_back("sequence done"); });
    world.Step(5);
    EXPECT_NEAR(rt->anchoredPosition().x, 50, 0.01);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 0);
    EXPECT_TRUE(log.empty());
    world.Step(5);
    EXPECT_EQ(log, std::vector<std::string>{"middle"});
    EXPECT_FLOAT_EQ(rt->localScale().x, 2);
    world.Step(20);
    EXPECT_EQ(log, (std::vector<std::string>{"middle", "y done", "sequence done"}));
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{100, 50}));
}

TEST_F(TweenTest, ValueTweenAndTimer) {
    float v = -1;
    int done = 0;
    // No object is involved: the value is handed to the function. Starting v at -1, outside the
    // range, shows that the function was called.
    DOValue(0.f, 10.f, 0.2f, [&](float x) { v = x; }).SetEase(Ease::Linear);
    DODelay(0.3f, image).OnComplete([&] { done++; });
    world.Step(5);
    EXPECT_NEAR(v, 5, 1e-4);
    world.Step(5);
    EXPECT_FLOAT_EQ(v, 10);
    // 10 frames are 0.2 s; the timer is due at 0.3 s, on frame 15.
    EXPECT_EQ(done, 0);
    world.Step(5);
    EXPECT_EQ(done, 1);
}

}  // namespace
