// The task manager: raising and capping progress, what it broadcasts, the daily summary, claims,
// the login and online gifts, the day change, and its record on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "economy/game_data_manager.h"
#include "economy/money_display.h"
#include "economy/table_data_manager.h"
#include "economy/task_data_manager.h"
#include "frame/controller.h"
#include "frame/noti_const.h"
#include "frame/time_manager.h"
#include "platform/file_util.h"
#include "platform/record_writer.h"
#include "platform/testing/test_world.h"
#include "services/persistent_master.h"
#include "tests/support/task_tables.h"

namespace fs = std::filesystem;

namespace {

using tasktest::achievement;
using tasktest::daily;
using tasktest::MessageLog;
using tasktest::TaskDataManagerTest;

TEST_F(TaskDataManagerTest, ProgressIsCappedAtTheGoalAndEachChangeIsAnnounced) {
    tasks().AppendTaskInfo(eTaskType::get, ResourceType::GOLD, 99);
    // Drops the messages of the first raise, so the comparison below sees only the step from 99,
    // where adding 3 would give 102 and the goal holds it at 100.
    messages.lines.clear();
    tasks().AppendTaskInfo(eTaskType::get, ResourceType::GOLD, 3);
    EXPECT_EQ(progress(1), 100);
    // The whole list is compared, so the order and number of messages count too: one task update,
    // then the two HUD flags. The achievement flag is false because no win has been counted.
    EXPECT_EQ(messages.lines, (std::vector<std::string>{"Update_DailyTaskInfo 1", "HUD_DailyTask_Info true",
                                                        "HUD_AchievementTask_Info false"}));
    tasks().SetTaskGetOver(true, 1);
    tasks().AppendTaskInfo(eTaskType::get, ResourceType::GOLD, 500);  // claimed tasks stay at the goal
    EXPECT_EQ(progress(1), 100);
    // Only the task of that kind and resource counts.
    tasks().AppendTaskInfo(eTaskType::get, ResourceType::Score, 7);
    // Neither call fits a row: no task asks for Score, and the gold task counts getting, not
    // spending. A match needs both the kind and the resource.
    tasks().AppendTaskInfo(eTaskType::cost, ResourceType::GOLD, 7);
    EXPECT_EQ(progress(2), 0);
    EXPECT_EQ(progress(4), 0);
}

TEST_F(TaskDataManagerTest, FinishingEveryDailyTaskRaisesTheFinishAllTask) {
    struct Money : IMoneyDisplay {
        bool IsShowMoney() const override { return shown; }
        bool shown = false;
    } money;
    // The link is given the address of a local object, so it has to be cleared at the end of the
    // test, before that object is gone.
    MoneyDisplayLink::Set(&money);
    struct Case {
        bool showMoney;
        int finishAll;
    };
    // With the money display off the unfinished wheel task is left out of the summary.
    for (Case c : {Case{false, 1}, Case{true, 0}}) {
        // Puts the daily tasks back to zero, so the second case does not inherit the claims of the
        // first.
        tasks().RestDialyTask();
        money.shown = c.showMoney;
        finishAndClaim(1);
        finishAndClaim(2);
        EXPECT_EQ(progress(5), 0);  // the win is still ahead
        finishAndClaim(4);
        // Task 3 is never touched and stays at 0 of 2. With the display on it counts as open, so
        // claiming 1, 2 and 4 leaves the summary at 0; with it off, those three are enough.
        EXPECT_EQ(progress(5), c.finishAll) << c.showMoney;
        EXPECT_EQ(tasks().TaskIsFinish(true, 5), c.finishAll == 1);
    }
    MoneyDisplayLink::Clear(&money);
}

TEST_F(TaskDataManagerTest, ClaimsAreMarkedAndUnknownIdsAreLoggedAndAnsweredFalse) {
    tasks().AppendTaskInfo(eTaskType::win, ResourceType::None, 1);
    EXPECT_TRUE(messages.Has("HUD_AchievementTask_Info true"));
    EXPECT_TRUE(tasks().TaskIsFinish(false, 101));
    EXPECT_FALSE(tasks().TaskIsFinish(false, 102));
    messages.lines.clear();
    tasks().SetTaskGetOver(false, 101);
    EXPECT_TRUE(tasks().TaskIsGetOver(false, 101));
    // Achievement 101 was the only finished one still to be claimed, so claiming it turns the flag
    // off; 102 has at most 1 of its 2 wins.
    EXPECT_EQ(messages.lines.front(), "HUD_AchievementTask_Info false");

    // The size is taken before the failed lookups and compared after them, because asking for or
    // claiming an unknown id must not add an entry. The first argument picks the list, and the
    // logged text differs between daily tasks and achievements.
    auto before = tasks().taskData().mDailyTaskList.size();
    EXPECT_FALSE(tasks().TaskIsFinish(true, 77));
    EXPECT_TRUE(world.Logged("没有这个日常任务:77"));
    EXPECT_FALSE(tasks().TaskIsGetOver(false, 78));
    EXPECT_TRUE(world.Logged("没有这个成就任务:78"));
    tasks().SetTaskGetOver(true, 79);
    EXPECT_TRUE(world.Logged("没有这个日常任务:79"));
    EXPECT_EQ(tasks().taskData().mDailyTaskList.size(), before);
}

TEST_F(TaskDataManagerTest, OnlineGiftsFollowTheMinutesPlayedToday) {
    GameDataManager::Instance().LoginInit("dev");
    struct Case {
        int64_t seconds;
        int progress;
    };
    // Progress is the index of the last gift reached, or -1 before the first. At 599 seconds it is
    // still -1 and at 600 it becomes 0; past 90 minutes it stays at 3, even after five hours.
    for (Case c : {Case{0, -1}, Case{9 * 60 + 59, -1}, Case{10 * 60, 0}, Case{20 * 60, 1}, Case{89 * 60, 2},
                   Case{90 * 60, 3}, Case{5 * 3600, 3}}) {
        GameDataManager::Instance().playerData().mOnlineTimeCurDay = c.seconds;
        tasks().UpdateOnlineTaskInfo();
        EXPECT_EQ(tasks().GetOnlinePrograss(), c.progress) << c.seconds;
    }
    EXPECT_EQ(tasks().GetOnlineReward(1), 40);
    EXPECT_EQ(tasks().GetOnlineReward(1), 40);  // a claim is recorded once
    // Claiming gift 1 does not mark gift 0 along with it, though its time was reached earlier.
    EXPECT_EQ(tasks().GetOnlineGiftInfo().mGetedReward, (std::vector<int>{1}));
    EXPECT_TRUE(tasks().OnlineRewardIsGeted(1));
    EXPECT_FALSE(tasks().OnlineRewardIsGeted(0));
}

TEST_F(TaskDataManagerTest, TheSeventhLoginGiftStartsTheCycleAgain) {
    tasks().AddLoginTaskProgress();  // the first start: day 0 is ready at once
    EXPECT_EQ(tasks().GetLoginPrograss(), 0);
    EXPECT_TRUE(messages.Has("HUD_OnlineTask_Info true"));
    // Each round claims the day that is ready and then starts the next one, so after six rounds
    // days 0 to 5 are claimed and progress stands at 6, the last gift.
    for (int day = 0; day < 6; ++day) {
        EXPECT_EQ(tasks().GetLoginReward(day), TaskDataManager::_loginGiftReward[size_t(day)]);
        tasks().AddLoginTaskProgress();
    }
    EXPECT_EQ(tasks().GetLoginGiftInfo().mGetedReward.size(), 6u);
    EXPECT_EQ(tasks().GetLoginPrograss(), 6);
    EXPECT_EQ(tasks().GetLoginReward(6), 140);
    // The claim that completes the seven empties the list and sets progress back to -1, not 0. The
    // next new day therefore raises it to 0, and day 0 can be claimed again.
    EXPECT_EQ(tasks().GetLoginPrograss(), -1);
    EXPECT_TRUE(tasks().GetLoginGiftInfo().mGetedReward.empty());
    tasks().AddLoginTaskProgress();  // the next new day
    EXPECT_EQ(tasks().GetLoginPrograss(), 0);
    EXPECT_FALSE(tasks().LoginRewardIsGeted(0));
}

TEST_F(TaskDataManagerTest, ASecondClaimOfTheSameLoginGiftChangesNothing) {
    // Progress starts at -1, so three new days bring it to 2 and make days 0, 1 and 2 ready.
    for (int i = 0; i < 3; ++i) tasks().AddLoginTaskProgress();
    tasks().GetLoginReward(0);
    tasks().GetLoginReward(1);
    EXPECT_EQ(tasks().GetLoginReward(1), 0);  // nothing paid twice
    EXPECT_EQ(tasks().GetLoginGiftInfo().mGetedReward, (std::vector<int>{0, 1}));
    EXPECT_EQ(tasks().GetLoginPrograss(), 2);
    EXPECT_EQ(tasks().GetLoginReward(7), 0);  // no such day
    EXPECT_EQ(tasks().GetLoginGiftInfo().mGetedReward, (std::vector<int>{0, 1}));
}

TEST_F(TaskDataManagerTest, ANewDayResetsDailyTasksAndOnlineGiftsOnly) {
    tasks().AppendTaskInfo(eTaskType::get, ResourceType::GOLD, 100);
    tasks().SetTaskGetOver(true, 1);
    tasks().AppendTaskInfo(eTaskType::win, ResourceType::None, 1);
    tasks().AddLoginTaskProgress();
    tasks().GetLoginReward(0);
    tasks().SetOnlineTaskProgress(2);
    tasks().GetOnlineReward(0);
    // By now each of the four groups holds something: a claimed daily task, a counted win, a
    // claimed login gift and a claimed online gift. The checks below can thus tell what was reset
    // from what was kept.
    tasks().RestDialyTask();
    EXPECT_EQ(progress(1), 0);
    EXPECT_FALSE(tasks().TaskIsGetOver(true, 1));
    EXPECT_EQ(tasks().GetOnlinePrograss(), 0);
    EXPECT_TRUE(tasks().GetOnlineGiftInfo().mGetedReward.empty());
    EXPECT_EQ(tasks().GetAchivementTaskInfo(101)->mProgress, 1);
    EXPECT_TRUE(tasks().LoginRewardIsGeted(0));
    EXPECT_NE(PersistentMaster::GetData("TaskData"), "");  // and it is saved
}

TEST_F(TaskDataManagerTest, AFreshPlayersRecordOnDisk) {
    useTables({daily(1, eTaskType::loginDays, ResourceType::None, 3)}, {achievement(101, 1, 1, 0)});
    GameDataManager::Instance().LoginInit("dev");
    GameDataManager::Instance().Save();
    records::Drain();
    EXPECT_EQ(files::ReadAll(world.dataDir() / "TaskData.dat").value_or(""),
              R"({"mAcheivementTaskList":[{"mID":101,"mProgress":0,"mGetOver":false,"mIsFinish":false}],)"
              R"("mDailyTaskList":[{"mID":1,"mProgress":1,"mGetOver":false,"mIsFinish":false}],)"
              R"("mOnlineGiftInfo":{"mProgress":-1,"mGetedReward":[],"mAllGeted":true},)"
              R"("mLoginGiftInfo":{"mProgress":0,"mGetedReward":[],"mAllGeted":false},)"
              R"("mLoginGiftCount":0,"mOnlineGiftCount":0})");
}

TEST_F(TaskDataManagerTest, ALoadKeepsTheTasksOfTheCurrentTablesOnly) {
    tasks().AppendTaskInfo(eTaskType::get, ResourceType::GOLD, 40);
    tasks().AppendTaskInfo(eTaskType::get, ResourceType::MONEY, 3);
    tasks().AddLoginTaskProgress();
    tasks().GetLoginReward(0);
    tasks().SaveTaskData();

    // The money task is gone from the tables and a new task came in.
    useTables(
        {daily(1, eTaskType::get, ResourceType::GOLD, 100), daily(6, eTaskType::get, ResourceType::MONEY, 9)},
        {achievement(101, 1, 1, 0)});
    EXPECT_EQ(progress(1), 40);
    // Saved progress is matched by id, not by kind: task 6 asks for money as task 2 did, yet
    // starts at 0 instead of taking over the saved 3.
    EXPECT_EQ(progress(6), 0);
    EXPECT_EQ(tasks().GetDailyTaskInfo(2), nullptr);
    EXPECT_EQ(tasks().GetLoginGiftInfo().mGetedReward, (std::vector<int>{0}));
    tasks().SaveTaskData();
    // The comma in the search text ends the number, so an id such as 20 could not be taken for 2.
    EXPECT_EQ(PersistentMaster::GetData("TaskData").find("\"mID\":2,"), std::string::npos);
}

TEST_F(TaskDataManagerTest, AnUnreadableRecordIsKeptAsideAndTheTasksStartFresh) {
    fs::path file = world.dataDir() / "TaskData.dat";
    // Three ways to be unreadable: text that breaks off, valid JSON that is not an object, and an
    // object whose task list has the wrong type.
    for (std::string bad : {std::string("{\"mDailyTaskList\":["), std::string("null"),
                            std::string("{\"mDailyTaskList\":{}}")}) {
        { std::ofstream(file, std::ios::binary) << bad; }
        world.ClearLog();
        tasks().InitDataM();
        EXPECT_EQ(progress(1), 0) << bad;
        EXPECT_EQ(tasks().GetLoginPrograss(), -1);
        EXPECT_TRUE(world.Logged("|TaskData")) << bad;
        EXPECT_EQ(files::ReadAll(fs::path(file.string() + ".corrupt")).value_or(""), bad);
        // Both files are removed so that the next round cannot pass on what this one left behind.
        fs::remove(file.string() + ".corrupt");
        fs::remove(file);
    }
}

}  // namespace
