#include "screens/tasks/task_items.h"

#include "economy/amount_text.h"
#include "economy/game_data.h"
#include "economy/reward_screen.h"
#include "economy/tip_panel.h"
#include "frame/common.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "screens/tasks/screen_kit.h"

using namespace screenkit;

namespace {

// The task screen's lists are 960 wide, which leaves 10 px on either side of a row.
constexpr float kRowWidth = 940, kRowHeight = 190;

void showTip(const std::string& text) {
    // Without a tip panel the message is dropped.
    if (TipPanel* tip = TipPanel::Instance()) tip->ButtonOpen({text});
}

std::string rewardText(ResourceType type, int count) {
    return AmountText(type, count);
}

// The reward screen's request for a task row's reward; none for rewards other than coins or money.
std::optional<RewardRequest> taskReward(ResourceType type, int count, bool isDialy) {
    RewardRequest r;
    if (type == ResourceType::MONEY) {
        r.type = eShowRewardType::OnlyPlayAD;
        r.adPlacement = isDialy ? "Multiple_DailyTask__Normal" : "Multiple_AchievementTask_Normal";
    } else if (type == ResourceType::GOLD) {
        r.type = eShowRewardType::GetAndADMultiple;
        r.adPlacement = isDialy ? "Multiple_DailyTask_mult" : "Multiple_AchievementTask_mult";
    } else {
        // The claim handlers stop on an empty result, before the reward screen is opened or a task
        // is marked.
        return std::nullopt;
    }
    r.resource = type;
    r.amount = float(count);
    r.refresh = true;
    return r;
}

}  // namespace

// The three looks lie on top of each other, so exactly one is active at a time. All three roots
// must exist before the first call.
void TaskItemBase::SetState(eTaskState state) {
    _curState = state;
    _canGetRoot->SetActive(state == eTaskState::canGet);
    _getOverRoot->SetActive(state == eTaskState::getOver);
    _cantGetRoot->SetActive(state == eTaskState::cantGet);
    UpdatePos();
}

// A row still in progress stays where it is. Since each ready row jumps to the very top, calling
// this for ready rows A then B leaves B above A; claimed rows A then B end at the bottom in that
// same order.
void TaskItemBase::UpdatePos() {
    if (_curState == eTaskState::canGet) gameObject()->SetAsFirstSibling();
    if (_curState == eTaskState::getOver) gameObject()->SetAsLastSibling();
}

// The template body lives here, so only code in this file can use it with a new row type.
template <class Row>
void TaskItemBase::ShowRow(const Row& row, int progress) {
    // A row without an icon name keeps the sprite it had.
    if (!row.mIcon.empty()) _icon->SetSprite(Common::resPath_Sprites + row.mIcon);
    _desc->SetText(row.mDesc);
    _slider->SetMinValue(0);
    // The maximum is at least 1, so the bar never gets an empty range. The text below still prints
    // the table's own number: a need of 0 shows as "0/0".
    _slider->SetMaxValue(float(std::max(row.mNeedCount, 1)));
    _slider->SetValueWithoutNotify(float(progress));
    _progressText->SetText(std::to_string(progress) + "/" + std::to_string(row.mNeedCount));
    auto icon = Common::GetItemIcon(row.mRewardItemType);
    _rewardIcon->gameObject()->SetActive(icon.has_value());
    if (icon) _rewardIcon->SetSprite(icon->name);
    _rewardCount->SetText(rewardText(row.mRewardItemType, row.mRewardItemCount));
}

