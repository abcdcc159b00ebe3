// The program's autoplayer and the HUD's flying gift: the gift keeps off the cards (it hops off a
// card put under it, and lies under the cards' layer), so the autoplay's presses reach the cards
// and never catch the gift. The autoplay still waits while a gift lies where it would press.
#include <gtest/gtest.h>

#include "drivers/autoplay_plan.h"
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

TEST(FlyingGift, TheGiftPutOnTheFirstCardHopsOffAndTheAutoplayPlaysWithoutCatchingIt) {
    GiftWorld w;
    const std::vector<AutoplayStep> plan = BuildAutoplayPlan(w.engine().GetSolution(), true);
    ASSERT_FALSE(plan.empty());
    const int first = plan[0].kind == AutoplayStep::Kind::TapStock ? w.Stock() : plan[0].card;
    const Vector2 at = TestWorld::WorldCenter(w.card(first)->gameObject());
    w.hud->ShowFlyGift();
    auto* gift = w.hud->_flyGiftAni->GetComponent<FlyBoxGift>();
    // Put right where the autoplay's first gesture begins, at rest: one frame later it is off.
    w.hud->_flyGiftAni->transform()->SetPosition({at.x, at.y, 0});
    gift->SetVelocity({0, 0});
    w.world.Step();
    ASSERT_TRUE(w.hud->FlyGiftShown());
    EXPECT_FALSE(EnsureRectTransform(gift->bgBtn->gameObject())->ContainsWorldPoint(at));

    const size_t before = w.stage().Moves().RecordedCommandCount();
    w.StartAutoplayer();
    w.world.RunFor(2);
    EXPECT_GT(w.stage().Moves().RecordedCommandCount(), before);
    EXPECT_TRUE(w.asked.empty()) << "the autoplay caught the gift";
}

}  // namespace
