/*
 * Simulates rewarded videos and interstitials inside the game, from the load request to the close,
 * and reports the steps as queued events. Load requests put a due time in loads_, and the hook on
 * the world's Input phase drives the rest: Frame first hands out the events queued so far, then
 * settles the loads that are due, then counts down the ad on screen. Since Emit only queues,
 * subscribers hear of a change in a later Frame, not from inside the call that caused it. Init has
 * to come before a load or a show, and a filled load before a show can succeed.
 */
#include "platform/ads/ad_service.h"

#include <cmath>
#include <stdexcept>

#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world.h"

// The results are string literals, so a caller may keep the pointer. A value outside the
// enumerators falls past the switch and gives "?".
const char* AdEventName(AdEventType type) {
    switch (type) {
        case AdEventType::RewardedOpened:
            return "onRewardedVideoAdOpened";
        case AdEventType::RewardedStarted:
            return "onRewardedVideoAdStarted";
        case AdEventType::RewardedEnded:
            return "onRewardedVideoAdEnded";
        case AdEventType::RewardedRewarded:
            return "onRewardedVideoAdRewarded";
        case AdEventType::RewardedClosed:
            return "onRewardedVideoAdClosed";
        case AdEventType::RewardedShowFailed:
            return "onRewardedVideoAdShowFailed";
        case AdEventType::RewardedAvailabilityChanged:
            return "onRewardedVideoAvailabilityChanged";
        case AdEventType::RewardedClicked:
            return "onRewardedVideoAdClicked";
        case AdEventType::DemandOnlyLoaded:
            return "onRewardedVideoAdLoadedDemandOnly";
        case AdEventType::DemandOnlyLoadFailed:
            return "onRewardedVideoAdLoadFailedDemandOnly";
        case AdEventType::DemandOnlyShowFailed:
            return "onRewardedVideoAdShowFailedDemandOnly";
        case AdEventType::InterstitialReady:
            return "onInterstitialAdReady";
        case AdEventType::InterstitialLoadFailed:
            return "onInterstitialAdLoadFailed";
        case AdEventType::InterstitialOpened:
            return "onInterstitialAdOpened";
        case AdEventType::InterstitialShowSucceeded:
            return "onInterstitialAdShowSucceeded";
        case AdEventType::InterstitialShowFailed:
            return "onInterstitialAdShowFailed";
        case AdEventType::InterstitialClosed:
            return "onInterstitialAdClosed";
        case AdEventType::InterstitialClicked:
            return "onInterstitialAdClicked";
    }
    return "?";
}

namespace {
AdEvent Plain(AdEventType type) {
    AdEvent e;
    e.type = type;
    return e;
}
AdEvent Failure(AdEventType type, int code, std::string description, std::string instanceId = {}) {
    AdEvent e = Plain(type);
    e.errorCode = code;
    e.description = std::move(description);
    e.instanceId = std::move(instanceId);
    return e;
}
AdEvent Availability(bool available) {
    AdEvent e = Plain(AdEventType::RewardedAvailabilityChanged);
    e.available = available;
    return e;
}
AdEvent ForInstance(AdEventType type, std::string instanceId) {
    AdEvent e = Plain(type);
    e.instanceId = std::move(instanceId);
    return e;
}
}  // namespace

AdService::AdService(World& world) : world_(world) {
    // The hook captures this, so the destructor has to remove it; otherwise the world would go on
    // calling into a destroyed service.
    hook_ = world_.AddHook(FramePhase::Input, [this] { Frame(); });
}

AdService::~AdService() {
    world_.RemoveHook(hook_);
}

AdService& AdService::Current() {
    World* world = World::Current();
    if (!world) throw std::logic_error("no world for the ad service");
    return world->Service<AdService>();
}

// The key is neither read nor stored here. The call only sets the flag that Require checks.
void AdService::Init(const std::string&) {
    initialized_ = true;
}

void AdService::Require(const char* operation) const {
    if (!initialized_) throw std::logic_error(std::string("ad service: ") + operation + " before Init");
}

void AdService::Emit(AdEvent event) {
    pending_.push_back(std::move(event));
}

