#include "screens/tasks/online_task_screen.h"

#include "economy/game_data.h"
#include "economy/game_data_manager.h"
#include "economy/reward_screen.h"
#include "economy/tip_panel.h"
#include "frame/common.h"
#include "frame/gui_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "screens/tasks/screen_kit.h"

using namespace screenkit;

namespace {

constexpr const char* kSecondEvent = "1TimeManager";
constexpr float kPanelW = 1000, kPanelH = 1500, kTitleH = 140;

// Without a tip panel the text is dropped silently.
void showTip(const std::string& text) {
    if (TipPanel* tip = TipPanel::Instance()) tip->ButtonOpen({text});
}

// Missing player data counts as no time played, so the screen can still be drawn.
int64_t secondsToday() {
    auto& data = GameDataManager::Instance();
    return data.mPlayerData ? data.mPlayerData->mOnlineTimeCurDay : 0;
}

// Progress is the index of the last gift reached, not a count: with progress 2, gifts 0 to 2 are
// reached and gift 3 is not. Progress -1 leaves every gift out of reach. The reach test comes
// first, so a claimed flag on a gift beyond the progress has no effect.
eTaskState giftState(int index, int progress, bool claimed) {
    if (index > progress) return eTaskState::cantGet;
    return claimed ? eTaskState::getOver : eTaskState::canGet;
}

// One gift tile: a day or time caption, the coin icon and count, and the three looks.
OnlineTaskItem* giftTile(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size,
                         const std::string& caption, int coins) {
    GameObject* go = Box(name, parent, centre, size);
    // Fully transparent: it gives the button's own object an image to be pressed on, since the
    // panels, icons and labels of the looks laid over it turn their raycastTarget off.
    Fill(go, Color(1, 1, 1, 0));
    auto* item = go->AddComponent<OnlineTaskItem>();
    item->mRewardCount = coins;
    item->mBtn = go->AddComponent<Button>();
    // Builds one complete face of the tile, with its own caption, icon and count. All the faces
    // fill the same place, and SetState chooses between them by switching whole objects, so a
    // change to the caption or count has to be made in each face.
    auto look = [&](const char* lookName, Color tone, Color ink) {
        GameObject* l = Box(lookName, go, {size.x / 2, size.y / 2}, size);
        Fill(l, tone, "Sprites/panel")->raycastTarget = false;
        Label("Caption", l, {size.x / 2, size.y - 34}, {size.x, 50}, caption, 30, true, ink)->raycastTarget =
            false;
        GameObject* icon = Box("Coin", l, {size.x / 2, size.y / 2 + 2}, {76, 76});
        auto* img = icon->AddComponent<Image>();
        img->SetSprite("Sprites/icon_coin_1");
        img->raycastTarget = false;
        Label("Count", l, {size.x / 2, 34}, {size.x, 50}, std::to_string(coins), 34, true, ink)
            ->raycastTarget = false;
        return l;
    };
    item->mCantGetRoot = look("CantGet", Color::FromRGB(0xE6E2D8), Color::FromRGB(kMuted));
    item->mCanGetRoot = look("CanGet", Color::FromRGB(0xFFF3C4), Color::FromRGB(kInk));
    item->mGetedRoot = look("Geted", Color::FromRGB(0xD8EFD9), Color::FromRGB(kMoneyGreen));
    GameObject* tick = Box("Check", item->mGetedRoot, {size.x - 30, 30}, {48, 48});
    auto* tickImg = Fill(tick, Color::FromRGB(kMoneyGreen), "Sprites/circle");
    tickImg->type = Image::Type::Simple;
    tickImg->raycastTarget = false;
    GameObject* mark = Box("Icon", tick, {24, 24}, {36, 36});
    mark->AddComponent<Image>()->SetSprite("Sprites/icon_check");
    mark->GetComponent<Image>()->raycastTarget = false;
    // The ready gift glows with a gold rim.
    item->mEffect = Box("Effect", go, {size.x / 2, size.y / 2}, {size.x + 14, size.y + 14});
    // The rim is 14 larger than the tile, so 7 shows on each side. As first sibling it is drawn
    // behind the faces; in front, it would tint them.
    Fill(item->mEffect, Color::FromRGB(kGold, 0.55f), "Sprites/panel")->raycastTarget = false;
    item->mEffect->SetAsFirstSibling();
    GameObject* dot = RedDot(go);
    // Under the ready face the dot needs no switching of its own: it stays active and appears and
    // disappears with mCanGetRoot.
    dot->SetParent(item->mCanGetRoot, false);
    dot->SetActive(true);
    // Only possible now that the button and the faces exist, because SetState uses mBtn,
    // mGetedRoot and mCanGetRoot without a null test.
    item->SetState(eTaskState::cantGet);
    return item;
}

}  // namespace