// The item must already sit on its object, as Create arranges. Only the size is set for the row
// itself, because the list's layout group decides its position; the parts inside are placed from
// the row's lower-left corner.
GameObject* TaskItemBase::BuildRow(GameObject* content, const std::string& name, TaskItemBase* item) {
    GameObject* go = item->gameObject();
    (void)content;
    (void)name;
    EnsureRectTransform(go)->SetSizeDelta({kRowWidth, kRowHeight});
    Fill(go, Color::FromRGB(0xF4F1EA), "Sprites/panel");

    GameObject* iconBack = Box("IconBack", go, {100, kRowHeight / 2}, {140, 140});
    Fill(iconBack, Color::FromRGB(kTitleBlue, 0.12f), "Sprites/circle")->type = Image::Type::Simple;
    GameObject* icon = Box("Icon", iconBack, {70, 70}, {100, 100});
    item->_icon = icon->AddComponent<Image>();
    item->_icon->preserveAspect = true;
    item->_icon->raycastTarget = false;

    item->_desc = Label("Desc", go, {430, 132}, {500, 70}, "", 32, true, Color::FromRGB(kInk));
    item->_desc->alignment = TextAnchor::MiddleLeft;
    item->_slider = ProgressBar("Slider", go, {400, 70}, {440, 34}, Color::FromRGB(kGold));
    item->_progressText = Label("Progress", item->_slider->gameObject(), {220, 17}, {440, 34}, "", 28, true,
                                Color::FromRGB(kInk));

    // The reward over the claim button's place.
    GameObject* reward = Box("Reward", go, {790, 150}, {200, 56});
    GameObject* rIcon = Box("Icon", reward, {40, 28}, {52, 52});
    item->_rewardIcon = rIcon->AddComponent<Image>();
    item->_rewardIcon->raycastTarget = false;
    item->_rewardCount = Label("Count", reward, {125, 28}, {120, 56}, "", 36, true, Color::FromRGB(kInk));
    item->_rewardCount->alignment = TextAnchor::MiddleLeft;

    // The claim button in its three looks; the button takes every click and the look says what it does.
    GameObject* btn = Box("GetBtn", go, {790, 72}, {230, 96});
    // This transparent image is what the button is hit through. The looks above it have their
    // raycasts turned off, so a tap reaches the button whichever look is active.
    Image* hit = Fill(btn, Color(1, 1, 1, 0));
    hit->raycastTarget = true;
    item->_getBtn = btn->AddComponent<Button>();
    auto look = [&](const char* lookName, const std::string& sprite, const std::string& text, Color color) {
        GameObject* l = Box(lookName, btn, {115, 48}, {230, 96});
        if (!sprite.empty()) Fill(l, Color::White(), sprite)->raycastTarget = false;
        Label("Text", l, {115, 51}, {230, 96}, text, 38, true, color)->raycastTarget = false;
        return l;
    };
    item->_canGetRoot = look("CanGet", "Sprites/btn_green", "CLAIM", Color::White());
    item->_cantGetRoot = look("CantGet", "Sprites/btn_gray", "CLAIM", Color(1, 1, 1, 0.85f));
    item->_getOverRoot = look("GetOver", "", "DONE", Color::FromRGB(kMoneyGreen));
    // Has to come after the three looks are made, since it switches them; until task data arrives
    // the row shows the grey button.
    item->SetState(eTaskState::cantGet);
    return go;
}

// ---- daily rows

void DailyTaskItem::InitDataM(const DailyTaskInfo& info) {
    mInfo = info;
    ShowRow(info.mBaseInfo, info.mProgress);
    if (info.mGetOver)
        SetState(eTaskState::getOver);
    else
        SetState(info.mProgress < info.mBaseInfo.mNeedCount ? eTaskState::cantGet : eTaskState::canGet);
    // Rows are filled again when their task changes, so the handler is added only once; a second
    // one would start two claims from one tap.
    if (_getBtn->onClick.empty()) _getBtn->onClick.AddListener([this] { OnGetBtnTrigger(); });
}

// Updates the progress and claimed flag alone. Readiness is judged against the slider's maximum,
// which InitDataM sets, so InitDataM must have run on this row before.
void DailyTaskItem::SetPrograss(int progress, bool isGetOver) {
    mInfo.mProgress = progress;
    mInfo.mGetOver = isGetOver;
    _slider->SetValueWithoutNotify(float(progress));
    _progressText->SetText(std::to_string(progress) + "/" + std::to_string(mInfo.mBaseInfo.mNeedCount));
    if (isGetOver)
        SetState(eTaskState::getOver);
    else
        SetState(_slider->value() >= _slider->maxValue() ? eTaskState::canGet : eTaskState::cantGet);
}

