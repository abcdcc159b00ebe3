// The wallet raising the tasks of what it pays: the table's side of the task manager.
#include <gtest/gtest.h>

#include "economy/game_data_manager.h"
#include "table/manager_logic.h"
#include "tests/support/task_tables.h"

namespace {

using tasktest::TaskDataManagerTest;

TEST_F(TaskDataManagerTest, MoneyRaisesItsTasksByWholeDollars) {
    GameDataManager::Instance().LoginInit("dev");
    ManagerLogic logic;
    logic.AddCash(0.75f, false);
    EXPECT_EQ(progress(2), 0);
    logic.AddCash(2.40f, false);
    EXPECT_EQ(progress(2), 2);
    logic.AddGold(30, false);
    EXPECT_EQ(progress(1), 30);
}

}  // namespace