// ---- OnlineTaskItem

void OnlineTaskItem::SetState(eTaskState state) {
    // Everything is switched off first and each case turns on just what it needs, so the result
    // does not depend on the state before. mCantGetRoot and mEffect are optional and may be null.
    mState = state;
    mGetedRoot->SetActive(false);
    mCanGetRoot->SetActive(false);
    if (mCantGetRoot) mCantGetRoot->SetActive(false);
    if (mEffect) mEffect->SetActive(false);
    // A tile out of reach stays pressable, because the press handlers answer it with a tip; only a
    // claimed tile is disabled below.
    mBtn->SetInteractable(true);
    switch (state) {
        case eTaskState::cantGet:
            if (mCantGetRoot) mCantGetRoot->SetActive(true);
            break;
        case eTaskState::getOver:
            mGetedRoot->SetActive(true);
            mBtn->SetInteractable(false);
            break;
        case eTaskState::canGet:
            // The ready look lies over the not-reached one.
            if (mCantGetRoot) mCantGetRoot->SetActive(true);
            mCanGetRoot->SetActive(true);
            if (mEffect) mEffect->SetActive(true);
            break;
    }
}

// ---- the screen

GameObject* OnlineTaskScreen::BuildLayout(GameObject* parent) {
    const auto w = TitledScreen<OnlineTaskScreen>("OnlineTaskScreen", parent,
                                                  {.size = {kPanelW, kPanelH}, .title = "DAILY GIFTS"},
                                                  &OnlineTaskScreen::OnCloseBtnTrigger);
    auto* s = w.screen;
    GameObject* panel = w.panel;

    // Login gifts: four on the first row, three on the second.
    float top = kPanelH - kTitleH;
    Label("LoginTitle", panel, {kPanelW / 2, top - 60}, {kPanelW - 80, 70}, "LOGIN GIFTS", 44, true,
          Color::FromRGB(kTitleBlue));
    Label("LoginHint", panel, {kPanelW / 2, top - 112}, {kPanelW - 80, 50},
          "Come back every day for a bigger gift", 30, false, Color::FromRGB(kMuted));
    const Vector2 tile{210, 230};
    for (int i = 0; i < 7; ++i) {
        int row = i < 4 ? 0 : 1;
        int col = i < 4 ? i : i - 4;
        float rowWidth = row == 0 ? 4 * 230.0f : 3 * 230.0f;
        float x = (kPanelW - rowWidth) / 2 + 115 + float(col) * 230;
        float y = top - 270 - float(row) * 250;
        OnlineTaskItem* item =
            giftTile(panel, "Login " + std::to_string(i), {x, y}, tile, "DAY " + std::to_string(i + 1),
                     TaskDataManager::_loginGiftReward[size_t(i)]);
        item->mBtn->onClick.AddListener([s, i] { s->OnLoginGiftTrigger(i); });
        s->_loginGiftItemGoup[size_t(i)] = item;
    }

    // Online gifts over today's play time.
    float onlineTop = top - 680;
    Label("OnlineTitle", panel, {kPanelW / 2, onlineTop - 20}, {kPanelW - 80, 70}, "PLAY TIME GIFTS", 44,
          true, Color::FromRGB(kTitleBlue));
    for (int i = 0; i < 4; ++i) {
        float x = (kPanelW - 4 * 230.0f) / 2 + 115 + float(i) * 230;
        int minutes = TaskDataManager::_onlineGiftTarget[size_t(i)];
        OnlineTaskItem* item =
            giftTile(panel, "Online " + std::to_string(i), {x, onlineTop - 200}, tile,
                     std::to_string(minutes) + " MIN", TaskDataManager::_onlineGiftReward[size_t(i)]);
        item->mBtn->onClick.AddListener([s, i] { s->OnOnlineGiftTrigger(i); });
        s->_onlineGiftItemGroup[size_t(i)] = item;
    }
    GameObject* barHolder = Box("OnlineSlider", panel, {kPanelW / 2, onlineTop - 370}, {4 * 230.0f - 20, 36});
    Slider* bar = ProgressBar("Bar", barHolder, {(4 * 230.0f - 20) / 2, 18}, {4 * 230.0f - 20, 36},
                              Color::FromRGB(kGold));
    s->_onlineprograssSlider = barHolder->AddComponent<SliderExpand>();
    s->_onlineprograssSlider->slider = bar;
    for (int m : TaskDataManager::_onlineGiftTarget)
        s->_onlineprograssSlider->mValueGroup.push_back(float(m));
    s->_timeToNextTargetText = Label("Time", panel, {kPanelW / 2, onlineTop - 440}, {kPanelW - 80, 60},
                                     "00:00:00", 40, true, Color::FromRGB(kInk));
    return w.root;
}

