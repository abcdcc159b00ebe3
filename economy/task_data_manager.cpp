#include "economy/task_data_manager.h"

#include <algorithm>

#include "economy/game_data_manager.h"
#include "economy/money_display.h"
#include "economy/record_compare.h"
#include "economy/table_data_manager.h"
#include "frame/app_facade.h"
#include "frame/common.h"
#include "frame/noti_const.h"
#include "platform/json_record.h"
#include "platform/log.h"
#include "services/persistent_master.h"

namespace {

bool contains(const std::vector<int>& list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// The result points into the list, so it is good only until the list grows or is replaced; null
// means no task has this id.
template <class Info>
Info* findTask(std::vector<Info>& list, int id) {
    for (auto& t : list)
        if (t.mID == id) return &t;
    return nullptr;
}

template <class Info>
bool someWaiting(const std::vector<Info>& list) {
    for (const auto& t : list)
        if (t.IsFinish() && !t.mGetOver) return true;
    return false;
}

template <class Info, class Row>
void addTasks(std::vector<Info>& list, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        // When a table repeats an id, the first row wins and the later ones are skipped.
        if (findTask(list, row.mBaseID)) continue;
        Info info;
        info.mID = row.mBaseID;
        info.mBaseInfo = row;
        list.push_back(std::move(info));
    }
}

// The tables decide which tasks exist and what they ask for; the save supplies only progress and
// claims. A saved task whose id has left the table is dropped, and a new row keeps its fresh
// state.
template <class Info>
void mergeSaved(std::vector<Info>& current, std::vector<Info>& saved) {
    for (Info& t : current) {
        if (Info* s = findTask(saved, t.mID)) {
            t.mProgress = s->mProgress;
            t.mGetOver = s->mGetOver;
        }
    }
}

}  // namespace

// These members repeat what can be worked out from progress and claims. They are brought up to
// date here, just before the record is written, so between saves they may lag behind.
void TaskSaveData::RefreshDerived() {
    for (auto& t : mAcheivementTaskList) t.mIsFinish = t.IsFinish();
    for (auto& t : mDailyTaskList) t.mIsFinish = t.IsFinish();
    mOnlineGiftInfo.mAllGeted = mOnlineGiftInfo.AllGeted();
    mLoginGiftInfo.mAllGeted = mLoginGiftInfo.AllGeted();
    mLoginGiftCount = int(mLoginGiftInfo.mGetedReward.size());
    mOnlineGiftCount = int(mOnlineGiftInfo.mGetedReward.size());
}

void TaskDataManager::InitDataM() {
    // Starting from an empty record keeps a second call from mixing old tasks and progress into
    // the new lists.
    _taskData = TaskSaveData{};
    addTasks(_taskData.mAcheivementTaskList, TableDataManager::mAchievementTaskTableData);
    addTasks(_taskData.mDailyTaskList, TableDataManager::mDialyTaskTableData);
    LoadTaskData();
}

void TaskDataManager::LoadTaskData() {
    // An unreadable file has been logged and kept aside by the store; the fresh state stays.
    auto saved = PersistentMaster::GetJSONData<TaskSaveData>(kRecordName);
    if (!saved) return;
    mergeSaved(_taskData.mAcheivementTaskList, saved->mAcheivementTaskList);
    mergeSaved(_taskData.mDailyTaskList, saved->mDailyTaskList);
    // Gifts have no table rows to be matched with, so their saved state replaces the fresh one
    // whole.
    _taskData.mOnlineGiftInfo = std::move(saved->mOnlineGiftInfo);
    _taskData.mLoginGiftInfo = std::move(saved->mLoginGiftInfo);
}

void TaskDataManager::SaveTaskData() {
    _taskData.RefreshDerived();
    PersistentMaster::SaveJSON(_taskData, kRecordName, false);
    handed_ = _taskData;
    handedOnce_ = true;
}

void TaskDataManager::HandOverChanges() {
    // The information-only members follow from the others and are left out.
    if (handedOnce_ && record_compare::Same(_taskData, handed_, {"mLoginGiftCount", "mOnlineGiftCount"}))
        return;
    SaveTaskData();
}

void TaskDataManager::DestroyM() {
    SaveTaskData();
    _taskData = TaskSaveData{};
    handedOnce_ = false;
}

void TaskDataManager::send(const char* message, std::any body) {
    AppFacade::Instance().SendMessageCommand(message, std::move(body));
}

