/*
 * Moves the gift box about inside its parent and turns a click into a reward offer. Enabling the
 * box centres it, gives it a push and starts the timer that will hide it; Update then moves it by
 * the frame time. A click and the timer both end by deactivating the box, which clears its speed.
 */
#include "hud/fly_box_gift.h"

#include <algorithm>
#include <cmath>

#include "economy/culc_tools.h"
#include "economy/game_data_manager.h"
#include "economy/reward_screen.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"
#include "sound/sound.h"
#include "table/stage_manager.h"

void FlyBoxGift::OnEnable() {
    constexpr float kPi = 3.14159265f;
    const float angle = CulcTools::RandomRange(0, 2 * kPi);
    // Cosine and sine give a unit vector, so the push has the same strength in each direction.
    velocity_ = Vector2{std::cos(angle), -std::sin(angle)} * _speed;
    if (auto* rt = EnsureRectTransform(gameObject())) rt->SetAnchoredPosition({0, 0});
    lifeRoutine_ = StartCoroutine(HideLater());
}

void FlyBoxGift::OnDisable() {
    velocity_ = {};
}

Routine FlyBoxGift::HideLater() {
    co_await Wait(kLifeSeconds);
    gameObject()->SetActive(false);
}

void FlyBoxGift::Update() {
    StepMotion(Time::deltaTime());
}

void FlyBoxGift::StepMotion(float dt) {
    auto* rt = EnsureRectTransform(gameObject());
    auto* parentRect = dynamic_cast<RectTransform*>(rt->parent());
    if (!parentRect) return;
    const Rect area = parentRect->rect();
    Vector2 half = (area.size() - rt->size()) * 0.5f;
    // A box larger than its parent would give a negative half, and std::clamp needs its low bound
    // not above the high one.
    half = {std::max(half.x, 0.0f), std::max(half.y, 0.0f)};
    // The position is measured from the centre: a parent 1000 wide and a box 200 wide allow -400
    // to 400.
    Vector2 p = rt->anchoredPosition() + velocity_ * dt;
    // Bounces: the box is held at the edge and its speed across that edge turns back.
    if (p.x > half.x || p.x < -half.x) {
        p.x = std::clamp(p.x, -half.x, half.x);
        velocity_.x = -velocity_.x;
    }
    if (p.y > half.y || p.y < -half.y) {
        p.y = std::clamp(p.y, -half.y, half.y);
        velocity_.y = -velocity_.y;
    }
    rt->SetAnchoredPosition(p);
    // The exponential makes the slowdown independent of the frame rate; 900 falls to about 798
    // after one second.
    velocity_ = velocity_ * std::exp(-kDamping * dt);
}

RewardRequest FlyBoxGift::MakeOffer() {
    RewardRequest offer;
    PlayerData* p = GameDataManager::Instance().mPlayerData.get();
    // The draw comes last, so it is made only when money is shown and a player exists.
    if (StageManager::showMoney && p && CulcTools::RandomRange(0, 1) < 0.5f) {
        offer.type = eShowRewardType::OnlyPlayAD;
        offer.resource = ResourceType::MONEY;
        offer.amount = CulcTools::CulcCash(p->mCash);
    } else {
        offer.type = eShowRewardType::GetAndADMultiple;
        offer.resource = ResourceType::GOLD;
        // The cast drops the fraction: a draw of 1.25 gives 62.5 and so 62 coins.
        offer.amount = float(int(CulcTools::RandomRange(0.5f, 1.5f) * float(kGoldBase)));
    }
    offer.costType = ResourceType::None;
    offer.adPlacement = "FlyGift";
    offer.title = "Special Gift";
    offer.hideOpener = true;
    return offer;
}

void FlyBoxGift::OnBtnTrigger() {
    if (Sound* sound = Sound::Instance()) sound->Play("Up");
    const RewardRequest offer = MakeOffer();
    // Without this, the old timer could hide a box that is shown again before its 20 seconds are
    // up.
    StopCoroutine(lifeRoutine_);
    gameObject()->SetActive(false);
    RewardScreenLink::Get().ShowReward(offer);
}
