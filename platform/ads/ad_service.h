#pragma once
// Our stand-in for an ad-mediation SDK: rewarded videos and interstitials with availability,
// loading, showing and the events of their life, delivered on the main thread at the start of
// the frame after they happen.
//
// Event order of a show: rewarded video: opened, started, then (watched to the end) ended and
// rewarded, and always closed last; closed early: closed alone. Interstitial: opened,
// show-succeeded, closed. Showing what is not loaded gives a show-failed event and nothing else.
// A load fills with the chance `fillRate` after `loadSeconds`; otherwise it fails with an event.
//
// While an ad shows, a full-screen overlay covers the game: "Advertisement", a countdown of
// `videoSeconds` and a close button. The ad ends by itself when the countdown runs out.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/object.h"

class World;
class Text;

struct AdServiceSettings {
    double fillRate = 1;      // 1: every load fills, 0: none does
    double videoSeconds = 5;  // length of the countdown of a shown ad
    double loadSeconds = 1;   // how long a load takes
};

enum class AdEventType {
    RewardedOpened,
    RewardedStarted,
    RewardedEnded,
    RewardedRewarded,
    RewardedClosed,
    RewardedShowFailed,
    RewardedAvailabilityChanged,
    RewardedClicked,
    DemandOnlyLoaded,
    DemandOnlyLoadFailed,
    DemandOnlyShowFailed,
    InterstitialReady,
    InterstitialLoadFailed,
    InterstitialOpened,
    InterstitialShowSucceeded,
    InterstitialShowFailed,
    InterstitialClosed,
    InterstitialClicked,
};

const char* AdEventName(AdEventType type);

struct AdEvent {
    AdEventType type;
    std::string instanceId;  // demand-only events
    int errorCode = 0;
    std::string description;
    std::string rewardName;  // the rewarded event
    int rewardAmount = 0;
    bool available = false;  // the availability event
};

class AdService {
public:
    static constexpr int kNoFillCode = 509;
    static constexpr int kNotReadyCode = 520;

    explicit AdService(World& world);
    ~AdService();
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    // The service of the current world.
    static AdService& Current();

    void Configure(const AdServiceSettings& settings) { settings_ = settings; }
    const AdServiceSettings& settings() const { return settings_; }

    // Must come before everything else; the key itself is never shown or logged.
    void Init(const std::string& appKey);
    bool initialized() const { return initialized_; }
    static std::string EngineVersion() { return "7.2.1-standin"; }
    void Subscribe(std::function<void(const AdEvent&)> handler) { handlers_.push_back(std::move(handler)); }

    bool IsRewardedVideoAvailable() const { return rewardedReady_; }
    void LoadDemandOnlyRewardedVideo(const std::string& instanceId);
    void ShowRewardedVideo();
    bool IsInterstitialReady() const { return interstitialReady_; }
    void LoadInterstitial();
    void ShowInterstitial();
    void OnApplicationPause(bool paused) { paused_ = paused; }

    // The ad on screen.
    bool IsShowing() const { return showing_ != Showing::None; }
    double SecondsLeft() const { return secondsLeft_; }
    // The close button: ends the ad now (a rewarded video closed before its end earns nothing).
    void Close();

    // The overlay's root object, while an ad shows.
    static constexpr const char* kOverlayName = "AdOverlay";

private:
    enum class Showing { None, Rewarded, Interstitial };
    struct Load {
        bool rewarded;
        std::string instanceId;
        double doneAt;
    };

    void Require(const char* operation) const;
    void Emit(AdEvent event);
    void Frame();
    void Finish(bool watched);
    void BuildOverlay();
    void UpdateOverlay();
    bool Fills();

    World& world_;
    AdServiceSettings settings_;
    bool initialized_ = false;
    bool paused_ = false;
    bool rewardedReady_ = false;
    bool interstitialReady_ = false;
    std::vector<Load> loads_;
    std::vector<AdEvent> pending_;
    std::vector<std::function<void(const AdEvent&)>> handlers_;
    Showing showing_ = Showing::None;
    double secondsLeft_ = 0;
    Ref<GameObject> overlay_;
    Ref<Text> countdown_;
    std::mt19937 random_{20240601u};
    int hook_ = 0;
};