void OnlineTaskScreen::drawOnlineGifts() {
    auto& tasks = TaskDataManager::Instance();
    // Read once for the whole pass, so all the tiles and the remembered _curPrograss agree.
    int progress = tasks.GetOnlinePrograss();
    for (size_t i = 0; i < _onlineGiftItemGroup.size(); ++i)
        _onlineGiftItemGroup[i]->SetState(giftState(int(i), progress, tasks.OnlineRewardIsGeted(int(i))));
    _curPrograss = progress;
}

void OnlineTaskScreen::drawLoginGifts() {
    auto& tasks = TaskDataManager::Instance();
    // May be -1, the value the claim callback below treats as a completed week; giftState then
    // puts every day out of reach.
    int progress = tasks.GetLoginPrograss();
    for (size_t i = 0; i < _loginGiftItemGoup.size(); ++i)
        _loginGiftItemGoup[i]->SetState(giftState(int(i), progress, tasks.LoginRewardIsGeted(int(i))));
}

void OnlineTaskScreen::InitDataM() {
    // Drawn before UpdateTime so that _curPrograss is current, and UpdateTime does not draw the
    // same tiles a second time.
    drawOnlineGifts();
    UpdateTime();
    // Today's time played, hours not wrapped.
    int64_t played = secondsToday();
    if (_onlineprograssSlider->mMaxValue() > float(played / 60))
        _timeToNextTargetText->SetText(Common::GetTimeString(int(played)));
    drawLoginGifts();
}

void OnlineTaskScreen::UpdateTime() {
    int64_t seconds = secondsToday();
    // Integer division keeps whole minutes only: 179 seconds count as 2, so the bar moves once a
    // minute while the text below shows the seconds.
    float minutes = float(seconds / 60);
    // If mMaxValue() is 60, 3599 seconds count as 59 minutes and the clock still runs; at 3600 the
    // finished text replaces it. This looks at the time played alone, so gifts may still be
    // waiting to be claimed.
    if (_onlineprograssSlider->mMaxValue() <= minutes) {
        _timeToNextTargetText->SetText("All Finish!");
        _onlineprograssSlider->SetValue(_onlineprograssSlider->mMaxValue());
    } else {
        _onlineprograssSlider->SetValue(minutes);
        _timeToNextTargetText->SetText(Common::GetTimeString(int(seconds)));
    }
    // This runs on each timer event, so the tiles are redrawn only when a new target has been
    // reached, not every time.
    if (TaskDataManager::Instance().GetOnlinePrograss() != _curPrograss) drawOnlineGifts();
}

