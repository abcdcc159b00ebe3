#include "view/card_item.h"

#include "economy/culc_tools.h"
#include "economy/game_data_manager.h"
#include "economy/player_data.h"
#include "economy/reward_screen.h"
#include "frame/common.h"
#include "frame/gui_manager.h"
#include "platform/time.h"
#include "table/continue_match_link.h"
#include "table/manager_logic.h"
#include "table/stage_manager.h"
#include "view/card_move.h"
#include "view/card_shaker_anim.h"
#include "view/card_touch_handler.h"
#include "view/card_visuals.h"
#include "view/salute_animator.h"
#include "view/view_screen.h"
#include "view/view_settings.h"

// The two motion components are added when absent, but the children may be missing: a root from
// CreateRoot has no Face or Back, so users of these pointers check them for null.
void CardItem::Awake() {
    mMove = GetComponent<CardMove>();
    if (!mMove) mMove = gameObject()->AddComponent<CardMove>();
    mShaker = GetComponent<CardShakerAnim>();
    if (!mShaker) mShaker = gameObject()->AddComponent<CardShakerAnim>();
    mFace = gameObject()->FindChild("Face");
    mBack = gameObject()->FindChild("Back");
    if (GameObject* s = gameObject()->FindChild("Salute")) salute = s->GetComponent<SaluteAnimator>();
}

void CardItem::OnEnable() {
    OnSetCashType(StageManager::showMoney);
}

void CardItem::initCard(int id, bool isOpen, int suit, int rank) {
    mId = id;
    mSuit = suit;
    mRank = rank;
    if (isOpen) mCardType = eCardType::none;
    if (!mIsRoot) UpdateCardBack();
    openCard(isOpen);
    gameObject()->SetName("Card id: " + std::to_string(id));
    // Cards lie inside the scaled slot roots, so they keep scale 1 and take the roots' size.
    if (!mIsRoot) transform()->SetLocalScale({1, 1, 1});
}

void CardItem::SetFaceScale(float x) {
    for (GameObject* g : {mFace, mBack})
        if (g) g->transform()->SetLocalScale({x, 1, 1});
}

// Ends in a fully settled state, so a flip cut short leaves no narrowed side behind. A root shows
// neither side, whatever isOpen says.
void CardItem::openCard(bool isOpen) {
    ++turnSerial;
    turn = false;
    time = 1;
    SetFaceScale(1);
    mOpened = isOpen;
    if (mFace) mFace->SetActive(isOpen && !mIsRoot);
    if (mBack) mBack->SetActive(!isOpen && !mIsRoot);
}

void CardItem::openCardAnim(bool isOpen) {
    turn = true;
    turnOpen = isOpen;
    time = 1;
    // The flip is already under way here. These returns hold back just the reward: for an ordinary
    // card, while a saved match loads, during dealing, and for a red card while money is hidden.
    if (mCardType == eCardType::none || ContinueMatchLink::IsLoadingContinueMatchData()) return;
    if (StageManager::instance && StageManager::instance->isDealing) return;
    if (mCardType == eCardType::red && !StageManager::showMoney) return;
    RewardScreenLink::Get().ShowReward(SpecialCardReward(mCardType));
}

RewardRequest CardItem::SpecialCardReward(eCardType type) {
    RewardRequest r;
    r.hideOpener = true;  // the table's own rewards hide what lies below, as every table screen
    if (type == eCardType::red) {
        r.type = eShowRewardType::OnlyPlayAD;
        r.resource = ResourceType::MONEY;
        const PlayerData* p = GameDataManager::Instance().mPlayerData.get();
        r.amount = CulcTools::CulcCash(p ? p->mCash : 0.0f);
    } else {
        // r uniform in [0.5, 1.5] times the coin card's base amount, truncated.
        const float scale = 0.5f + float(Common::RandomBelow(1000001)) / 1000000.0f;
        r.type = eShowRewardType::GetAndADMultiple;
        r.resource = ResourceType::GOLD;
        r.amount = float(int(scale * float(Common::mOpenGoldCardGetGold)));
        r.adPlacement = "OpenSpecialCard";
    }
    return r;
}

