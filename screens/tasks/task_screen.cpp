#include "screens/tasks/task_screen.h"

#include "frame/gui_manager.h"
#include "frame/noti_const.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "screens/tasks/screen_kit.h"
#include "table/stage_manager.h"

using namespace screenkit;

namespace {

constexpr float kPanelW = 1000, kPanelH = 1560, kTitleH = 140;

// Both lists take the same place, and the page switch decides which is active. They span y 40 to
// 1240, below the page buttons, which start at 1285.
ScrollRect* list(const std::string& name, GameObject* panel) {
    return VerticalList(name, panel, {kPanelW / 2, 640}, {kPanelW - 40, 1200});
}

// A page button: its idle and selected looks, and a red dot.
Button* pageButton(const std::string& name, GameObject* panel, float x, const std::string& label,
                   GameObject** normal, GameObject** selected, GameObject** dot) {
    // The centre is at y 1340, 25 px clear of the title bar. With centres at x 270 and 730, the
    // two buttons are 10 px apart.
    GameObject* go = Box(name, panel, {x, kPanelH - kTitleH - 80}, {450, 110});
    // Both looks ignore raycasts, so this transparent image is the button's touch area.
    go->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0));
    auto* button = go->AddComponent<Button>();
    *normal = Box("Normal", go, {225, 55}, {450, 110});
    Fill(*normal, Color::FromRGB(kTabIdle), "Sprites/panel")->raycastTarget = false;
    Label("Text", *normal, {225, 55}, {430, 110}, label, 40, true, Color::White());
    *selected = Box("Selected", go, {225, 55}, {450, 110});
    Fill(*selected, Color::FromRGB(kTitleBlue), "Sprites/panel")->raycastTarget = false;
    Label("Text", *selected, {225, 55}, {430, 110}, label, 40, true, Color::White());
    *dot = RedDot(go);
    return button;
}

}  // namespace

GameObject* TaskScreen::BuildLayout(GameObject* parent) {
    const auto w =
        TitledScreen<TaskScreen>("TaskScreen", parent, {.size = {kPanelW, kPanelH}, .centre = {540, 940}},
                                 &TaskScreen::OnCloseBtnTrigger);
    auto* s = w.screen;
    s->_title = w.title;
    GameObject* panel = w.panel;
    s->_achievementBtn = pageButton("AchievementBtn", panel, 270, "ACHIEVEMENTS", &s->_achievementNormal,
                                    &s->_achievementSelected, &s->_achievementRedPoint);
    s->_dailyBtn = pageButton("DailyBtn", panel, kPanelW - 270, "DAILY", &s->_dailyNormal, &s->_dailySelected,
                              &s->_dailyRedPoint);
    s->_achievementBtn->onClick.AddListener([s] { s->OnChangePageTrigger(1); });
    s->_dailyBtn->onClick.AddListener([s] { s->OnChangePageTrigger(2); });
    s->_achievementRect = list("AchievementList", panel);
    s->_dialyRect = list("DailyList", panel);
    s->OnChangePageTrigger(1);
    return w.root;
}

const std::vector<std::string>& TaskScreen::messageList() const {
    static const std::vector<std::string> names{
        NotiConst::UPDATE_DAILYTASKINFO, NotiConst::UPDATE_ACHEIVEMENTTASK_INFO,
        NotiConst::HUD_DAILYTASK_INFO, NotiConst::HUD_ACHIEVEMENT_INFO};
    return names;
}

// Looks up by the chain's first id, not by the link shown, so a row is still found after it has
// moved along its chain.
AchievementTaskItem* TaskScreen::achievementItem(int baseId) {
    for (auto& item : _achievementItemList)
        if (item && item->mBaseTaskID == baseId) return item.get();
    return nullptr;
}

DailyTaskItem* TaskScreen::dailyItem(int id) {
    for (auto& item : _dailyItemList)
        if (item && item->mInfo.mID == id) return item.get();
    return nullptr;
}

