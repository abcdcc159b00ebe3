#include "hud/fly_box_gift.h"

#include <algorithm>
#include <cmath>

#include "economy/culc_tools.h"
#include "economy/game_data_manager.h"
#include "economy/reward_screen.h"
#include "platform/object.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"
#include "sound/sound.h"
#include "table/stage_manager.h"
#include "view/card_item.h"
#include "view/stage_view_helper.h"

void FlyBoxGift::OnEnable() {
    constexpr float kPi = 3.14159265f;
    const float angle = CulcTools::RandomRange(0, 2 * kPi);
    velocity_ = Vector2{std::cos(angle), -std::sin(angle)} * _speed;
    MoveUnderTheCards();
    if (auto* rt = EnsureRectTransform(gameObject())) {
        // From the middle, or the free felt nearest it; none left: no gift this time.
        rt->SetAnchoredPosition({0, 0});
        const std::vector<Rect> cards = TableCards();
        Vector2 start;
        if (!NearestFree({0, 0}, cards, start)) {
            gameObject()->SetActive(false);
            return;
        }
        rt->SetAnchoredPosition(start);
    }
    lifeRoutine_ = StartCoroutine(HideLater());
}

void FlyBoxGift::MoveUnderTheCards() {
    GameObject* area = gameObject()->parent();
    GameObject* cards = GameObject::Find("Canvas Cards");
    if (!area || !cards || area->parent() == cards) return;
    area->SetParent(cards, false);
    // Over the felt (and the deal label), under every pile and card.
    GameObject* stacks = cards->FindChild("Stacks");
    area->SetSiblingIndex(stacks ? stacks->GetSiblingIndex() : 1);
}

Rect FlyBoxGift::WorldBox() const {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    return rt ? rt->WorldRect() : Rect{};
}

std::vector<Rect> FlyBoxGift::TableCards() {
    std::vector<Rect> out;
    SolitaireStageViewHelperClass* helper = SolitaireStageViewHelperClass::Instance();
    if (!helper) return out;
    for (const auto& [id, card] : helper->cardsOnStage) {
        if (!card || !card->gameObject()->activeInHierarchy()) continue;
        if (auto* rt = dynamic_cast<RectTransform*>(card->transform())) out.push_back(rt->WorldRect());
    }
    return out;
}

bool FlyBoxGift::FreeAt(Vector2 p, const std::vector<Rect>& cards) const {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    auto* parentRect = rt ? dynamic_cast<RectTransform*>(rt->parent()) : nullptr;
    if (!rt || !parentRect) return true;
    // The box where it is, moved by the step in world units.
    const float local = parentRect->rect().width;
    const float k = local > 0 ? parentRect->WorldRect().width / local : 1.f;
    const Vector2 shift = (p - rt->anchoredPosition()) * k;
    const Rect now = rt->WorldRect();
    const Rect box{now.x + shift.x - kClearance, now.y + shift.y - kClearance, now.width + 2 * kClearance,
                   now.height + 2 * kClearance};
    for (const Rect& c : cards)
        if (box.Overlaps(c)) return false;
    return true;
}

bool FlyBoxGift::NearestFree(Vector2 p, const std::vector<Rect>& cards, Vector2& out) const {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    auto* parentRect = rt ? dynamic_cast<RectTransform*>(rt->parent()) : nullptr;
    if (!parentRect) return false;
    if (FreeAt(p, cards)) {
        out = p;
        return true;
    }
    const Rect area = parentRect->rect();
    Vector2 half = (area.size() - rt->size()) * 0.5f;
    half = {std::max(half.x, 0.0f), std::max(half.y, 0.0f)};
    // A grid over the area, the nearest free point first.
    constexpr float kStep = 30;
    bool found = false;
    float best = 0;
    for (float y = -half.y; y <= half.y + 0.01f; y += kStep)
        for (float x = -half.x; x <= half.x + 0.01f; x += kStep) {
            const Vector2 q{x, y};
            const float d = (q - p).Length();
            if (found && d >= best) continue;
            if (!FreeAt(q, cards)) continue;
            found = true;
            best = d;
            out = q;
        }
    return found;
}

void FlyBoxGift::OnDisable() {
    velocity_ = {};
}

Routine FlyBoxGift::HideLater() {
    co_await Wait(kLifeSeconds);
    gameObject()->SetActive(false);
}

void FlyBoxGift::Update() {
    if (GameObject* table = showsWith.get(); table && !table->activeInHierarchy()) {
        gameObject()->SetActive(false);
        return;
    }
    StepMotion(Time::deltaTime());
}

void FlyBoxGift::StepMotion(float dt) {
    auto* rt = EnsureRectTransform(gameObject());
    auto* parentRect = dynamic_cast<RectTransform*>(rt->parent());
    if (!parentRect) return;
    const Rect area = parentRect->rect();
    Vector2 half = (area.size() - rt->size()) * 0.5f;
    half = {std::max(half.x, 0.0f), std::max(half.y, 0.0f)};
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
    // Off the cards: turn back across whichever way leads onto one; if cards came onto the box
    // (a move, a dragged run), hop to the nearest free felt, or go.
    const std::vector<Rect> cards = TableCards();
    const Vector2 here = rt->anchoredPosition();
    if (!FreeAt(p, cards)) {
        const Vector2 bounceX{here.x, p.y}, bounceY{p.x, here.y};
        if (FreeAt(bounceX, cards)) {
            p = bounceX;
            velocity_.x = -velocity_.x;
        } else if (FreeAt(bounceY, cards)) {
            p = bounceY;
            velocity_.y = -velocity_.y;
        } else if (FreeAt(here, cards)) {
            p = here;
            velocity_ = velocity_ * -1.f;
        } else if (!NearestFree(here, cards, p)) {
            gameObject()->SetActive(false);
            return;
        }
    }
    rt->SetAnchoredPosition(p);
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
