// The program's autoplayer and the HUD's flying gift: a press that would land on the gift waits
// until it has drifted on, as the gift would otherwise take the press and the gesture would fail.
#include <gtest/gtest.h>

#include "app/autoplay_plan.h"
#include "economy/reward_request.h"
#include "hud/fly_box_gift.h"
#include "hud/hud_controller.h"
#include "platform/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "tests/e2e/stage_world.h"

namespace {

struct GiftWorld : stagetest::StageWorld {
    GiftWorld() {
        rewards.onReward = [this](const RewardRequest& r) { asked.push_back(r); };
        hud = HUDController::instance();
        world.Step(2);
    }
    int Stock() { return engine().GetStackHolderId().DECK_STACK_HOLDER(); }

    HUDController* hud = nullptr;
    RewardScreenProbe rewards;  // keeps every reward it was asked to show
    std::vector<RewardRequest> asked;
};

TEST(FlyingGift, TheAutoplayWaitsForTheGiftToDriftPastInsteadOfCatchingIt) {
    GiftWorld w;
    // The gift at rest right where the autoplay's first gesture begins.
    const std::vector<AutoplayStep> plan = BuildAutoplayPlan(w.engine().GetSolution(), true);
    ASSERT_FALSE(plan.empty());
    const int first = plan[0].kind == AutoplayStep::Kind::TapStock ? w.Stock() : plan[0].card;
    const Vector2 at = TestWorld::WorldCenter(w.card(first)->gameObject());
    w.hud->ShowFlyGift();
    auto* gift = w.hud->_flyGiftAni->GetComponent<FlyBoxGift>();
    w.hud->_flyGiftAni->transform()->SetPosition({at.x, at.y, 0});
    gift->SetVelocity({0, 0});
    w.world.Step();
    ASSERT_TRUE(EnsureRectTransform(gift->bgBtn->gameObject())->ContainsWorldPoint(at));

    const size_t before = w.stage().RecordedCommandCount();
    w.StartAutoplayer();
    w.world.RunFor(2);
    EXPECT_TRUE(w.asked.empty()) << "the autoplay caught the gift";
    EXPECT_TRUE(w.hud->FlyGiftShown());
    EXPECT_FALSE(w.autoplayer->finished());
    EXPECT_EQ(w.stage().RecordedCommandCount(), before);

    gift->SetVelocity({0, -400});  // off it goes, and the play goes on
    w.world.RunFor(2);
    EXPECT_GT(w.stage().RecordedCommandCount(), before);
    EXPECT_TRUE(w.asked.empty());
}

}  // namespace