void TaskScreen::InitDataM() {
    // Unsubscribing first keeps a repeated call from registering the screen twice.
    RemoveMessage(this, messageList());
    RegisterMessage(this, messageList());
    // Refilled below from the current tasks; without the clear, a repeated call would add the same
    // rows again.
    _CashTraList.clear();
    auto& tasks = TaskDataManager::Instance();

    GameObject* achievementContent = _achievementRect->content->gameObject();
    for (const AchievementTaskInfo& a : tasks.GetAllAchivementTaskList()) {
        // Later links of a chain get no row of their own; the first link's row reaches them by
        // walking the chain.
        if (a.mBaseInfo.mFirst != 1) continue;
        AchievementTaskItem* item = achievementItem(a.mID);
        if (!item) {
            item = TaskItemBase::Create<AchievementTaskItem>(achievementContent,
                                                             "Achievement " + std::to_string(a.mID));
            _achievementItemList.emplace_back(item);
        }
        item->InitDataM(a);
        // Judged by the chain's first link, even when the row shows a later one.
        if (a.mBaseInfo.mTaskType == eTaskType::useLuckTurn) _CashTraList.emplace_back(item->gameObject());
    }
    // A second pass is needed because new rows join at the end of the list. If A is claimed and B
    // is created after it, A would stay above B until it is moved down again here.
    for (auto& item : _achievementItemList)
        if (item) item->UpdatePos();
    SetCash(StageManager::showMoney);
    OnChangePageTrigger(1);

    GameObject* dailyContent = _dialyRect->content->gameObject();
    for (const DailyTaskInfo& d : tasks.GetAllDialyTaskList()) {
        DailyTaskItem* item = dailyItem(d.mID);
        if (!item) {
            item = TaskItemBase::Create<DailyTaskItem>(dailyContent, "Daily " + std::to_string(d.mID));
            item->InitDataM(d);
            _dailyItemList.emplace_back(item);
        }
        // An existing row takes only its progress and claimed flag here. A new one has just been
        // through InitDataM, which set the bar's range that this call compares with.
        item->SetPrograss(d.mProgress, d.mGetOver);
        if (d.mBaseInfo.mTaskType == eTaskType::useLuckTurn) _CashTraList.emplace_back(item->gameObject());
    }
    for (auto& item : _dailyItemList)
        if (item) item->UpdatePos();

    // Repeated because the daily rows joined the list after the first call.
    SetCash(StageManager::showMoney);
    UpdateAllRedPoint();
    // The screen follows the table's money display while it is open.
    if (!cashListener_) {
        // Added once and kept across repeated calls, with cashListener_ at 0 meaning none. The Ref
        // is tested before use, so the callback does nothing once the screen is gone.
        Ref<TaskScreen> self(this);
        cashListener_ = StageManager::AddSetCashTypeListener([self](bool show) {
            if (self) self->SetCash(show);
        });
    }
}

void TaskScreen::OnDestroy() {
    if (cashListener_) StageManager::RemoveSetCashTypeListener(cashListener_);
    cashListener_ = 0;
}

// Pass 1 or 2 only: any other number hides both lists. The rows are not rebuilt, so switching
// pages leaves their state alone.
void TaskScreen::OnChangePageTrigger(int newPage) {
    page = newPage;
    bool first = newPage == 1;
    _title->SetText(first ? "ACHIEVEMENT" : "DAILY BONUS");
    _achievementRect->gameObject()->SetActive(first);
    _achievementSelected->SetActive(first);
    _achievementNormal->SetActive(!first);
    _dialyRect->gameObject()->SetActive(newPage == 2);
    _dailySelected->SetActive(newPage == 2);
    _dailyNormal->SetActive(newPage != 2);
}

void TaskScreen::OnCloseBtnTrigger() {
    GUIManager::Instance().PopUI();
}

// Touches just the rows collected by InitDataM; the others stay visible. Each Ref is tested
// because a row may have been destroyed since.
void TaskScreen::SetCash(bool show) {
    for (auto& go : _CashTraList)
        if (go) go->SetActive(show);
}

// Reads the manager's lists instead of the rows, so it does not depend on which rows exist or
// which page is open. One finished, unclaimed task is enough to light a page's dot.
void TaskScreen::UpdateAllRedPoint() {
    bool daily = false, achievement = false;
    auto& tasks = TaskDataManager::Instance();
    for (const auto& t : tasks.GetAllDialyTaskList())
        if (t.IsFinish() && !t.mGetOver) daily = true;
    for (const auto& t : tasks.GetAllAchivementTaskList())
        if (t.IsFinish() && !t.mGetOver) achievement = true;
    _dailyRedPoint->SetActive(daily);
    _achievementRedPoint->SetActive(achievement);
}

void TaskScreen::OnMessage(const IMessage& message) {
    const std::string& name = message.Name();
    if (name == NotiConst::UPDATE_DAILYTASKINFO) {
        // The body must hold exactly an int, the task's id; with any other type the cast gives
        // null and the message is ignored.
        const int* id = std::any_cast<int>(&message.Body());
        if (!id) return;
        // Refills that one row from the manager's record. An id without a row or a record changes
        // nothing, and the red dots wait for the HUD messages below.
        if (DailyTaskItem* item = dailyItem(*id))
            if (auto* info = TaskDataManager::Instance().GetDailyTaskInfo(*id)) item->InitDataM(*info);
    } else if (name == NotiConst::HUD_DAILYTASK_INFO || name == NotiConst::HUD_ACHIEVEMENT_INFO) {
        UpdateAllRedPoint();
    }
}
