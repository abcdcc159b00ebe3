// The task manager on a small table of daily tasks and achievements, with a log of what it
// broadcasts: the fixture of the task tests and of the wallet's tests that raise tasks.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "economy/table_data_manager.h"
#include "economy/task_data_manager.h"
#include "frame/controller.h"
#include "frame/noti_const.h"
#include "frame/time_manager.h"
#include "platform/testing/test_world.h"

namespace tasktest {

// Collects the task messages as "name body".
class MessageLog : public IView {
public:
    MessageLog() {
        Controller::Instance().RegisterViewCommand(
            this,
            {NotiConst::UPDATE_DAILYTASKINFO, NotiConst::UPDATE_ACHEIVEMENTTASK_INFO,
             NotiConst::HUD_DAILYTASK_INFO, NotiConst::HUD_ACHIEVEMENT_INFO, NotiConst::HUD_ONLINETASK_INFO});
    }
    void OnMessage(const IMessage& m) override {
        std::string body;
        if (auto* i = std::any_cast<int>(&m.Body())) body = std::to_string(*i);
        if (auto* b = std::any_cast<bool>(&m.Body())) body = *b ? "true" : "false";
        lines.push_back(m.Name() + " " + body);
    }
    bool Has(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    std::vector<std::string> lines;
};

inline DailyTaskTableData daily(int id, eTaskType type, ResourceType res, int need) {
    DailyTaskTableData r;
    r.mBaseID = id;
    r.mTaskType = type;
    r.mTargetItemType = res;
    r.mNeedCount = need;
    r.mRewardItemType = ResourceType::GOLD;
    r.mRewardItemCount = 50;
    return r;
}

inline AchievementTaskTableData achievement(int id, int need, int first, int next) {
    AchievementTaskTableData r;
    r.mBaseID = id;
    r.mTaskType = eTaskType::win;
    r.mTargetItemType = ResourceType::None;
    r.mNeedCount = need;
    r.mFirst = first;
    r.mNextID = next;
    r.mRewardItemType = ResourceType::GOLD;
    r.mRewardItemCount = 100;
    return r;
}

class TaskDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeManager::PinDeviceClock([] { return int64_t(1767268800000); });
        useTables({daily(1, eTaskType::get, ResourceType::GOLD, 100),
                   daily(2, eTaskType::get, ResourceType::MONEY, 5),
                   daily(3, eTaskType::useLuckTurn, ResourceType::None, 2),
                   daily(4, eTaskType::win, ResourceType::None, 1),
                   daily(5, eTaskType::finishAllDailyTask, ResourceType::None, 1)},
                  {achievement(101, 1, 1, 102), achievement(102, 2, 0, 0)});
    }
    void useTables(std::vector<DailyTaskTableData> d, std::vector<AchievementTaskTableData> a) {
        TableDataManager::Instance();
        TableDataManager::mDialyTaskTableData = std::move(d);
        TableDataManager::mAchievementTaskTableData = std::move(a);
        tasks().InitDataM();
    }
    TaskDataManager& tasks() { return TaskDataManager::Instance(); }
    int progress(int dailyId) { return tasks().GetDailyTaskInfo(dailyId)->mProgress; }
    // Brings a daily task to its goal and claims it.
    void finishAndClaim(int id) {
        auto* t = tasks().GetDailyTaskInfo(id);
        t->mProgress = t->mBaseInfo.mNeedCount;
        tasks().SetTaskGetOver(true, id);
    }

    TestWorld world;
    MessageLog messages;
};

}  // namespace tasktest
