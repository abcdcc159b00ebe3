// The tail of a won game on the real table: the result window's lucky button opens the wheel, the
// wheel hands its prize to the multiplier, the prize is taken through the reward screen, and the
// finished game gives way to the next deal.
#include <gtest/gtest.h>

#include "drivers/autoplay_rewards.h"
#include "economy/table_data_manager.h"
#include "economy/task_data_manager.h"
#include "platform/input_queue.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "screens/reward/random_mult_screen.h"
#include "screens/reward/register_reward_screens.h"
#include "screens/reward/show_reward_screen.h"
#include "screens/wheel/luck_trun_panel.h"
#include "services/persistent_master.h"
#include "stage_world.h"

namespace stagetest {
namespace {

std::vector<LuckTrunTableData> coinWheel() {
    std::vector<LuckTrunTableData> rows;
    for (int16_t i = 0; i < 8; ++i) {
        LuckTrunTableData r;
        r.mBaseID = i;
        r.mRewardItemType = ResourceType::GOLD;
        r.mRewardItemCount = int16_t(100 + i);
        r.mPR = i == 0 ? 10 : 0;  // every spin lands on slot 0: 100 coins
        r.mIcon = "icon_GOLD";
        rows.push_back(r);
    }
    return rows;
}

TEST(WinRewards, TheWheelsPrizeIsTakenThroughTheMultiplierAndTheNextDealIsDealt) {
    StageWorld w({true, Scoring::Standard}, [] {
        RegisterRewardScreens();
        ConnectRewardScreens();
        TableDataManager::mLuckTrunTableData = coinWheel();
    });
    // The win window opens at once; its dance then leads to the result window.
    w.windows.showWinWindow = [](std::function<void()> onLoaded) { onLoaded(); };
    ASSERT_TRUE(w.PlayToWin());
    ASSERT_TRUE(w.world.StepUntil([&] { return w.resultWindows == 1; }, 45 * 60));
    const Solitaire* won = w.stage().GetSolitaire();
    const int64_t gold = w.player().mGold;
    const int progress = w.player().mDialyProgress;  // counted at the win (see below)

    // The result window's lucky button.
    RewardScreenLink::Get().ShowLuckTrunPanel();
    ASSERT_TRUE(w.world.StepUntil(
        [] { return GUIManager::Instance().GetTopUI<RandomMultScreen>() != nullptr; }, 45 * 10));
    auto* mult = GUIManager::Instance().GetTopUI<RandomMultScreen>();
    EXPECT_FLOAT_EQ(mult->_value, 100);
    // No video: the prize as it is, on the top layer.
    w.world.ClickAt(TestWorld::WorldCenter(mult->_closeBtn->gameObject()));
    auto* reward = GUIManager::Instance().GetTheTopUI<ShowRewardScreen>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->_curType, eShowRewardType::OnlyGet);
    w.world.ClickAt(TestWorld::WorldCenter(reward->_getBtn->gameObject()));
    EXPECT_EQ(w.player().mGold, gold + 100);

    // The interstitial is refused (no fill) and the won game gives way to a fresh deal.
    w.DealSettled(won);
    EXPECT_FALSE(w.engine().IsComplete());
    EXPECT_EQ(w.player().mMoves, 0);
    EXPECT_EQ(w.player().mScore, 0);
    EXPECT_EQ(w.player().mDialyProgress, progress);  // not counted again at the end
    EXPECT_FALSE(w.settings().randomDeal);
    EXPECT_EQ(GUIManager::Instance().GetTopUI<RandomMultScreen>(), nullptr);
    EXPECT_EQ(w.player().mGold, gold + 100);  // paid once
}

// What a win earns for the day (a step of the daily boxes, the win task) is counted and kept at
// the win: leaving the wheel mid-spin, or quitting on it, loses neither.
TEST(WinRewards, TheWinsDailyProgressAndWinTaskAreCountedAtTheWin) {
    StageWorld w({true, Scoring::Standard}, [] {
        RegisterRewardScreens();
        ConnectRewardScreens();
        TableDataManager::mLuckTrunTableData = coinWheel();
        DailyTaskTableData win;
        win.mBaseID = 12;
        win.mTaskType = eTaskType::win;
        win.mTargetItemType = ResourceType::None;
        win.mNeedCount = 3;
        win.mRewardItemType = ResourceType::GOLD;
        win.mRewardItemCount = 80;
        TableDataManager::mDialyTaskTableData = {win};
        TaskDataManager::Instance().InitDataM();
    });
    w.windows.showWinWindow = [](std::function<void()> onLoaded) { onLoaded(); };
    auto winTask = [] {
        int progress = 0;
        for (auto& t : TaskDataManager::Instance().GetAllDialyTaskList())
            if (t.mBaseInfo.mTaskType == eTaskType::win) progress = std::max(progress, t.mProgress);
        for (auto& t : TaskDataManager::Instance().GetAllAchivementTaskList())
            if (t.mBaseInfo.mTaskType == eTaskType::win) progress = std::max(progress, t.mProgress);
        return progress;
    };
    const int progress = w.player().mDialyProgress;
    const int task = winTask();
    ASSERT_TRUE(w.PlayToWin());
    ASSERT_TRUE(w.world.StepUntil([&] { return w.resultWindows == 1; }, 45 * 60));
    EXPECT_EQ(w.player().mDialyProgress, progress + 1);
    EXPECT_EQ(winTask(), task + 1);
    auto saved = PersistentMaster::GetJSONData<PlayerData>("PlayerData");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->mDialyProgress, progress + 1);  // what a restart finds