void CardItem::Close() {
    GUIManager::Instance().PopUI();
}

void CardItem::Update() {
    if (!turn) return;
    // At the instant animation speed a turn ends on its first frame.
    const float pace = ViewSettings::AnimationTimeScale();
    time -= pace > 0 ? Time::deltaTime() * speed / pace : 3.f;
    if (time > 0) {
        SetFaceScale(time);
        return;
    }
    if (mOpened != turnOpen) {
        // openCard ends a flip; keep this one running through its second half.
        const float t = time;
        openCard(turnOpen);
        turn = true;
        time = t;
    }
    if (time < -1) {
        time = 1;
        turn = false;
        SetFaceScale(1);
        return;
    }
    SetFaceScale(-time);
}

bool CardItem::CoinCapReached() {
    // The player record holds the coins gained today.
    const PlayerData* player = GameDataManager::Instance().mPlayerData.get();
    return player && player->mGetGoldFromCurDay >= ManagerLogic::mGetMaxGoldFromCurDay;
}

void CardItem::SetSpecialCard(eCardType type_) {
    // A refused gold request leaves the current type and tint as they were.
    if (type_ == eCardType::gold && CoinCapReached()) return;
    mCardType = type_;
    OnSetCashType(StageManager::showMoney);
}

void CardItem::OnSetCashType(bool show_) {
    _isShowCash = show_;
    // A red card keeps its type while money is hidden and merely looks plain, so a later call with
    // show_ true can tint it again.
    if (mCardType == eCardType::gold)
        backTint = mGoldCardColor;
    else if (mCardType == eCardType::red && show_)
        backTint = mCashCardColor;
    else
        backTint = Color::White();
    ViewSettings::ApplyBack(*this);
}

void CardItem::Rest() {
    mCardType = eCardType::none;
    backTint = Color::White();
    ViewSettings::ApplyBack(*this);
}

void CardItem::UpdateCardBack() {
    backSprite = ViewSettings::CardBackSprite();
    ViewSettings::ApplyBack(*this);
}

void CardItem::SetAllowClick(bool allow) {
    mAllowClick = allow;
    CardVisuals::SetInput(*this, allow);
}

CardItem* CardItem::RootItem() {
    CardItem* c = this;
    while (c->parent) c = c->parent;
    return c;
}

CardItem* CardItem::TopItem() {
    CardItem* c = this;
    while (c->child) c = c->child;
    return c;
}

std::vector<CardItem*> CardItem::getChildCardsList() {
    std::vector<CardItem*> out;
    for (CardItem* c = child; c; c = c->child) out.push_back(c);
    return out;
}

bool CardItem::CanClick() {
    return RootItem()->Id() == WASTE_SLOT_ID && !child;
}

void CardItem::attachListener(ICardItemActions* listener) {
    auto* handler = GetComponent<CardTouchHandler>();
    if (!handler) handler = gameObject()->AddComponent<CardTouchHandler>();
    handler->targetCard = this;
    handler->view = listener;
}

void CardItem::showSalute() {
    if (salute) salute->Show(mSuit);
}

float CardItem::OffSetChildCard(int length, bool close) {
    const float ratio = ViewScreen::Ratio();
    const bool portrait = ViewScreen::IsPortrait();
    const int limit = ratio > 1.5f ? limitCardPortrait : limitCardLandSpace;
    const float base = close ? -40.f : -90.f;
    if ((length < limit && portrait) || length <= 10) return base;
    const float k = portrait ? (ratio > 1.5f ? 50.f : 13.f) : 9.f;
    // Long columns share a fixed length. In landscape k is 9, so with open cards 11 objects give 9
    // * -99 / 11 = -81 and 15 give -59.4. A step wider than the base is cut back to it: in tall
    // portrait 22 objects give -225, so -90 is used.
    const float offset = close ? k * -40.f / (2.f * float(length)) : k * -90.f * 1.1f / float(length);
    return std::abs(offset) > std::abs(base) ? base : offset;
}
