#pragma once
// One row of the task screen: a daily task, or an achievement chain shown at its current link.
// Both show the task's icon, text, progress and reward, and a claim button in one of three looks.
#include "economy/reward_request.h"
#include "economy/task_data_manager.h"
#include "platform/object.h"
#include "platform/ui/rect_transform.h"

class Button;
class Image;
class Slider;
class Text;

// The parts and looks that both kinds of row share.
class TaskItemBase : public Component {
public:
    Image* _icon = nullptr;
    Text* _desc = nullptr;
    Slider* _slider = nullptr;
    Text* _progressText = nullptr;
    Image* _rewardIcon = nullptr;
    Text* _rewardCount = nullptr;
    Button* _getBtn = nullptr;
    GameObject* _canGetRoot = nullptr;
    GameObject* _getOverRoot = nullptr;
    GameObject* _cantGetRoot = nullptr;
    eTaskState _curState = eTaskState::cantGet;
    // The row's reward screen is up: a second press (the same frame's, or a key's) asks for nothing.
    bool _claimAsked = false;

    // Shows the look of `state`; a row ready to claim goes to the top of its list, a claimed one
    // to the bottom.
    void SetState(eTaskState state);
    // Repeats the move of the current state.
    void UpdatePos();

    // Builds a row under `content` (the list), with a T on it; the row is 940 x 190.
    template <class T>
    static T* Create(GameObject* content, const std::string& name);

protected:
    // Opens the reward screen for the row's claim, refusing further claims until it is gone.
    void askClaim(RewardRequest request);
    // Icon, text, progress bar and reward of a table row.
    template <class Row>
    void ShowRow(const Row& row, int progress);
    static GameObject* BuildRow(GameObject* content, const std::string& name, TaskItemBase* item);
};

class DailyTaskItem : public TaskItemBase {
public:
    DailyTaskInfo mInfo;

    void InitDataM(const DailyTaskInfo& info);
    void SetPrograss(int progress, bool isGetOver);
    void OnGetBtnTrigger();
};

class AchievementTaskItem : public TaskItemBase {
public:
    int mBaseTaskID = 0;  // the chain's first achievement, which the row stands for
    int mCurTaskID = 0;   // the link shown
    AchievementTaskInfo mInfo;

    // Walks the chain from its head past every claimed link and shows where it stops.
    void InitDataM(const AchievementTaskInfo& head);
    void UpdateDetail(const AchievementTaskInfo& info);
    void OnGetBtnTrigger();
};

template <class T>
T* TaskItemBase::Create(GameObject* content, const std::string& name) {
    GameObject* go = CreateUIObject(name, content);
    T* item = go->AddComponent<T>();
    BuildRow(content, name, item);
    return item;
}
