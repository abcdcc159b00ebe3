#pragma once
// The entry point of advertisements (and of analytics, which it starts): every screen asks it for
// a rewarded video or an interstitial with a placement name and two actions. It remembers
// whether an ad is under way (`mIsADQuite`), and when the app comes back to the foreground with
// none under way it shows the "PauseAD" interstitial.
#include <functional>
#include <string>

#include "frame/manager_base.h"
#include "platform/routine.h"

class SDKManager : public ManagerBase<SDKManager> {
public:
    static SDKManager* Instance();
    // "SDK Init", then analytics, then the mediation.
    void Init();

    // `finish` runs when the ad ends with success, `error` when none can be shown or it ends
    // without its reward; either may be empty. A success also sends "solitaire_ads".
    void PlayRewardVideo(const std::string& wheel, std::function<void()> finish, std::function<void()> error);
    void PlayInterstitialAD(const std::string& wheel, std::function<void()> finish,
                            std::function<void()> error);

    void OnApplicationPause(bool paused) override;

    bool mIsADQuite = false;

private:
    Routine AfterPause(bool paused);
    std::function<void()> Succeeded(std::string wheel, std::function<void()> finish);
    std::function<void()> Failed(std::function<void()> error);
};