void TaskItemBase::askClaim(RewardRequest request) {
    _claimAsked = true;  // before the screen opens: the claim is under way
    Ref<TaskItemBase> self(this);
    request.onClosed = [self] {
        if (self) self->_claimAsked = false;
    };
    if (!RewardScreenLink::Get().ShowReward(request)) _claimAsked = false;
}

void DailyTaskItem::OnGetBtnTrigger() {
    if (_curState != eTaskState::canGet) {
        showTip(GameData::TASK_TASKCANTGET);
        return;
    }
    if (_claimAsked) return;
    auto request = taskReward(mInfo.mBaseInfo.mRewardItemType, mInfo.mBaseInfo.mRewardItemCount, true);
    if (!request) return;
    Ref<DailyTaskItem> self(this);
    int id = mInfo.mID;
    request->onFinish = [self, id] {
        TaskDataManager::Instance().SetTaskGetOver(true, id);
        if (self) self->SetState(eTaskState::getOver);
    };
    askClaim(*request);
}

// ---- achievement rows

void AchievementTaskItem::InitDataM(const AchievementTaskInfo& head) {
    mBaseTaskID = head.mID;
    auto& tasks = TaskDataManager::Instance();
    const AchievementTaskInfo* cur = &head;
    // Prefers the manager's current record over the one passed in, which serves as the fallback
    // when the lookup finds nothing.
    if (auto* live = tasks.GetAchivementTaskInfo(head.mID)) cur = live;
    // Steps over links that are finished and claimed. In a chain 1, 2, 3 with 1 and 2 claimed, the
    // row shows 3. If 3 is claimed too and names no next link, the walk stays on 3 and the row
    // reads DONE. A link that names itself also ends the walk.
    while (cur->IsFinish() && cur->mGetOver && cur->mBaseInfo.mNextID != 0 &&
           cur->mBaseInfo.mNextID != cur->mID) {
        const AchievementTaskInfo* next = tasks.GetAchivementTaskInfo(cur->mBaseInfo.mNextID);
        if (!next) break;  // a chain that points past the table ends at its last known link
        cur = next;
        if (!cur->mGetOver) break;
    }
    UpdateDetail(*cur);
    if (_getBtn->onClick.empty()) _getBtn->onClick.AddListener([this] { OnGetBtnTrigger(); });
}

void AchievementTaskItem::UpdateDetail(const AchievementTaskInfo& info) {
    // Keeps a copy, so the row does not depend on the manager's record after this call.
    mInfo = info;
    mCurTaskID = info.mID;
    ShowRow(info.mBaseInfo, info.mProgress);
    if (info.mGetOver)
        SetState(eTaskState::getOver);
    else
        SetState(info.IsFinish() ? eTaskState::canGet : eTaskState::cantGet);
}

void AchievementTaskItem::OnGetBtnTrigger() {
    if (_curState != eTaskState::canGet) {
        showTip(GameData::TASK_ACHIEVEMENTCANTGET);
        return;
    }
    if (_claimAsked) return;
    auto request = taskReward(mInfo.mBaseInfo.mRewardItemType, mInfo.mBaseInfo.mRewardItemCount, false);
    if (!request) return;
    Ref<AchievementTaskItem> self(this);
    int id = mCurTaskID, head = mBaseTaskID;
    request->onFinish = [self, id, head] {
        auto& tasks = TaskDataManager::Instance();
        tasks.SetTaskGetOver(false, id);
        // The row moves on to the next link of its chain.
        if (self)
            if (auto* h = tasks.GetAchivementTaskInfo(head)) self->InitDataM(*h);
    };
    askClaim(*request);
}
