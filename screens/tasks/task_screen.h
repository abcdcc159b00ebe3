#pragma once
// The task screen: achievements (one row per chain) and daily tasks on two pages, with a red dot
// on each page button while something there waits to be claimed.
#include <string>
#include <vector>

#include "frame/ui_base.h"
#include "hud/i_data_screen.h"
#include "screens/tasks/task_items.h"

class Button;
class GameObject;
class ScrollRect;
class Text;

class TaskScreen : public UIBase, public IDataScreen {
public:
    static constexpr const char* kLayout = "GUI/TaskScreen";
    static GameObject* BuildLayout(GameObject* parent);

    void InitDataM() override;
    // 1 achievements, 2 daily tasks.
    void OnChangePageTrigger(int page);
    void OnCloseBtnTrigger();
    // The wheel's tasks are shown only while the table shows money.
    void SetCash(bool show);
    void UpdateAllRedPoint();
    void OnMessage(const IMessage& message) override;
    void OnDestroy() override;

    Text* _title = nullptr;
    Button* _achievementBtn = nullptr;
    Button* _dailyBtn = nullptr;
    GameObject* _achievementNormal = nullptr;
    GameObject* _achievementSelected = nullptr;
    GameObject* _dailyNormal = nullptr;
    GameObject* _dailySelected = nullptr;
    ScrollRect* _achievementRect = nullptr;
    ScrollRect* _dialyRect = nullptr;
    GameObject* _achievementRedPoint = nullptr;
    GameObject* _dailyRedPoint = nullptr;
    std::vector<Ref<AchievementTaskItem>> _achievementItemList;
    std::vector<Ref<DailyTaskItem>> _dailyItemList;
    std::vector<Ref<GameObject>> _CashTraList;
    int page = 1;

private:
    AchievementTaskItem* achievementItem(int baseId);
    DailyTaskItem* dailyItem(int id);
    const std::vector<std::string>& messageList() const;
    int cashListener_ = 0;
};