// Rates at or beyond the two ends are settled without drawing a number, so 1 cannot miss and 0
// cannot fill. With 0.3, a draw of 0.25 fills and one of 0.3 does not. The generator starts from a
// fixed seed, so a test's sequence of draws repeats from run to run of the same build.
bool AdService::Fills() {
    if (settings_.fillRate >= 1) return true;
    if (settings_.fillRate <= 0) return false;
    return std::uniform_real_distribution<double>(0, 1)(random_) < settings_.fillRate;
}

void AdService::LoadDemandOnlyRewardedVideo(const std::string& instanceId) {
    Require("load rewarded video");
    // The due time is fixed at the request, so a later Configure does not move it. The fill rate,
    // in contrast, is read only when the load comes due.
    loads_.push_back({true, instanceId, Time::realtimeSinceStartup() + settings_.loadSeconds});
}

void AdService::LoadInterstitial() {
    Require("load interstitial");
    loads_.push_back({false, "", Time::realtimeSinceStartup() + settings_.loadSeconds});
}

void AdService::ShowRewardedVideo() {
    Require("show rewarded video");
    // A refused show leaves the ready flag alone: asking for a second ad while one is on screen
    // does not use up the loaded video.
    if (!rewardedReady_ || IsShowing()) {
        Emit(Failure(AdEventType::RewardedShowFailed, kNoFillCode, "No ads to show"));
        return;
    }
    // One load pays for one show. The flag drops before anything is queued, and subscribers get
    // availability false ahead of opened and started.
    rewardedReady_ = false;
    Emit(Availability(false));
    showing_ = Showing::Rewarded;
    secondsLeft_ = settings_.videoSeconds;
    Emit(Plain(AdEventType::RewardedOpened));
    Emit(Plain(AdEventType::RewardedStarted));
    BuildOverlay();
}

void AdService::ShowInterstitial() {
    Require("show interstitial");
    if (!interstitialReady_ || IsShowing()) {
        Emit(Failure(AdEventType::InterstitialShowFailed, kNotReadyCode, "No interstitial ready"));
        return;
    }
    interstitialReady_ = false;
    showing_ = Showing::Interstitial;
    secondsLeft_ = settings_.videoSeconds;
    Emit(Plain(AdEventType::InterstitialOpened));
    Emit(Plain(AdEventType::InterstitialShowSucceeded));
    BuildOverlay();
}

void AdService::Close() {
    // With a 5 second video closed after 3 seconds, 2 are left, so it counts as unwatched and only
    // the closed event follows.
    if (IsShowing()) Finish(secondsLeft_ <= 0);
}

// Shared end of both kinds of ad, whether by countdown, close button or lost overlay. The events
// are only queued here, so by the time a handler hears of the close, showing_ is already None and
// the handler can show the next ad at once.
void AdService::Finish(bool watched) {
    if (showing_ == Showing::Rewarded) {
        if (watched) {
            Emit(Plain(AdEventType::RewardedEnded));
            AdEvent reward = Plain(AdEventType::RewardedRewarded);
            reward.rewardName = "Virtual Item";
            reward.rewardAmount = 1;
            Emit(reward);
        }
        Emit(Plain(AdEventType::RewardedClosed));
    } else if (showing_ == Showing::Interstitial) {
        Emit(Plain(AdEventType::InterstitialClosed));
    }
    showing_ = Showing::None;
    secondsLeft_ = 0;
    if (GameObject* o = overlay_.get()) Object::Destroy(o);
    overlay_ = {};
}

