// The ad stand-in: loads and fill, the events of a show in the order the game relies on, their
// delivery on the frame after they happen, and the overlay that can be watched or closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/ad_service.h"
#include "platform/testing/test_world.h"
#include "platform/ui/text.h"

namespace {

// Takes the ad service through loading, showing, closing and pausing, and compares the names of
// the events it sends with the expected sequence. The service queues its events and delivers them
// on a later frame, so the tests step the world between an action and the check of its events. The
// fixture configures and initialises the service, then subscribes a listener that appends each
// name to a list. Tests clear that list between phases, so that each comparison covers one phase
// only.
class AdServiceTest : public ::testing::Test {
protected:
    void SetUp() override { start({}); }

    void start(AdServiceSettings settings) {
        ads().Configure(settings);
        ads().Init("0123abcd");
        ads().Subscribe([this](const AdEvent& e) { events.push_back(AdEventName(e.type)); });
    }
    AdService& ads() { return AdService::Current(); }
    void loadBoth() {
        ads().LoadDemandOnlyRewardedVideo("GoldGift");
        ads().LoadInterstitial();
        // A failed ASSERT here leaves only this helper, not the test that called it. The limit is
        // 200 frames, about 6.7 s.
        ASSERT_TRUE(world.StepUntil(
            [&] { return ads().IsRewardedVideoAvailable() && ads().IsInterstitialReady(); }, 200));
        // The extra frame delivers what the loads have queued; without it those events would
        // arrive after the clear and mix with the test's own.
        world.Step();
        events.clear();
    }

    TestWorld world{1.0 / 30.0};
    std::vector<std::string> events;
};

TEST_F(AdServiceTest, AWatchedVideoIsRewardedBeforeItClosesAndEventsComeOnTheNextFrame) {
    loadBoth();
    ads().ShowRewardedVideo();
    EXPECT_TRUE(events.empty());  // nothing is delivered inside the call
    EXPECT_TRUE(ads().IsShowing());
    // The loaded video is used up as soon as the show begins, not when it ends.
    EXPECT_FALSE(ads().IsRewardedVideoAvailable());
    ASSERT_TRUE(GameObject::Find(AdService::kOverlayName));
    EXPECT_EQ(GameObject::Find("AdOverlay/Title")->GetComponent<Text>()->text(), "Advertisement");
    world.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"onRewardedVideoAvailabilityChanged",
                                                "onRewardedVideoAdOpened", "onRewardedVideoAdStarted"}));
    events.clear();
    // The limit is 300 frames of 1/30 s, ten seconds in all.
    ASSERT_TRUE(world.StepUntil([&] { return !ads().IsShowing(); }, 30 * 10));
    // The show has just ended in this frame, so its last three events are still queued and come
    // with the next step.
    EXPECT_TRUE(events.empty());
    world.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"onRewardedVideoAdEnded", "onRewardedVideoAdRewarded",
                                                "onRewardedVideoAdClosed"}));
    world.Step();
    EXPECT_FALSE(GameObject::Find(AdService::kOverlayName));
}

TEST_F(AdServiceTest, ClosingAVideoEarlyEarnsNothingAndAnInterstitialReportsItsShow) {
    loadBoth();
    ads().ShowRewardedVideo();
    // One second is enough for the opening events to arrive and be cleared, but too short for the
    // video to end by itself.
    world.RunFor(1.0);
    events.clear();
    world.ClickAt("AdOverlay/Close");
    world.Step();
    // Neither the ended nor the rewarded event comes, so a listener that pays on the reward event
    // pays nothing.
    EXPECT_EQ(events, std::vector<std::string>{"onRewardedVideoAdClosed"});

    events.clear();
    // The interstitial loaded at the start is still ready, as showing the video does not use it
    // up.
    ads().ShowInterstitial();
    world.Step();
    world.ClickAt("AdOverlay/Close");
    world.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"onInterstitialAdOpened", "onInterstitialAdShowSucceeded",
                                                "onInterstitialAdClosed"}));
    EXPECT_FALSE(ads().IsInterstitialReady());  // shown once, loaded again by the game
}

TEST_F(AdServiceTest, WithoutFillLoadsFailAndShowsFailAtOnce) {
    AdServiceSettings never;
    never.fillRate = 0;
    // The service was initialised in SetUp, so new settings have to apply to the loads that
    // follow. With a fill rate of 0, both loads fail.
    ads().Configure(never);
    ads().LoadDemandOnlyRewardedVideo("Slot_Play");
    ads().LoadInterstitial();
    world.RunFor(2);
    EXPECT_FALSE(ads().IsRewardedVideoAvailable());
    EXPECT_EQ(events, (std::vector<std::string>{"onRewardedVideoAdLoadFailedDemandOnly",
                                                "onInterstitialAdLoadFailed"}));
    events.clear();
    // With nothing loaded, a show does not throw or wait: it reports a failure on the next frame
    // and opens no overlay.
    ads().ShowRewardedVideo();
    ads().ShowInterstitial();
    world.Step();
    EXPECT_EQ(events,
              (std::vector<std::string>{"onRewardedVideoAdShowFailed", "onInterstitialAdShowFailed"}));
    EXPECT_FALSE(ads().IsShowing());
    EXPECT_FALSE(GameObject::Find(AdService::kOverlayName));
}

TEST_F(AdServiceTest, ThePausedAppHoldsTheCountdown) {
    loadBoth();
    ads().ShowInterstitial();
    world.RunFor(1);
    const double left = ads().SecondsLeft();
    ads().OnApplicationPause(true);
    // Ten seconds pass for the world while the app is paused, and the time left must not move at
    // all.
    world.RunFor(10);
    EXPECT_DOUBLE_EQ(ads().SecondsLeft(), left);
    ads().OnApplicationPause(false);
    ASSERT_TRUE(world.StepUntil([&] { return !ads().IsShowing(); }, 30 * 10));
}

// Does without the fixture, whose SetUp would already have called Init.
TEST(AdServiceInit, EveryOperationBeforeInitIsAProgrammingError) {
    TestWorld world;
    EXPECT_THROW(AdService::Current().ShowRewardedVideo(), std::logic_error);
    EXPECT_THROW(AdService::Current().LoadInterstitial(), std::logic_error);
}

}  // namespace
