/*
 * Passes ad requests to the mediation, wrapping the caller's two actions so that the end of an ad
 * also clears mIsADQuite. The pause handler relies on that flag to decide whether a return to the
 * foreground may show an interstitial.
 */
#include "services/sdk_manager.h"

#include "frame/app_facade.h"
#include "platform/ads/ad_service.h"
#include "platform/log.h"
#include "services/ad_placements.h"
#include "services/my_ad_mediation.h"
#include "services/my_attribution.h"

SDKManager* SDKManager::Instance() {
    return AppFacade::Instance().GetManager<SDKManager>("SDKManager");
}

void SDKManager::Init() {
    Log::Info("SDK Init");
    // Analytics starts first because events sent before its Init are dropped.
    MyAttribution::Init();
    MyAdMediation::Instance().InitDataM();
}

// The returned action may run after this manager is gone, so it holds a Ref and checks it before
// clearing the flag. The event is sent even when `finish` is empty.
std::function<void()> SDKManager::Succeeded(std::string wheel, std::function<void()> finish) {
    Ref<SDKManager> self(this);
    return [self, wheel, finish] {
        if (finish) finish();
        MyAttribution::TrackCustomEvent("solitaire_ads", wheel, "1");
        if (SDKManager* sdk = self.get()) sdk->mIsADQuite = false;
    };
}

std::function<void()> SDKManager::Failed(std::function<void()> error) {
    Ref<SDKManager> self(this);
    return [self, error] {
        if (error) error();
        if (SDKManager* sdk = self.get()) sdk->mIsADQuite = false;
    };
}

void SDKManager::PlayRewardVideo(const std::string& wheel, std::function<void()> finish,
                                 std::function<void()> error) {
    // Set before the mediation is asked: if it answered during the call, setting the flag
    // afterwards would leave it true with no ad running.
    mIsADQuite = true;
    MyAdMediation::Instance().PlayRewardAD(wheel, Succeeded(wheel, std::move(finish)),
                                           Failed(std::move(error)));
}

void SDKManager::PlayInterstitialAD(const std::string& wheel, std::function<void()> finish,
                                    std::function<void()> error) {
    mIsADQuite = true;
    MyAdMediation::Instance().PlayInterstitialAD(wheel, Succeeded(wheel, std::move(finish)),
                                                 Failed(std::move(error)));
}

void SDKManager::OnApplicationPause(bool paused) {
    if (!paused)
        Log::Info(std::string("OnApplicationPause:False mIsADQuite:") + (mIsADQuite ? "True" : "False"));
    auto& sdk = AdService::Current();
    if (sdk.initialized()) sdk.OnApplicationPause(paused);
    StartCoroutine(AfterPause(paused));
}

// The flag is read one frame after the event, so an ad that ends or starts in between is taken
// into account.
Routine SDKManager::AfterPause(bool paused) {
    co_await NextFrame();
    if (!paused && !mIsADQuite && AdService::Current().initialized())
        PlayInterstitialAD(AdPlacement::PauseAD, nullptr, nullptr);
}