void AdService::Frame() {
    // Deliver first: what happened last frame reaches the game before anything new happens.
    auto events = std::move(pending_);
    // The queue is emptied before the handlers run. What a handler causes, such as a show it
    // starts, gathers in pending_ for the next frame and does not grow the list being walked.
    pending_.clear();
    for (const AdEvent& e : events)
        for (auto& handler : handlers_) handler(e);

    const double now = Time::realtimeSinceStartup();
    // The index moves on only past loads that are still waiting; after an erase the next load has
    // slid into the same place. With loads A, B, C and A due, erasing A puts B at index 0, which
    // is looked at next.
    for (size_t i = 0; i < loads_.size();) {
        if (loads_[i].doneAt > now) {
            ++i;
            continue;
        }
        // Copied out because the erase destroys the element, while the instance id is still needed
        // for the event.
        Load load = loads_[i];
        loads_.erase(loads_.begin() + long(i));
        const bool filled = Fills();
        if (load.rewarded) {
            if (filled) {
                // Availability is reported only when it changes. A second load that fills while a
                // video is already waiting gives its loaded event alone, and the two together
                // still allow just one show, as there is a single flag for all instances.
                const bool changed = !rewardedReady_;
                rewardedReady_ = true;
                Emit(ForInstance(AdEventType::DemandOnlyLoaded, load.instanceId));
                if (changed) Emit(Availability(true));
            } else {
                Emit(Failure(AdEventType::DemandOnlyLoadFailed, kNoFillCode, "No fill", load.instanceId));
            }
        } else if (filled) {
            interstitialReady_ = true;
            Emit(Plain(AdEventType::InterstitialReady));
        } else {
            Emit(Failure(AdEventType::InterstitialLoadFailed, kNoFillCode, "No fill"));
        }
    }

    // A pause stops the countdown and the check for a lost overlay, but not the delivery of events
    // or the loads above.
    if (IsShowing() && !paused_) {
        if (!overlay_) {
            // Something took the overlay down (a scene change): the ad is over, unwatched.
            Finish(false);
            return;
        }
        // Unscaled time keeps the ad running at its normal pace even when the game's own time is
        // slowed or stopped.
        secondsLeft_ -= Time::unscaledDeltaTime();
        if (secondsLeft_ <= 0) {
            secondsLeft_ = 0;
            Finish(true);
        } else {
            UpdateOverlay();
        }
    }
}

// Expects showing_ and secondsLeft_ to be set already: the texts depend on the kind of ad, and the
// closing UpdateOverlay writes the first countdown number.
void AdService::BuildOverlay() {
    Canvas* canvas = CreateCanvas(kOverlayName, "Top", 32000);
    GameObject* root = canvas->gameObject();
    // Keeps the overlay through an ordinary scene load. Should it vanish all the same, Frame
    // notices the empty reference and ends the ad.
    root->DontDestroyOnLoad();

    // The backdrop takes every touch, so nothing under the ad can be played.
    GameObject* shade = CreateUIObject("Shade", root);
    EnsureRectTransform(shade)->Stretch();
    shade->AddComponent<Image>()->SetColor(Color(0.04f, 0.05f, 0.08f, 1));

    auto label = [&](const char* name, Vector2 centre, Vector2 size, float fontSize, bool bold, Color color) {
        GameObject* go = CreateUIObjectAt(name, root, centre, size);
        auto* text = go->AddComponent<Text>();
        text->fontSize = fontSize;
        text->fontStyle = bold ? Text::FontStyle::Bold : Text::FontStyle::Normal;
        text->SetColor(color);
        text->alignment = TextAnchor::MiddleCenter;
        return text;
    };
    const bool rewarded = showing_ == Showing::Rewarded;
    label("Title", {540, 1250}, {1000, 120}, 84, true, Color::White())->SetText("Advertisement");
    label("Kind", {540, 1140}, {1000, 70}, 44, false, Color(0.75f, 0.8f, 0.9f, 1))
        ->SetText(rewarded ? "Rewarded video" : "Interstitial");
    // The only label kept, since its text changes while the ad runs; the others are written once.
    countdown_ = Ref<Text>(label("Countdown", {540, 920}, {600, 220}, 180, true, Color::FromRGB(0xF5C542)));
    label("Hint", {540, 720}, {960, 100}, 40, false, Color(0.85f, 0.87f, 0.92f, 1))
        ->SetText(rewarded ? "Watch to the end to earn your reward" : "The game goes on after the ad");

    GameObject* close = CreateUIObjectAt("Close", root, {985, 1825}, {130, 130});
    close->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0.18f));
    close->AddComponent<Button>()->onClick += [this] { Close(); };
    GameObject* cross = CreateUIObject("X", close);
    EnsureRectTransform(cross)->Stretch();
    auto* x = cross->AddComponent<Text>();
    x->fontSize = 72;
    x->fontStyle = Text::FontStyle::Bold;
    x->SetColor(Color::White());
    x->SetText("X");

    overlay_ = Ref<GameObject>(root);
    UpdateOverlay();
}

void AdService::UpdateOverlay() {
    // Rounded up, so 4.2 seconds left reads 5 and the last second reads 1 until the ad ends. The
    // reference may be empty once the overlay is gone, hence the test.
    if (Text* t = countdown_.get()) t->SetText(std::to_string(int(std::ceil(std::max(0.0, secondsLeft_)))));
}
