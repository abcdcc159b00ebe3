#include "hud/hud_rewards.h"

#include <algorithm>
#include <cstdio>

#include "economy/culc_tools.h"
#include "economy/game_data.h"
#include "economy/game_data_manager.h"
#include "economy/reward_screen.h"
#include "economy/task_data_manager.h"
#include "economy/tip_panel.h"
#include "frame/time_manager.h"
#include "hud/add_score_ani.h"
#include "hud/hud_controller.h"
#include "hud/hud_links.h"
#include "hud/hud_status_bars.h"
#include "hud/slider_expand.h"
#include "platform/log.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "table/manager_logic.h"
#include "table/stage_manager.h"

namespace {
constexpr const char* kSecondEvent = "1TimeManager";
constexpr Color kClaimedBox{0.45f, 0.45f, 0.45f, 1};

PlayerData* player() {
    // The pointer is borrowed from the manager and can be null. Callbacks that run later fetch it
    // again instead of holding on to it.
    return GameDataManager::Instance().mPlayerData.get();
}

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The box position of a win count (0 .. 3), or -1 for a count that opens no box.
int boxPosition(int winCount) {
    for (int i = 0; i < 4; ++i)
        if (HudRewards::kDailyBoxes[i] == winCount) return i;
    return -1;
}

void setActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// An index of -1 or one past the end gives null, so a glow or picture group may be shorter than
// the four boxes, or empty.
template <class T>
T* at(const std::vector<T*>& list, int i) {
    return i >= 0 && size_t(i) < list.size() ? list[size_t(i)] : nullptr;
}

void openGiftScreen() {
    HudOpenScreen("OnlineTaskScreen", false, false);
}
}  // namespace

bool HudRewards::requestReward(RewardRequest request, bool /*isPop*/, bool isHide) {
    lastReward_ = request;
    request.hideOpener = request.hideOpener || isHide;
    return RewardScreenLink::Get().ShowReward(request);
}

// ---------------------------------------------------------------------------------------------
// The daily boxes

void HudRewards::UpdateDialyProgress(int winCount, bool showUI) {
    if (_dialyJobSlider) _dialyJobSlider->SetValue(float(winCount));
    static constexpr int kGlowAbove[4] = {2, 4, 6, 9};
    for (int i = 0; i < 4; ++i)
        if (winCount > kGlowAbove[i]) setActive(at(_dialyJobEffectGroup, i), true);
    PlayerData* p = player();
    if (showUI && p && boxPosition(winCount) >= 0 && !contains(p->mDialyBox, winCount) && _dialyJobSlider &&
        std::count(_dialyJobSlider->mValueGroup.begin(), _dialyJobSlider->mValueGroup.end(), float(winCount)))
        openBoxReward(winCount, true);
    UpdateDailyBox();
}

void HudRewards::openBoxReward(int winCount, bool save) {
    PlayerData* p = player();
    if (!p || contains(boxesAsked_, winCount)) return;
    RewardRequest r;
    if (winCount == 3 || winCount == 7) {
        r.type = eShowRewardType::GetAndADMultiple;
        r.resource = ResourceType::GOLD;
        r.amount = 300;
    } else {
        r.type = eShowRewardType::OnlyPlayAD;
        r.resource = ResourceType::MONEY;
        r.amount = CulcTools::CulcCash(p->mCash);
    }
    r.costType = ResourceType::GOLD;  // free: a cost of 0 coins
    r.adPlacement = "WinningTimeBonus";
    // The box is claimed when its coins are taken as well as after a video, so it cannot be
    // opened again for another 300 coins.
    r.refresh = true;
    Ref<HUDController> alive(&hud_);  // the HUD holds this part
    HudRewards* self = this;
    r.onFinish = [alive, self, winCount, save] {
        if (StageManager* sm = StageManager::Instance())
            sm->GetManagerLogic().AddDailyBox(winCount);
        else if (PlayerData* d = player(); d && !contains(d->mDialyBox, winCount))
            d->mDialyBox.push_back(winCount);
        if (alive) self->UpdateDailyBox();
        if (save) GameDataManager::Instance().Save();
    };
    auto forget = [alive, self, winCount] {
        if (!alive) return;
        auto& asked = self->boxesAsked_;
        asked.erase(std::remove(asked.begin(), asked.end(), winCount), asked.end());
    };
    boxesAsked_.push_back(winCount);  // before the screen opens: the box is under way
    r.onClosed = forget;
    if (!requestReward(std::move(r), true, true)) forget();
}

void HudRewards::UpdateDailyBox() {
    PlayerData* p = player();
    if (!p) return;
    for (int claimed : p->mDialyBox) {
        const int i = boxPosition(claimed);
        if (i < 0) continue;
        for (Image* image : {at(_dialyJobImageGroup, i), at(_dialyJobImageGroup2, i)})
            if (image) image->SetColor(kClaimedBox);
        setActive(at(_dialyJobEffectGroup, i), false);
        setActive(at(_dialyJobEffectGroup2, i), false);
    }
}

