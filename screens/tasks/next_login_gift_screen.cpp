#include "screens/tasks/next_login_gift_screen.h"

#include <cstdio>

#include "economy/game_data.h"
#include "economy/game_data_manager.h"
#include "economy/reward_request.h"
#include "economy/reward_screen.h"
#include "economy/tip_panel.h"
#include "frame/app_facade.h"
#include "frame/gui_manager.h"
#include "frame/noti_const.h"
#include "frame/time_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "screens/tasks/screen_kit.h"

using namespace screenkit;

namespace {
constexpr const char* kSecondEvent = "1TimeManager";
constexpr float kPanelW = 900, kPanelH = 900;
}  // namespace

GameObject* NextLoginGiftScreen::BuildLayout(GameObject* parent) {
    const auto w = TitledScreen<NextLoginGiftScreen>("NextLoginGiftScreen", parent,
                                                     {.size = {kPanelW, kPanelH}, .title = "NEXT DAY GIFT"},
                                                     &NextLoginGiftScreen::OnExitBtnTrigger);
    auto* s = w.screen;
    GameObject* panel = w.panel;
    GameObject* icon = Box("Money", panel, {kPanelW / 2, 560}, {200, 200});
    icon->AddComponent<Image>()->SetSprite("Sprites/img_cjwp_1");
    Label("Amount", panel, {kPanelW / 2, 410}, {kPanelW - 80, 90}, "$10", 72, true,
          Color::FromRGB(kMoneyGreen));
    s->_timeText =
        Label("Time", panel, {kPanelW / 2, 310}, {kPanelW - 80, 60}, "", 36, false, Color::FromRGB(kInk));
    Button* ok = TextButton("OkBtn", panel, {kPanelW / 2, 150}, {600, 130}, "Sprites/btn_green", "CLAIM", 48);
    ok->onClick.AddListener([s] { s->OnOkBtnTrigger(); });
    s->_okBtn = ok;
    return w.root;
}

// A negative span counts as zero. Hours are taken modulo 24: 3661 gives "01:01:01" and 86399 gives
// "23:59:59".
std::string NextLoginGiftScreen::FormatSpan(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", int((seconds / 3600) % 24), int((seconds / 60) % 60),
                  int(seconds % 60));
    return buf;
}

// Without player data the gift counts as not claimed.
bool NextLoginGiftScreen::claimed() const {
    auto& data = GameDataManager::Instance();
    return data.mPlayerData && data.mPlayerData->mGetNextLoginGift;
}

void NextLoginGiftScreen::InitDataM() {
    // Has to come first: it decides whether the countdown is visible, and the timer event is only
    // needed while it is.
    UpdateTime();
    if (_timeText->gameObject()->activeSelf()) listen(true);
}

void NextLoginGiftScreen::UpdateTime() {
    auto& data = GameDataManager::Instance();
    int64_t target = (data.mPlayerData ? data.mPlayerData->creatTime : 0) + kWaitMs;
    tempTargetSpan = (target - TimeManager::GetTimeStamp()) / 1000;
    showButton();
    if (claimed() || tempTargetSpan <= 0) {
        _timeText->gameObject()->SetActive(false);
        listen(false);
        return;
    }
    _timeText->gameObject()->SetActive(true);
    _timeText->SetText("Claim it after " + FormatSpan(tempTargetSpan));
}

void NextLoginGiftScreen::showButton() {
    if (!_okBtn) return;
    // Green only when a press takes the gift; a press on the grey one just tells the time left.
    const bool taken = claimed(), due = !taken && tempTargetSpan <= 0;
    GameObject* go = _okBtn->gameObject();
    if (auto* image = go->GetComponent<Image>())
        image->SetSprite(due ? "Sprites/btn_green" : "Sprites/btn_gray");
    if (GameObject* label = go->FindChild("Text"))
        label->GetComponent<Text>()->SetText(taken ? "CLAIMED" : due ? "CLAIM" : "LOCKED");
}

void NextLoginGiftScreen::OnOkBtnTrigger() {
    UpdateTime();
    if (claimed() || tempTargetSpan > 0) {
        if (TipPanel* tip = TipPanel::Instance())
            tip->ButtonOpen({GameData::TIP_NEXTLOGINGIFT + FormatSpan(tempTargetSpan)});
        return;
    }
    RewardRequest r;
    r.type = eShowRewardType::OnlyPlayAD;
    r.resource = ResourceType::MONEY;
    r.amount = 10;
    r.costType = ResourceType::None;
    r.refresh = true;
    r.topLayer = true;
    r.adPlacement = "Claim10";
    Ref<NextLoginGiftScreen> self(this);
    r.onFinish = [self] {
        if (self) self->CloseM(true);
    };
    // The gift counts as taken once the reward screen opens, before the video.
    GameDataManager::Instance().playerData().mGetNextLoginGift = true;
    showButton();
    AppFacade::Instance().SendMessageCommand(NotiConst::HUD_NEXTLOGINGIFT_INFO);
    RewardScreenLink::Get().ShowReward(r);
}

void NextLoginGiftScreen::OnExitBtnTrigger() {
    GUIManager::Instance().PopUI();
}

void NextLoginGiftScreen::listen(bool on) {
    // Makes repeated calls harmless: UpdateTime, OnRemoveListener and OnDestroy may each ask to
    // stop, and only the first has an effect. The handler is kept in secondHandler_ because
    // RemoveEvent needs the one that AddEvent was given.
    if (on == listening_) return;
    EventDispatcher events;
    if (on) {
        Ref<NextLoginGiftScreen> self(this);
        secondHandler_ = eventHandlerObj([self](const EventArgs&) {
            if (self) self->UpdateTime();
        });
        events.AddEvent(kSecondEvent, secondHandler_, true);
    } else {
        events.RemoveEvent(kSecondEvent, secondHandler_);
    }
    listening_ = on;
}

void NextLoginGiftScreen::OnRemoveListener() {
    listen(false);
}

void NextLoginGiftScreen::OnDestroy() {
    listen(false);
}