void OnlineTaskScreen::OnAddListener() {
    // A second call would overwrite secondHandler_, and the first subscription could then no
    // longer be removed.
    if (listening_) return;
    // The handler holds a Ref and tests it, so an event that arrives after the screen is gone does
    // nothing.
    Ref<OnlineTaskScreen> self(this);
    secondHandler_ = eventHandlerObj([self](const EventArgs&) {
        if (self) self->UpdateTime();
    });
    EventDispatcher().AddEvent(kSecondEvent, secondHandler_, true);
    listening_ = true;
}

void OnlineTaskScreen::OnRemoveListener() {
    // Nothing to remove without a subscription; this makes a repeated call harmless.
    if (!listening_) return;
    EventDispatcher().RemoveEvent(kSecondEvent, secondHandler_);
    listening_ = false;
}

namespace {
// A gift of the screen as the reward screen offers it: its coins, tripled after a video, over
// everything, and marked once taken as well as once watched.
RewardRequest giftOffer(const OnlineTaskItem& item, const char* placement) {
    // The caller still has to set onFinish: without it the reward would be offered but the claim
    // never recorded in TaskDataManager.
    RewardRequest r;
    r.type = eShowRewardType::GetAndADMultiple;
    r.resource = ResourceType::GOLD;
    r.amount = float(item.mRewardCount);
    r.refresh = true;
    r.topLayer = true;
    r.adPlacement = placement;
    return r;
}
}  // namespace

void OnlineTaskScreen::OnLoginGiftTrigger(int index) {
    auto& tasks = TaskDataManager::Instance();
    OnlineTaskItem* item = _loginGiftItemGoup.at(size_t(index));
    if (tasks.LoginRewardIsGeted(index)) {
        item->SetState(eTaskState::getOver);
        return;
    }
    if (item->mState != eTaskState::canGet) {
        showTip(GameData::TASK_LOGINORONLINE_ERROT);
        return;
    }
    if (giftsAsked_.count(index)) return;
    RewardRequest r = giftOffer(*item, "OnlineTask_Login");
    Ref<OnlineTaskScreen> self(this);
    r.onFinish = [self, index] {
        auto& t = TaskDataManager::Instance();
        t.GetLoginReward(index);
        t.AppendTaskInfo(eTaskType::getEveryReward, ResourceType::None, 1);
        if (!self) return;
        if (t.GetLoginPrograss() == -1) {
            // The week is complete: every day starts over.
            for (OnlineTaskItem* it : self->_loginGiftItemGoup) it->SetState(eTaskState::cantGet);
        } else {
            self->_loginGiftItemGoup.at(size_t(index))->SetState(eTaskState::getOver);
        }
    };
    askGift(std::move(r), index);
}

void OnlineTaskScreen::OnOnlineGiftTrigger(int index) {
    auto& tasks = TaskDataManager::Instance();
    OnlineTaskItem* item = _onlineGiftItemGroup.at(size_t(index));
    if (tasks.OnlineRewardIsGeted(index)) {
        item->SetState(eTaskState::getOver);
        return;
    }
    if (item->mState != eTaskState::canGet) {
        showTip(GameData::TASK_LOGINORONLINE_ERROT);
        return;
    }
    if (giftsAsked_.count(100 + index)) return;
    RewardRequest r = giftOffer(*item, "OnlineTask_OnlineTime");
    Ref<OnlineTaskScreen> self(this);
    r.onFinish = [self, index] {
        auto& t = TaskDataManager::Instance();
        t.GetOnlineReward(index);
        t.AppendTaskInfo(eTaskType::onLineGift, ResourceType::None, 1);
        if (self) self->_onlineGiftItemGroup.at(size_t(index))->SetState(eTaskState::getOver);
    };
    askGift(std::move(r), 100 + index);
}

void OnlineTaskScreen::askGift(RewardRequest request, int key) {
    giftsAsked_.insert(key);  // before the screen opens: the gift is under way
    Ref<OnlineTaskScreen> self(this);
    request.onClosed = [self, key] {
        if (self) self->giftsAsked_.erase(key);
    };
    if (!RewardScreenLink::Get().ShowReward(request)) giftsAsked_.erase(key);
}

void OnlineTaskScreen::OnCloseBtnTrigger() {
    GUIManager::Instance().PopUI();
}