void HudRewards::resetDailyBoxes() {
    for (const auto* images : {&_dialyJobImageGroup, &_dialyJobImageGroup2})
        for (Image* image : *images)
            if (image) image->SetColor(Color::White());
    for (const auto* glows : {&_dialyJobEffectGroup, &_dialyJobEffectGroup2})
        for (GameObject* glow : *glows) setActive(glow, false);
}

void HudRewards::OnDialyBoxTrigger(int boxIndex) {
    PlayerData* p = player();
    if (!p) return;
    if (p->mDialyProgress >= boxIndex && !contains(p->mDialyBox, boxIndex)) {
        if (boxPosition(boxIndex) >= 0) openBoxReward(boxIndex, false);
        return;
    }
    // A box claimed says so; one not reached yet says how far it is.
    const int missing = boxIndex - p->mDialyProgress;
    std::string text = GameData::HUD_DIALYTIP;
    if (missing == 1) {
        text = GameData::HUD_DIALYTIP_WIN;
    } else if (missing > 1) {
        text = GameData::HUD_DIALYTIP_WINS;
        text.replace(text.find("{0}"), 3, std::to_string(missing));
    }
    if (TipPanel* tip = TipPanel::Instance()) tip->ButtonOpen({text});
}

// ---------------------------------------------------------------------------------------------
// The offline gift

int HudRewards::CulcOffLineGiftGold() {
    PlayerData* p = player();
    if (!p || p->mOffLineTime == 0) return 0;
    tempLong = TimeManager::GetTimeStamp() - p->mOffLineTime;
    // A clock set back gives nothing rather than a negative gift.
    if (tempLong < 60 * 1000) return 0;
    const int64_t minutes = tempLong / (60 * 1000);
    return int(std::min<int64_t>(minutes * 5, 1000));
}

void HudRewards::CheckOffLineGift() {
    PlayerData* p = player();
    if (!p) return;
    const int gift = CulcOffLineGiftGold();
    if (gift > 0) {
        RewardRequest r;
        r.type = eShowRewardType::GetAndADMultiple;
        r.resource = ResourceType::GOLD;
        r.amount = float(gift);
        r.costType = ResourceType::None;
        r.adPlacement = "GetOffLineGift";
        r.title = "Offline";
        r.topLayer = true;
        r.refresh = true;  // the gift screen follows the take as well as the video
        r.onFinish = [] {
            PlayerData* d = player();
            if (!d || d->mShowOnlieScreen) return;
            d->mShowOnlieScreen = true;
            openGiftScreen();
        };
        requestReward(std::move(r), false, false);
        return;
    }
    if (p->mShowOnlieScreen) return;
    auto& tasks = TaskDataManager::Instance();
    const int collected = int(tasks.GetLoginGiftInfo().mGetedReward.size());
    if (collected >= tasks.GetLoginPrograss() + 1) return;  // nothing left to collect today
    p->mShowOnlieScreen = true;
    openGiftScreen();
}

// ---------------------------------------------------------------------------------------------
// The next-login gift's countdown

void HudRewards::UpdateNextLoginGiftTime() {
    PlayerData* p = player();
    if (!p || !_nextLoginGfitTime) return;
    const int64_t leftMs = p->creatTime + kNextLoginWaitMs - TimeManager::GetTimeStamp();
    if (leftMs <= 0) {
        _nextLoginGfitTime->gameObject()->SetActive(false);
        listenCountdown(false);
        return;
    }
    tempTargetSpan = (leftMs + 999) / 1000;  // a part of a second still shows as a second
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", (long long)(tempTargetSpan / 3600),
                  (long long)(tempTargetSpan / 60 % 60), (long long)(tempTargetSpan % 60));
    _nextLoginGfitTime->gameObject()->SetActive(true);
    _nextLoginGfitTime->SetText(buf);
}

void HudRewards::OnNextLoginGiftPressed() {
    HudClickSound();
    HudOpenScreen("NextLoginGiftScreen", true, true);
}

void HudRewards::ShowNextLoginGift() {
    PlayerData* p = player();
    setActive(nextLoginGiftButton, StageManager::showMoney && p && !p->mGetNextLoginGift);
}

void HudRewards::HideNextLoginGift() {
    setActive(nextLoginGiftButton, false);
}

void HudRewards::listenCountdown(bool on) {
    if (on == countdownListening_) return;
    EventDispatcher events;
    if (on) {
        Ref<HUDController> alive(&hud_);
        HudRewards* self = this;
        countdownHandler_ = eventHandlerObj([alive, self](const EventArgs&) {
            if (alive) self->UpdateNextLoginGiftTime();
        });
        events.AddEvent(kSecondEvent, countdownHandler_, true);
    } else {
        events.RemoveEvent(kSecondEvent, countdownHandler_);
    }
    countdownListening_ = on;
}

// ---------------------------------------------------------------------------------------------
// The flying gift

