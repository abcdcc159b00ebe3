// Rewarded videos and interstitials through SDKManager and MyAdMediation over the ad stand-in:
// the refusal path, when the actions run, the analytics of a success, and the foreground ad.
#include <gtest/gtest.h>

#include "platform/ads/ad_service.h"
#include "services/my_ad_mediation.h"
#include "services_fixture.h"

namespace servicestest {
namespace {

class AdsTest : public ServicesTest {
protected:
    void Ready(SDKManager&) {
        ASSERT_TRUE(world.StepUntil([] { return AdService::Current().IsRewardedVideoAvailable(); }, 200));
    }
    int finished = 0, failed = 0;
    std::function<void()> finish = [this] { ++finished; };
    std::function<void()> error = [this] { ++failed; };
};

TEST_F(AdsTest, AVideoWithNoFillFailsAtOnceAndStartsALoadForItsPlacement) {
    SDKManager& sdk = StartSdk(Settings(0));
    world.RunFor(2);  // the start-up loads fail
    world.ClearLog();
    sdk.PlayRewardVideo("Scratchers_Play", finish, error);
    EXPECT_EQ(failed, 1);  // before the request returned
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(sdk.mIsADQuite);
    EXPECT_TRUE(world.Logged("LoadRewardVideo:Scratchers_Play"));
    EXPECT_EQ(MyAdMediation::Instance()._wheelID, "Scratchers_Play");

    sdk.PlayInterstitialAD("WinAD", finish, error);
    EXPECT_EQ(failed, 2);
    EXPECT_TRUE(world.Logged("LoadInterstitial"));
    world.RunFor(2);
    EXPECT_EQ(failed, 2);  // the failed loads run no action
    EXPECT_TRUE(Analytics().empty());
}

TEST_F(AdsTest, AWatchedVideoPaysOnlyAfterItClosesAndReportsItsPlacementOnce) {
    SDKManager& sdk = StartSdk(Settings());
    Ready(sdk);
    sdk.PlayRewardVideo("BuyUndo", finish, error);
    EXPECT_TRUE(sdk.mIsADQuite);
    ASSERT_TRUE(world.StepUntil([] { return !AdService::Current().IsShowing(); }, 30 * 5));
    // The ad has ended; its events (reward, then closed) reach the game on the next frame.
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(sdk.mIsADQuite);
    world.Step();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(sdk.mIsADQuite);
    EXPECT_FALSE(MyAdMediation::Instance()._rewardState);
    world.RunFor(3);
    EXPECT_EQ(finished, 1);
    auto lines = Analytics();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].event, "solitaire_ads");
    EXPECT_EQ(lines[0].values, (std::vector<std::pair<std::string, std::string>>{{"BuyUndo", "1"}}));
    EXPECT_TRUE(world.Logged("打点的事件：solitaire_ads，打点的KV:BuyUndo,1"));
}

TEST_F(AdsTest, AVideoClosedEarlyRunsTheFailureAndReportsNothing) {
    SDKManager& sdk = StartSdk(Settings());
    Ready(sdk);
    sdk.PlayRewardVideo("GoldGift", finish, error);
    world.RunFor(0.5);
    world.ClickAt("AdOverlay/Close");
    world.Step();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(sdk.mIsADQuite);
    EXPECT_TRUE(Analytics().empty());
    // The next video is loaded for the next request.
    EXPECT_TRUE(world.StepUntil([] { return AdService::Current().IsRewardedVideoAvailable(); }, 200));
}

TEST_F(AdsTest, AnActionThatThrowsIsDroppedAndTheFrameGoesOn) {
    SDKManager& sdk = StartSdk(Settings());
    Ready(sdk);
    sdk.PlayInterstitialAD(
        "CloseSettingScreen", [] { throw std::runtime_error("screen gone"); }, error);
    ASSERT_TRUE(world.StepUntil([] { return !AdService::Current().IsShowing(); }, 30 * 5));
    world.Step(2);
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(sdk.mIsADQuite);
    EXPECT_TRUE(world.Logged("screen gone"));
}

TEST_F(AdsTest, ComingBackShowsThePauseAdOnlyWhenNoAdIsUnderWay) {
    SDKManager& sdk = StartSdk(Settings());
    ASSERT_TRUE(world.StepUntil([] { return AdService::Current().IsInterstitialReady(); }, 200));

    // An ad under way: the return to the foreground asks for nothing.
    sdk.mIsADQuite = true;
    world.world().SendApplicationPause(true);
    world.world().SendApplicationPause(false);
    world.Step(2);
    EXPECT_FALSE(world.Logged("PlayInterstitialAD:PauseAD"));
    EXPECT_FALSE(AdService::Current().IsShowing());

    // Back from the home screen with none: "PauseAD", with no actions, reported when shown.
    sdk.mIsADQuite = false;
    world.world().SendApplicationPause(true);
    world.Step(2);
    EXPECT_FALSE(AdService::Current().IsShowing());  // not on the way out
    world.world().SendApplicationPause(false);
    EXPECT_TRUE(world.Logged("OnApplicationPause:False mIsADQuite:False"));
    world.Step();
    EXPECT_TRUE(world.Logged("PlayInterstitialAD:PauseAD"));
    EXPECT_TRUE(AdService::Current().IsShowing());
    ASSERT_TRUE(world.StepUntil([] { return !AdService::Current().IsShowing(); }, 30 * 5));
    world.Step();
    auto lines = Analytics();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].values, (std::vector<std::pair<std::string, std::string>>{{"PauseAD", "1"}}));
}

TEST_F(AdsTest, ASecondRequestReplacesTheFirstOnesActions) {
    SDKManager& sdk = StartSdk(Settings());
    ASSERT_TRUE(world.StepUntil([] { return AdService::Current().IsInterstitialReady(); }, 200));
    Ready(sdk);
    int second = 0;
    sdk.PlayRewardVideo("Slot_Play", finish, error);
    sdk.PlayInterstitialAD(
        "ChangeSkin", [&] { ++second; }, nullptr);  // refused: a video shows
    ASSERT_TRUE(world.StepUntil([] { return !AdService::Current().IsShowing(); }, 30 * 5));
    world.Step(2);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(failed, 0);
    // The interstitial could not show (that runs nothing); the video's reward is delivered to the
    // request stored last, under its placement.
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(sdk.mIsADQuite);
    auto lines = Analytics();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].values, (std::vector<std::pair<std::string, std::string>>{{"ChangeSkin", "1"}}));
}

}  // namespace
}  // namespace servicestest