// A task is raised only if both its type and its target resource match. The later loops look at
// all tasks, matching or not, because the HUD hints depend on the whole lists.
void TaskDataManager::AppendTaskInfo(eTaskType taskType, ResourceType resType, int addProgress) {
    auto raise = [&](auto& task) {
        // Claimed tasks are raised too; they stay at their goal.
        long long sum = (long long)task.mProgress + addProgress;
        // With progress 8, an addition of 5 and a goal of 10, the sum 13 is cut to 10. It is
        // formed in 64 bits so that a large addition cannot overflow an int.
        task.mProgress = int(std::min<long long>(sum, task.mBaseInfo.mNeedCount));
    };
    for (auto& t : _taskData.mDailyTaskList) {
        if (t.mBaseInfo.mTaskType != taskType || t.mBaseInfo.mTargetItemType != resType) continue;
        raise(t);
        send(NotiConst::UPDATE_DAILYTASKINFO, t.mID);
    }
    for (auto& t : _taskData.mAcheivementTaskList) {
        if (t.mBaseInfo.mTaskType != taskType || t.mBaseInfo.mTargetItemType != resType) continue;
        raise(t);
        send(NotiConst::UPDATE_ACHEIVEMENTTASK_INFO, t.mID);
    }

    // The wheel's tasks do not count while the table shows no money.
    const bool money = MoneyDisplayLink::Get().IsShowMoney();
    // allDone holds when each counted daily task is both finished and claimed. The
    // finishAllDailyTask entry is left out of that test, since it would otherwise wait for itself,
    // but it can still set waiting.
    bool allDone = true, waiting = false;
    for (const auto& t : _taskData.mDailyTaskList) {
        if (t.mBaseInfo.mTaskType == eTaskType::useLuckTurn && !money) continue;
        bool finished = t.IsFinish();
        if (!(finished && t.mGetOver) && t.mBaseInfo.mTaskType != eTaskType::finishAllDailyTask)
            allDone = false;
        if (finished && !t.mGetOver) waiting = true;
    }
    if (allDone) {
        for (const auto& t : _taskData.mDailyTaskList) {
            if (t.mBaseInfo.mTaskType != eTaskType::finishAllDailyTask) continue;
            // The nested call runs this whole method again, and it ends once IsFinish holds. It
            // raises the task only if the table row has ResourceType::None as its target, so that
            // row must be set up this way.
            if (!t.IsFinish()) AppendTaskInfo(eTaskType::finishAllDailyTask, ResourceType::None, 1);
            break;
        }
    }
    send(NotiConst::HUD_DAILYTASK_INFO, waiting);

    bool achievementWaiting = false;
    for (const auto& t : _taskData.mAcheivementTaskList) {
        if (t.mBaseInfo.mTaskType == eTaskType::useLuckTurn && !money) continue;
        if (t.IsFinish() && !t.mGetOver) achievementWaiting = true;
    }
    send(NotiConst::HUD_ACHIEVEMENT_INFO, achievementWaiting);
}

bool TaskDataManager::giftsAllGeted() const {
    return _taskData.mLoginGiftInfo.AllGeted() && _taskData.mOnlineGiftInfo.AllGeted();
}

void TaskDataManager::AddLoginTaskProgress() {
    LoginGiftInfo& login = _taskData.mLoginGiftInfo;
    // Days stop counting while the list of claims is full.
    if (int(login.mGetedReward.size()) >= _LoginGiftCD) return;
    login.mProgress += 1;
    if (!giftsAllGeted()) send(NotiConst::HUD_ONLINETASK_INFO, true);
}

// Returns the amount of the gift and records the claim; 0 means that nothing was claimed, because
// the index is out of range or already taken.
int TaskDataManager::GetLoginReward(int index) {
    LoginGiftInfo& login = _taskData.mLoginGiftInfo;
    if (index < 0 || index >= _LoginGiftCD) {
        Log::Warn("GetLoginReward: no login gift " + std::to_string(index));
        return 0;
    }
    // A second claim of the same day is refused; the days claimed before it stay claimed.
    if (contains(login.mGetedReward, index)) return 0;
    login.mGetedReward.push_back(index);
    // This has to be asked before the claims are cleared below, while the last one still counts.
    if (giftsAllGeted()) send(NotiConst::HUD_ONLINETASK_INFO, false);
    // Repeats and bad indexes were refused above, so a full list means that each day was claimed
    // once. Progress goes back to -1 so that the next AddLoginTaskProgress makes it 0, the index
    // of the first gift.
    if (int(login.mGetedReward.size()) > _LoginGiftCD - 1) {
        // The cycle is complete; it starts again on the next new day.
        login.mProgress = -1;
        login.mGetedReward.clear();
    }
    return _loginGiftReward[size_t(index)];
}

// Progress is the index of the last target reached, or -1 for none. If the targets were 5, 10 and
// 20, 750 seconds would make 12 whole minutes, pass two of them and give 1. The targets must
// ascend for this count to match the gift indexes.
void TaskDataManager::UpdateOnlineTaskInfo() {
    auto& data = GameDataManager::Instance();
    // Without a player record there is no online time to measure, so the stored progress is left
    // alone.
    if (!data.mPlayerData) return;
    int64_t minutes = data.mPlayerData->mOnlineTimeCurDay / 60;
    int progress = -1;
    for (int target : _onlineGiftTarget)
        if (minutes >= target) ++progress;
    SetOnlineTaskProgress(progress);
}

