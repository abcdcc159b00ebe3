#pragma once
// The rewards at the table: the bar of today's wins with its four gift boxes, the offline gift,
// the countdown to the next-login gift, the gift box that flies in every half minute, the reward
// icons flying into their counters, the first-cash guide and the score pop-ups. The reward screen
// pays them out.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/reward_request.h"
#include "frame/event_dispatcher.h"
#include "platform/math.h"
#include "platform/routine.h"

class AddScoreAni;
class GameObject;
class HUDController;
class HudStatusBars;
class Image;
class SliderExpand;
class Text;

class HudRewards {
public:
    static constexpr double kFlyGiftDelay = 30;     // seconds on the table before the flying gift
    static constexpr int kFlyGiftDailyCap = 10000;  // coins a day, from which no gift flies
    static constexpr double kCashGuideSeconds = 8;  // the first-cash guide, then it goes
    static constexpr int64_t kNextLoginWaitMs = 24LL * 3600 * 1000;
    static constexpr int kDailyBoxes[4] = {3, 5, 7, 10};  // the wins that open each box

    // `hud` runs the timers and hosts the flights; `counters` are refreshed when a reward lands.
    HudRewards(HUDController& hud, HudStatusBars& counters) : hud_(hud), counters_(counters) {}

    // ---- The daily boxes
    void UpdateDialyProgress(int winCount, bool showUI);
    void UpdateDailyBox();
    void OnDialyBoxTrigger(int boxIndex);  // the box's win count
    void resetDailyBoxes();

    // ---- The offline gift
    void CheckOffLineGift();
    int CulcOffLineGiftGold();

    // ---- The next-login gift
    void UpdateNextLoginGiftTime();
    void OnNextLoginGiftPressed();
    // The gift's button shows while money is shown and the gift is not taken yet.
    void ShowNextLoginGift();
    void HideNextLoginGift();
    void listenCountdown(bool on);

    // ---- The flying gift
    void ShowFlyGift();
    void HideFlyGift();
    void RestFlyGift();
    bool FlyGiftShown() const;
    bool FlyGiftTimerRunning() const { return flyGiftRunning_; }

    // Flies `count` copies of `icon` from `startPoint` to `endPoint` (none: just refreshes the
    // counters) under `parent`; the first to land refreshes the counters and pulses the target.
    void ImageFly(GameObject* startPoint, const std::string& icon, GameObject* endPoint, GameObject* parent,
                  float duration, float scale, int status, int count);

    // ---- The first-cash guide and the score pop-ups
    void PlayCashGuild();
    void CloseGuild();
    void ShowAddScoreAni(int whereID, int value);

    // The last reward asked of the reward screen (a box, the offline or flying gift).
    const std::optional<RewardRequest>& LastRewardRequest() const { return lastReward_; }

    // ---- References set by the layout
    SliderExpand* _dialyJobSlider = nullptr;
    std::vector<Image*> _dialyJobImageGroup, _dialyJobImageGroup2;
    std::vector<GameObject*> _dialyJobEffectGroup, _dialyJobEffectGroup2;  // glows; entries may be null
    GameObject* nextLoginGiftButton = nullptr;
    Text* _nextLoginGfitTime = nullptr;  // the countdown on the next-login-gift button
    GameObject* _flyGiftAni = nullptr;
    GameObject* _firstGetCashAni = nullptr;
    std::vector<AddScoreAni*> _addScoreAni;
    int64_t tempTargetSpan = 0;  // seconds to the next-login gift, as last shown
    int64_t tempLong = 0;        // milliseconds away, as last computed

private:
    bool requestReward(RewardRequest request, bool isPop, bool isHide);
    void openBoxReward(int winCount, bool save);
    void startFlyGiftTimer();
    void stopFlyGiftTimer();
    Routine FlyGiftTimer();
    Routine CloseGuildLater();
    void pulse(GameObject* counter);

    HUDController& hud_;
    HudStatusBars& counters_;
    bool flyGiftRunning_ = false;
    RoutineHandle flyGiftRoutine_;
    RoutineHandle guideRoutine_;
    std::optional<RewardRequest> lastReward_;
    std::vector<int> boxesAsked_;  // boxes whose reward screen is up: a second press asks nothing
    bool countdownListening_ = false;
    eventHandlerObj countdownHandler_;
};

// Where the rewards' objects go in the HUD's layout.
struct HudRewardParents {
    GameObject* root = nullptr;       // the HUD's root, over everything else
    GameObject* tableBar = nullptr;   // the card table's status bar
    GameObject* walletBar = nullptr;  // the coins, money and pieces
    GameObject* pokerRoot = nullptr;  // the card table's part
    Vector2 moneyCentre;              // the money counter, in the top band's 1080 x 170
};
// Builds the daily bar, the next-login gift, the flying gift, the first-cash guide and the score
// pop-up into the HUD's layout.
void BuildHudRewards(HudRewards& rewards, const HudRewardParents& at);