    // The wheel opened and closed mid-spin: nothing more, nothing less.
    RewardScreenLink::Get().ShowLuckTrunPanel();
    w.world.RunFor(2);
    auto* wheel = GUIManager::Instance().GetTopUI<LuckTrunPanel>();
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(wheel->IsPlay);
    w.world.ClickAt(TestWorld::WorldCenter(wheel->_closeBtn->gameObject()));
    w.world.RunFor(8);
    EXPECT_EQ(w.player().mDialyProgress, progress + 1);
    EXPECT_EQ(winTask(), task + 1);
}

// Esc over the multiplier and over its reward window does what their close buttons do: the prize
// as it is, paid, and the next deal.
TEST(WinRewards, EscOverTheMultiplierAndItsRewardPaysThePrizeAndDealsTheNextGame) {
    StageWorld w({true, Scoring::Standard}, [] {
        RegisterRewardScreens();
        ConnectRewardScreens();
        TableDataManager::mLuckTrunTableData = coinWheel();
    });
    w.windows.showWinWindow = [](std::function<void()> onLoaded) { onLoaded(); };
    ASSERT_TRUE(w.PlayToWin());
    ASSERT_TRUE(w.world.StepUntil([&] { return w.resultWindows == 1; }, 45 * 60));
    const Solitaire* won = w.stage().GetSolitaire();
    const int64_t gold = w.player().mGold;
    RewardScreenLink::Get().ShowLuckTrunPanel();
    ASSERT_TRUE(w.world.StepUntil(
        [] { return GUIManager::Instance().GetTopUI<RandomMultScreen>() != nullptr; }, 45 * 10));
    w.world.KeyPress(Key::Escape);
    w.world.Step();
    auto* reward = GUIManager::Instance().GetTheTopUI<ShowRewardScreen>();
    ASSERT_NE(reward, nullptr);
    EXPECT_FLOAT_EQ(reward->_getValue, 100);
    w.world.KeyPress(Key::Escape);
    w.world.Step();
    EXPECT_EQ(w.player().mGold, gold + 100);
    w.DealSettled(won);
    EXPECT_NE(w.stage().GetSolitaire(), won);
    EXPECT_EQ(GUIManager::Instance().GetTopUI<RandomMultScreen>(), nullptr);
    EXPECT_EQ(w.player().mGold, gold + 100);  // paid once
}

TEST(WinRewards, TheAutoplayerPressesThroughTheWheelsRewardsDecliningTheVideo) {
    StageWorld w({true, Scoring::Standard}, [] {
        RegisterRewardScreens();
        ConnectRewardScreens();
        TableDataManager::mLuckTrunTableData = coinWheel();
    });
    w.windows.showWinWindow = [](std::function<void()> onLoaded) { onLoaded(); };
    ASSERT_TRUE(w.PlayToWin());
    ASSERT_TRUE(w.world.StepUntil([&] { return w.resultWindows == 1; }, 45 * 60));
    const Solitaire* won = w.stage().GetSolitaire();
    const int64_t gold = w.player().mGold;
    RewardScreenLink::Get().ShowLuckTrunPanel();
    RewardScreensPresser presser(true);
    ASSERT_TRUE(w.world.StepUntil(
        [&] {
            presser.Update();
            return w.stage().GetSolitaire() != won;
        },
        45 * 30));
    w.DealSettled(won);
    EXPECT_EQ(w.player().mGold, gold + 100);  // the prize as it is: no multiplier video
    EXPECT_FALSE(w.world.Logged("PlayRewardAD:"));
    EXPECT_TRUE(w.world.Logged("autoplay: presses CloseBtn"));
    EXPECT_TRUE(w.world.Logged("autoplay: presses GetBtn"));
    EXPECT_FALSE(presser.Update());  // nothing left to press: the table is the player's again
}

}  // namespace
}  // namespace stagetest
