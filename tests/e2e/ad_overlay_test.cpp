// The rewarded-video overlay as a player meets it in the "AdPreview" scene: watched to the end
// it pays, closed early it does not, and the game's table is covered while it shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ad_preview.h"
#include "platform/ads/ad_service.h"
#include "platform/scene.h"
#include "platform/testing/test_world.h"
#include "platform/ui/text.h"

namespace {

TEST(AdOverlay, AVideoWatchedToTheEndPaysAndOneClosedEarlyDoesNot) {
    TestWorld world(1.0 / 30.0);
    RegisterAdPreviewScene();
    ASSERT_TRUE(SceneManager::BuildScene("AdPreview"));
    auto status = [] { return GameObject::Find("Canvas/Status")->GetComponent<Text>()->text(); };
    auto showing = [] { return AdService::Current().IsShowing(); };

    // The first video comes by itself once loaded; the close button ends it without a reward.
    ASSERT_TRUE(world.StepUntil(showing, 30 * 3));
    world.RunFor(1);
    world.ClickAt("AdOverlay/Close");
    world.Step(2);
    EXPECT_FALSE(showing());
    EXPECT_EQ(status(), "No reward");

    // The next one, watched through its countdown, pays once.
    ASSERT_TRUE(world.StepUntil([] { return AdService::Current().IsRewardedVideoAvailable(); }, 30 * 3));
    world.ClickAt("Canvas/Watch");
    ASSERT_TRUE(showing());
    // The overlay takes the touches meant for what is under it: no second request.
    auto requests = [&] {
        return std::count_if(world.logLines().begin(), world.logLines().end(),
                             [](auto& l) { return l.text == "PlayRewardAD:GoldGift"; });
    };
    EXPECT_EQ(requests(), 2);
    world.ClickAt(TestWorld::WorldCenter("Canvas/Watch"));
    EXPECT_EQ(requests(), 2);
    ASSERT_TRUE(world.StepUntil([&] { return !showing(); }, 30 * 10));
    world.Step(2);
    EXPECT_EQ(status(), "Reward earned: 1");
}

}  // namespace