void TaskDataManager::SetOnlineTaskProgress(int progress) {
    if (progress > 4) return;
    _taskData.mOnlineGiftInfo.mProgress = progress;
    if (!giftsAllGeted()) send(NotiConst::HUD_ONLINETASK_INFO, true);
}

int TaskDataManager::GetOnlineReward(int index) {
    // The range is tested before the claim is recorded, so a bad index neither enters the saved
    // list nor reads past the reward array.
    if (index < 0 || index >= int(_onlineGiftReward.size())) {
        Log::Warn("GetOnlineReward: no online gift " + std::to_string(index));
        return 0;
    }
    OnlineGiftInfo& online = _taskData.mOnlineGiftInfo;
    if (!contains(online.mGetedReward, index)) online.mGetedReward.push_back(index);
    if (giftsAllGeted()) send(NotiConst::HUD_ONLINETASK_INFO, false);
    return _onlineGiftReward[size_t(index)];
}

// Once a login cycle is complete its claims are cleared, so this answers false again for each of
// its days.
bool TaskDataManager::LoginRewardIsGeted(int index) const {
    return contains(_taskData.mLoginGiftInfo.mGetedReward, index);
}

bool TaskDataManager::OnlineRewardIsGeted(int index) const {
    return contains(_taskData.mOnlineGiftInfo.mGetedReward, index);
}

// Null for an unknown id. The pointer leads into _taskData and must not be kept across InitDataM
// or DestroyM, which replace the lists.
AchievementTaskInfo* TaskDataManager::GetAchivementTaskInfo(int id) {
    return findTask(_taskData.mAcheivementTaskList, id);
}

DailyTaskInfo* TaskDataManager::GetDailyTaskInfo(int id) {
    return findTask(_taskData.mDailyTaskList, id);
}

void TaskDataManager::logMissing(bool isDialy, int id) const {
    // The Chinese texts say that there is no such daily task or no such achievement task, followed
    // by the id.
    std::string text = (isDialy ? "没有这个日常任务:" : "没有这个成就任务:") + std::to_string(id);
    Log::Error(Common::GetColorLog(text, ConsoleColor::Red));
}

void TaskDataManager::SetTaskGetOver(bool isDialy, int id) {
    if (isDialy) {
        DailyTaskInfo* t = GetDailyTaskInfo(id);
        // An unknown id leaves here, so it does not count towards the finishEveryTask tasks below.
        if (!t) return logMissing(true, id);
        t->mGetOver = true;
        send(NotiConst::HUD_DAILYTASK_INFO, someWaiting(_taskData.mDailyTaskList));
    } else {
        AchievementTaskInfo* t = GetAchivementTaskInfo(id);
        if (!t) return logMissing(false, id);
        t->mGetOver = true;
        send(NotiConst::HUD_ACHIEVEMENT_INFO, someWaiting(_taskData.mAcheivementTaskList));
    }
    // The claim must be marked before this call, because AppendTaskInfo reads mGetOver to decide
    // whether all daily tasks are done.
    AppendTaskInfo(eTaskType::finishEveryTask, ResourceType::None, 1);
}

// An unknown id is logged and gives false, so the caller cannot tell it from an unfinished task.
bool TaskDataManager::TaskIsFinish(bool isDialy, int id) {
    if (isDialy) {
        if (auto* t = GetDailyTaskInfo(id)) return t->IsFinish();
    } else if (auto* t = GetAchivementTaskInfo(id)) {
        return t->IsFinish();
    }
    logMissing(isDialy, id);
    return false;
}

bool TaskDataManager::TaskIsGetOver(bool isDialy, int id) {
    if (isDialy) {
        if (auto* t = GetDailyTaskInfo(id)) return t->mGetOver;
    } else if (auto* t = GetAchivementTaskInfo(id)) {
        return t->mGetOver;
    }
    logMissing(isDialy, id);
    return false;
}

// Only the daily tasks and online gifts start over; achievements and the login cycle run across
// days and are left as they are. The reset is saved at once, so a restart does not bring the old
// day's claims back.
void TaskDataManager::RestDialyTask() {
    for (auto& t : _taskData.mDailyTaskList) {
        t.mProgress = 0;
        t.mGetOver = false;
    }
    _taskData.mOnlineGiftInfo.mProgress = 0;
    _taskData.mOnlineGiftInfo.mGetedReward.clear();
    SaveTaskData();
}

SOLITAIRE_JSON_RECORD(TaskSaveData);
