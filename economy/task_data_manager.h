#pragma once
// The player's progress on daily tasks and achievements, the online-time gifts of the day and the
// seven-day login gifts. Every economy event is reported as one AppendTaskInfo call; the manager
// raises the matching tasks, caps them at their goal and tells the screens and the HUD what changed
// and whether something waits to be claimed. Its record is saved as "TaskData" (TaskData.dat).
#include <any>
#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "economy/table_records.h"
#include "economy/task_type.h"
#include "frame/resource_type.h"
#include "frame/singleton.h"
#include "platform/record_fields.h"

enum class eTaskState { cantGet = 1, canGet = 2, getOver = 3 };

struct DailyTaskInfo {
    int mID = 0;
    DailyTaskTableData mBaseInfo;  // the table row; not saved
    int mProgress = 0;
    bool mGetOver = false;   // claimed
    bool mIsFinish = false;  // written for information only; IsFinish() is the truth

    bool IsFinish() const { return mProgress >= mBaseInfo.mNeedCount; }
    const char* Unallowed() const { return mProgress < 0 ? "mProgress" : nullptr; }
    static constexpr auto Fields() {
        using T = DailyTaskInfo;
        return std::make_tuple(JsonField("mID", &T::mID), JsonField("mProgress", &T::mProgress),
                               JsonField("mGetOver", &T::mGetOver), JsonField("mIsFinish", &T::mIsFinish));
    }
};

struct AchievementTaskInfo {
    int mID = 0;
    AchievementTaskTableData mBaseInfo;  // the table row; not saved
    int mProgress = 0;
    bool mGetOver = false;
    bool mIsFinish = false;

    bool IsFinish() const { return mProgress >= mBaseInfo.mNeedCount; }
    const char* Unallowed() const { return mProgress < 0 ? "mProgress" : nullptr; }
    static constexpr auto Fields() {
        using T = AchievementTaskInfo;
        return std::make_tuple(JsonField("mID", &T::mID), JsonField("mProgress", &T::mProgress),
                               JsonField("mGetOver", &T::mGetOver), JsonField("mIsFinish", &T::mIsFinish));
    }
};

// The online gifts of the day and the login gifts of the cycle have the same shape.
struct GiftInfo {
    int mProgress = -1;             // the highest gift reached; -1 for none
    std::vector<int> mGetedReward;  // the gifts claimed
    bool mAllGeted = false;         // written for information only; AllGeted() is the truth

    bool AllGeted() const { return int(mGetedReward.size()) >= mProgress + 1; }
    const char* Unallowed() const { return mProgress < -1 ? "mProgress" : nullptr; }
    static constexpr auto Fields() {
        using T = GiftInfo;
        return std::make_tuple(JsonField("mProgress", &T::mProgress),
                               JsonField("mGetedReward", &T::mGetedReward),
                               JsonField("mAllGeted", &T::mAllGeted));
    }
};
using OnlineGiftInfo = GiftInfo;
using LoginGiftInfo = GiftInfo;

struct TaskSaveData {
    std::vector<AchievementTaskInfo> mAcheivementTaskList;
    std::vector<DailyTaskInfo> mDailyTaskList;
    OnlineGiftInfo mOnlineGiftInfo;
    LoginGiftInfo mLoginGiftInfo;
    int mLoginGiftCount = 0;   // written for information only
    int mOnlineGiftCount = 0;  // written for information only

    // Brings the information-only members up to date before a save.
    void RefreshDerived();
    static constexpr auto Fields() {
        using T = TaskSaveData;
        return std::make_tuple(JsonField("mAcheivementTaskList", &T::mAcheivementTaskList),
                               JsonField("mDailyTaskList", &T::mDailyTaskList),
                               JsonField("mOnlineGiftInfo", &T::mOnlineGiftInfo),
                               JsonField("mLoginGiftInfo", &T::mLoginGiftInfo),
                               JsonField("mLoginGiftCount", &T::mLoginGiftCount),
                               JsonField("mOnlineGiftCount", &T::mOnlineGiftCount));
    }
};

class TaskDataManager : public Singleton<TaskDataManager> {
public:
    static TaskDataManager& Instance() { return Singleton<TaskDataManager>::Instance(); }

    static constexpr const char* kRecordName = "TaskData";
    static constexpr int _LoginGiftCD = 7;
    static constexpr std::array<int, 7> _loginGiftReward{20, 40, 60, 80, 100, 120, 140};
    static constexpr std::array<int, 4> _onlineGiftTarget{10, 20, 60, 90};  // minutes played today
    static constexpr std::array<int, 4> _onlineGiftReward{20, 40, 60, 100};

    // Start-up, after the tables and before the player data: one task per table row, then the save.
    void InitDataM() override;
    // Merges the saved record into the current tasks: ids no longer in the tables are dropped.
    void LoadTaskData();
    void SaveTaskData();
    // Saves when a task or a gift changed since the last save.
    void HandOverChanges();
    // Shut-down: saves, then clears.
    void SaveDataM() override { SaveTaskData(); }
    void DestroyM() override;

    void AppendTaskInfo(eTaskType taskType, ResourceType resType, int addProgress);
    void AddLoginTaskProgress();
    void SetOnlineTaskProgress(int progress);
    // From the minutes played today; called every second of play.
    void UpdateOnlineTaskInfo();
    // Records the claim and returns the gift's coins; an index already claimed changes nothing and
    // pays nothing.
    int GetLoginReward(int index);
    int GetOnlineReward(int index);
    bool LoginRewardIsGeted(int index) const;
    bool OnlineRewardIsGeted(int index) const;
    int GetLoginPrograss() const { return _taskData.mLoginGiftInfo.mProgress; }
    int GetOnlinePrograss() const { return _taskData.mOnlineGiftInfo.mProgress; }

    std::vector<AchievementTaskInfo>& GetAllAchivementTaskList() { return _taskData.mAcheivementTaskList; }
    std::vector<DailyTaskInfo>& GetAllDialyTaskList() { return _taskData.mDailyTaskList; }
    AchievementTaskInfo* GetAchivementTaskInfo(int id);
    DailyTaskInfo* GetDailyTaskInfo(int id);
    OnlineGiftInfo& GetOnlineGiftInfo() { return _taskData.mOnlineGiftInfo; }
    LoginGiftInfo& GetLoginGiftInfo() { return _taskData.mLoginGiftInfo; }

    void SetTaskGetOver(bool isDialy, int id);
    bool TaskIsFinish(bool isDialy, int id);
    bool TaskIsGetOver(bool isDialy, int id);
    // The new day: daily tasks and the online gifts start over, then a save.
    void RestDialyTask();

    const TaskSaveData& taskData() const { return _taskData; }

private:
    TaskSaveData handed_;  // the record as it was last handed to the writer
    bool handedOnce_ = false;
    void logMissing(bool isDialy, int id) const;
    bool giftsAllGeted() const;
    void send(const char* message, std::any body = {});

    TaskSaveData _taskData;
};
