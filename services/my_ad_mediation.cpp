/*
 * Passes ad requests to the ad service and turns its events into a success or failure action. A
 * Play method stores the placement and both actions, then shows the ad, or runs the failure action
 * at once and starts a load when none is ready. OnEvent hands events to their handlers; the reward
 * and shown events set _rewardState, and a close makes DeliverOutcome choose by it. Both ad kinds
 * share these fields, so a new request replaces the one before.
 */
#include "services/my_ad_mediation.h"

#include <exception>

#include "frame/build_settings.h"
#include "frame/game_app.h"
#include "platform/log.h"
#include "platform/routine.h"
#include "services/sdk_manager.h"

namespace {
void ClearAdQuite() {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->mIsADQuite = false;
}

// Runs the chosen action (what it throws is dropped: an ad's outcome never breaks the frame),
// then holds the routine for one frame.
Routine Deliver(std::function<void()> action) {
    // action is a by-value parameter, so the routine keeps its own copy even if a new request
    // replaces the delegates. An empty one is skipped.
    if (action) {
        try {
            action();
        } catch (const std::exception& e) {
            Log::Warn(std::string("ad outcome action failed: ") + e.what());
        } catch (...) {
            Log::Warn("ad outcome action failed");
        }
    }
    co_await NextFrame();
}
}  // namespace

void MyAdMediation::InitDataM() {
    const BuildSettings& build = BuildSettings::Get();
    appKey = build.adAppKey;
    auto& sdk = AdService::Current();
    AdServiceSettings settings;
    settings.fillRate = build.adFillRate;
    settings.videoSeconds = build.adVideoSeconds;
    sdk.Configure(settings);
    Log::Info("ad SDK version:" + AdService::EngineVersion());
    Log::Info("MyAdMediation InitDataM");
    sdk.Init(appKey);
    // A second subscription would handle each event twice: on a close, the first call would
    // deliver success and reset _rewardState, and the second would deliver failure. Subscribing
    // comes before the loads so that their events reach OnEvent.
    if (!subscribed_) {
        sdk.Subscribe([this](const AdEvent& e) { OnEvent(e); });
        subscribed_ = true;
    }
    if (!sdk.IsRewardedVideoAvailable()) LoadRewardVideo();
    if (!sdk.IsInterstitialReady()) LoadInterstitial();
}

void MyAdMediation::LoadRewardVideo() {
    Log::Info("LoadRewardVideo:" + _wheelID);
    AdService::Current().LoadDemandOnlyRewardedVideo(_wheelID);
}

void MyAdMediation::LoadInterstitial() {
    Log::Info("LoadInterstitial");
    AdService::Current().LoadInterstitial();
}

void MyAdMediation::PlayRewardAD(const std::string& wheel, std::function<void()> finish,
                                 std::function<void()> error) {
    Log::Info("PlayRewardAD:" + wheel);
    _wheelID = wheel;
    // Stored before the show, so that its events find this request's actions.
    finishDelegate = std::move(finish);
    errorDelegate = std::move(error);
    auto& sdk = AdService::Current();
    if (sdk.IsRewardedVideoAvailable()) {
        sdk.ShowRewardedVideo();
    } else {
        // Called through a copy, because the action may itself ask for an ad and so replace
        // errorDelegate while it runs.
        if (auto fail = errorDelegate) fail();
        LoadRewardVideo();
    }
}

void MyAdMediation::PlayInterstitialAD(const std::string& wheel, std::function<void()> finish,
                                       std::function<void()> error) {
    Log::Info("PlayInterstitialAD:" + wheel);
    _wheelID = wheel;
    finishDelegate = std::move(finish);
    errorDelegate = std::move(error);
    auto& sdk = AdService::Current();
    if (sdk.IsInterstitialReady()) {
        sdk.ShowInterstitial();
    } else {
        if (auto fail = errorDelegate) fail();
        LoadInterstitial();
    }
}

void MyAdMediation::DeliverOutcome() {
    // Chosen before _rewardState is reset; the reset makes the next ad start as not earned.
    std::function<void()> action = _rewardState ? finishDelegate : errorDelegate;
    _rewardState = false;
    GameApp::Instance().MainComponent()->StartCoroutine(Deliver(std::move(action)));
}

void MyAdMediation::RewardedVideoAdRewardedEvent(const AdEvent& e) {
    Log::Info("RewardedVideoAdRewardedEvent, amount = " + std::to_string(e.rewardAmount) +
              " name = " + e.rewardName);
    // Only noted here, as the success action waits for the close. The reward event has to come
    // before the close, or the failure action runs.
    _rewardState = true;
}

void MyAdMediation::RewardedVideoAdClosedEvent() {
    Log::Info("RewardedVideoAdClosedEvent");
    DeliverOutcome();
    LoadRewardVideo();
}

void MyAdMediation::RewardedVideoAdShowFailedEvent(const AdEvent& e) {
    Log::Info("RewardedVideoAdShowFailedEvent, code :" + std::to_string(e.errorCode) +
              ", description : " + e.description);
    // Without this, a true left over would turn the next close into a success.
    _rewardState = false;
    ClearAdQuite();
}

// Unlike the other failure handlers, this one leaves _rewardState as it is.
void MyAdMediation::RewardedVideoDemandOnlyFailedEvent(const AdEvent& e) {
    Log::Info(std::string(AdEventName(e.type)) + " instance: " + e.instanceId +
              ", code :" + std::to_string(e.errorCode) + ", description : " + e.description);
    ClearAdQuite();
}

void MyAdMediation::InterstitialAdShowSucceededEvent() {
    Log::Info("InterstitialAdShowSucceededEvent");
    // An interstitial has no reward event, so having been shown counts as success.
    _rewardState = true;
}

void MyAdMediation::InterstitialAdClosedEvent() {
    Log::Info("InterstitialAdClosedEvent");
    DeliverOutcome();
    LoadInterstitial();
    ClearAdQuite();
}

void MyAdMediation::InterstitialAdFailedEvent(const AdEvent& e) {
    Log::Info(std::string(AdEventName(e.type)) + ", code :" + std::to_string(e.errorCode) +
              ", description : " + e.description);
    _rewardState = false;
    ClearAdQuite();
}

void MyAdMediation::OnEvent(const AdEvent& e) {
    switch (e.type) {
        case AdEventType::RewardedRewarded:
            return RewardedVideoAdRewardedEvent(e);
        case AdEventType::RewardedClosed:
            return RewardedVideoAdClosedEvent();
        case AdEventType::RewardedShowFailed:
            return RewardedVideoAdShowFailedEvent(e);
        case AdEventType::DemandOnlyLoadFailed:
        case AdEventType::DemandOnlyShowFailed:
            return RewardedVideoDemandOnlyFailedEvent(e);
        case AdEventType::InterstitialShowSucceeded:
            return InterstitialAdShowSucceededEvent();
        case AdEventType::InterstitialClosed:
            return InterstitialAdClosedEvent();
        case AdEventType::InterstitialLoadFailed:
        case AdEventType::InterstitialShowFailed:
            return InterstitialAdFailedEvent(e);
        default:
            // Events without a handler are only logged; the availability text is added just for
            // the event that reports it.
            Log::Info(std::string(AdEventName(e.type)) +
                      (e.instanceId.empty() ? "" : " instance: " + e.instanceId) +
                      (e.type == AdEventType::RewardedAvailabilityChanged
                           ? std::string(" available: ") + (e.available ? "True" : "False")
                           : ""));
            return;
    }
}
