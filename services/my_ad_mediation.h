#pragma once
// The wrapper of the ad-mediation SDK (the stand-in of platform/): loads and shows rewarded
// videos and interstitials and turns the SDK's events into the outcome of the last request.
//
// Only the last request is remembered: its placement (`_wheelID`, also the instance id of the
// rewarded-video loads) and its two actions. The outcome is delivered when the ad closes: the
// success action when the ad earned its reward (or an interstitial was shown), else the failure
// action. A show that fails runs neither; the screen stays as it was.
#include <functional>
#include <string>

#include "frame/singleton.h"
#include "platform/ads/ad_service.h"

class MyAdMediation : public Singleton<MyAdMediation> {
public:
    std::string appKey;
    bool _rewardState = false;
    std::string _wheelID;
    std::function<void()> finishDelegate;
    std::function<void()> errorDelegate;

    void InitDataM() override;
    void PlayRewardAD(const std::string& wheel, std::function<void()> finish, std::function<void()> error);
    void PlayInterstitialAD(const std::string& wheel, std::function<void()> finish,
                            std::function<void()> error);
    void LoadRewardVideo();
    void LoadInterstitial();

    // One handler per SDK event.
    void RewardedVideoAdRewardedEvent(const AdEvent& e);
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdShowFailedEvent(const AdEvent& e);
    void RewardedVideoDemandOnlyFailedEvent(const AdEvent& e);
    void InterstitialAdShowSucceededEvent();
    void InterstitialAdClosedEvent();
    void InterstitialAdFailedEvent(const AdEvent& e);
    void OnEvent(const AdEvent& e);

private:
    void DeliverOutcome();
    bool subscribed_ = false;
};