void HudRewards::ShowFlyGift() {
    PlayerData* p = player();
    if (!p || p->mGetGoldFromCurDay >= kFlyGiftDailyCap) return;
    // Off and on again: the box starts over from the middle with a new push.
    setActive(_flyGiftAni, false);
    setActive(_flyGiftAni, true);
    if (_flyGiftAni) _flyGiftAni->SetAsLastSibling();
}

void HudRewards::HideFlyGift() {
    setActive(_flyGiftAni, false);
    stopFlyGiftTimer();
}

void HudRewards::RestFlyGift() {
    setActive(_flyGiftAni, false);
    startFlyGiftTimer();
}

void HudRewards::startFlyGiftTimer() {
    stopFlyGiftTimer();
    flyGiftRunning_ = true;
    flyGiftRoutine_ = hud_.StartCoroutine(FlyGiftTimer());
}

void HudRewards::stopFlyGiftTimer() {
    hud_.StopCoroutine(flyGiftRoutine_);
    flyGiftRunning_ = false;
}

Routine HudRewards::FlyGiftTimer() {
    // Every half minute while today's coins stay under the cap; from then on until a new game or
    // the table's tab starts the timer again.
    for (;;) {
        co_await Wait(kFlyGiftDelay);
        PlayerData* p = player();
        if (!p || p->mGetGoldFromCurDay >= kFlyGiftDailyCap) break;
        ShowFlyGift();
    }
    flyGiftRunning_ = false;
}

bool HudRewards::FlyGiftShown() const {
    return _flyGiftAni && _flyGiftAni->activeInHierarchy();
}

// ---------------------------------------------------------------------------------------------
// The reward flight

void HudRewards::pulse(GameObject* counter) {
    if (!counter) return;
    Transform* t = counter->transform();
    DOKill(t);
    t->SetLocalScale({1, 1, 1});
    DOScale(t, 1.2f, 0.12f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::OutQuad);
}

void HudRewards::ImageFly(GameObject* startPoint, const std::string& icon, GameObject* endPoint,
                          GameObject* parent, float /*duration*/, float scale, int /*status*/, int count) {
    if (!endPoint) {
        counters_.UpdateBarValue(ResourceType::None);
        return;
    }
    if (!parent) parent = hud_.gameObject();
    const Vector3 start = startPoint ? startPoint->transform()->position() : Vector3{540, 960, 0};
    auto landed = std::make_shared<bool>(false);
    Ref<HUDController> alive(&hud_);
    HudRewards* self = this;
    Ref<GameObject> target(endPoint);
    for (int i = 0; i < count; ++i) {
        GameObject* go = CreateUIObjectAt("imageAni", parent, {0, 0}, {96, 96});
        auto* image = go->AddComponent<Image>();
        image->SetSprite(icon);
        image->raycastTarget = false;
        go->transform()->SetLocalScale({scale, scale, scale});
        const Vector3 from{start.x + CulcTools::RandomRange(-100, 100),
                           start.y + CulcTools::RandomRange(-100, 100), start.z};
        go->transform()->SetPosition(from);
        // On a curve: the icon swings out sideways, then homes in on its counter.
        const Vector3 to = endPoint->transform()->position();
        const Vector3 bend{(from.x + to.x) / 2 + CulcTools::RandomRange(-220, 220),
                           std::max(from.y, to.y) + 120, from.z};
        const float seconds = CulcTools::RandomRange(0.45f, 0.75f);
        Transform* t = go->transform();
        DOValue(
            0.0f, 1.0f, seconds,
            [t, from, bend, target](float k) {
                const Vector3 end = target ? target->transform()->position() : from;
                const float a = (1 - k) * (1 - k), b = 2 * (1 - k) * k, c = k * k;
                t->SetPosition(from * a + bend * b + end * c);
            },
            go)
            .SetEase(Ease::InQuad)
            .OnComplete([go, landed, alive, self, target] {
                Object::Destroy(go);
                if (*landed) return;
                *landed = true;
                if (!alive) return;
                self->counters_.UpdateBarValue(ResourceType::None);
                if (target) self->pulse(target.get());
            });
    }
}

// ---------------------------------------------------------------------------------------------
// The first-cash guide and the score pop-ups

void HudRewards::PlayCashGuild() {
    PlayerData* p = player();
    if (!_firstGetCashAni || !p || p->mIsFirstCashGeted) return;
    _firstGetCashAni->SetActive(true);
    p->mIsFirstCashGeted = true;
    hud_.StopCoroutine(guideRoutine_);
    guideRoutine_ = hud_.StartCoroutine(CloseGuildLater());
}

Routine HudRewards::CloseGuildLater() {
    co_await Wait(kCashGuideSeconds);
    CloseGuild();
}

void HudRewards::CloseGuild() {
    Log::Info("PlayCashGuild----5");
    setActive(_firstGetCashAni, false);
}

void HudRewards::ShowAddScoreAni(int whereID, int value) {
    for (AddScoreAni* ani : _addScoreAni) {
        if (!ani) continue;
        ani->gameObject()->SetActive(false);
        ani->InitData(value, whereID);
        ani->gameObject()->SetActive(true);
    }
}
