// Every button that pays or spends, pressed twice in one frame as a fast double tap delivers it:
// each reward is paid once and each price spent once.
#include "tests/screens/reward_screens_fixture.h"

#include "economy/game_data.h"
#include "frame/time_manager.h"
#include "hud/pop_up_manager.h"
#include "hud/result_window_screen.h"
#include "platform/ui/button.h"
#include "screens/reward/random_mult_screen.h"
#include "screens/slot/slot_screen.h"
#include "screens/tasks/next_login_gift_screen.h"
#include "screens/tasks/online_task_screen.h"
#include "screens/tasks/register_task_screens.h"
#include "screens/tasks/task_items.h"
#include "screens/tasks/task_screen.h"
#include "screens/wheel/luck_trun_panel.h"

namespace rewardtest {
namespace {

class PayOnceTest : public RewardScreensTest {
protected:
    void SetUp() override {
        TimeManager::PinDeviceClock([this] { return now; });
        RegisterTaskScreens();
        TableDataManager::Instance();
        // One coin task a day and one coin achievement, both done at the first win.
        DailyTaskTableData daily;
        daily.mBaseID = 12;
        daily.mTaskType = eTaskType::win;
        daily.mTargetItemType = ResourceType::None;
        daily.mNeedCount = 1;
        daily.mIcon = "icon_GOLD";
        daily.mRewardItemType = ResourceType::GOLD;
        daily.mRewardItemCount = 80;
        daily.mDesc = "Win a game";
        TableDataManager::mDialyTaskTableData = {daily};
        AchievementTaskTableData first;
        first.mBaseID = 1;
        first.mTaskType = eTaskType::win;
        first.mTargetItemType = ResourceType::None;
        first.mNeedCount = 1;
        first.mFirst = 1;
        first.mIcon = "icon_star";
        first.mRewardItemType = ResourceType::GOLD;
        first.mRewardItemCount = 100;
        first.mDesc = "Win a game";
        TableDataManager::mAchievementTaskTableData = {first};
        RewardScreensTest::SetUp();
    }
    template <class T>
    T* Open(const std::string& name) {
        T* shown = nullptr;
        GUIManager::Instance().ShowUI<T>(name, true, true, [&](T* s) {
            s->InitDataM();
            shown = s;
        });
        world.Step();
        return shown;
    }
    // Takes the reward screen on top and lets its flight land.
    void TakeTopReward() {
        ShowRewardScreen* r = OpenReward();
        ASSERT_NE(r, nullptr);
        Click(r->_getBtn);
        world.RunFor(1);
    }
    int64_t now = 1767268800000;
    void DoubleClick(Component* c) { world.ClickTwiceInOneFrame(TestWorld::WorldCenter(c->gameObject())); }
    int RewardScreensOpen() { return Count<ShowRewardScreen>(); }
};

RewardRequest take(ResourceType res, float amount, eShowRewardType type = eShowRewardType::OnlyGet) {
    RewardRequest r;
    r.type = type;
    r.resource = res;
    r.amount = amount;
    return r;
}

TEST_F(PayOnceTest, TakeAndCloseOfTheRewardScreenPayOnceWhenPressedTwiceInAFrame) {
    for (bool byClose : {false, true}) {
        Player().mGold = 0;
        ShowRewardScreen* s = Reward(take(ResourceType::GOLD, 100));
        ASSERT_NE(s, nullptr);
        DoubleClick(byClose ? s->_closeBtn : s->_getBtn);
        world.Step(2);
        EXPECT_EQ(Player().mGold, 100) << (byClose ? "close" : "take");
        EXPECT_EQ(OpenReward(), nullptr);
    }
}

// The claims of the task screen's rows and of the gift screen's gifts: pressed twice in one frame,
// one reward screen opens and the claim pays once.
TEST_F(PayOnceTest, TaskAndGiftClaimsOpenOneRewardScreenAndPayOnce) {
    TaskDataManager& tasks = TaskDataManager::Instance();
    tasks.AppendTaskInfo(eTaskType::win, ResourceType::None, 1);
    tasks.SetOnlineTaskProgress(1);

    auto* screen = Open<TaskScreen>("TaskScreen");
    ASSERT_NE(screen, nullptr);
    struct Row {
        const char* name;
        std::function<Button*()> find;
        int64_t* paid;
    };
    auto gold = [&]() -> Button* {
        for (auto& item : screen->_dailyItemList)
            if (item->_curState == eTaskState::canGet &&
                item->mInfo.mBaseInfo.mRewardItemType == ResourceType::GOLD)
                return item->_getBtn;
        return nullptr;
    };
    auto achievement = [&]() -> Button* {
        for (auto& item : screen->_achievementItemList)
            if (item->_curState == eTaskState::canGet &&
                item->mInfo.mBaseInfo.mRewardItemType == ResourceType::GOLD)
                return item->_getBtn;
        return nullptr;
    };
    for (bool daily : {true, false}) {
        screen->OnChangePageTrigger(daily ? 2 : 1);
        world.Step();
        Button* b = daily ? gold() : achievement();
        ASSERT_NE(b, nullptr) << daily;
        const int64_t before = Player().mGold;
        DoubleClick(b);
        EXPECT_EQ(RewardScreensOpen(), 1) << daily;
        const float amount = OpenReward()->_getValue;
        TakeTopReward();
        EXPECT_EQ(Player().mGold, before + int64_t(amount)) << daily;
        EXPECT_EQ(RewardScreensOpen(), 0);
    }
    GUIManager::Instance().PopUI();
    world.Step();

    auto* gifts = Open<OnlineTaskScreen>("OnlineTaskScreen");
    ASSERT_NE(gifts, nullptr);
    for (Button* b : {gifts->_loginGiftItemGoup[0]->mBtn, gifts->_onlineGiftItemGroup[0]->mBtn}) {
        const int64_t before = Player().mGold;
        DoubleClick(b);
        EXPECT_EQ(RewardScreensOpen(), 1);
        const float amount = OpenReward()->_getValue;
        TakeTopReward();
        EXPECT_EQ(Player().mGold, before + int64_t(amount));
    }
    EXPECT_TRUE(tasks.LoginRewardIsGeted(0));
    EXPECT_TRUE(tasks.OnlineRewardIsGeted(0));
}

TEST_F(PayOnceTest, TheNextLoginGiftOpensOneRewardScreenAndPaysOnce) {
    StartAds();
    now += 25LL * 3600 * 1000;
    auto* screen = Open<NextLoginGiftScreen>("NextLoginGiftScreen");
    ASSERT_NE(screen, nullptr);
    DoubleClick(screen->_okBtn);
    EXPECT_EQ(RewardScreensOpen(), 1);
    ShowRewardScreen* r = OpenReward();
    ASSERT_NE(r, nullptr);
    world.ClickTwiceInOneFrame(TestWorld::WorldCenter(r->_playADBtn->gameObject()));
    WatchVideo();
    TakeTopReward();
    EXPECT_FLOAT_EQ(Player().mCash, 10);
    EXPECT_EQ(RewardScreensOpen(), 0);
}

// A tripled reward's video asked twice in one frame is watched once and triples once.
TEST_F(PayOnceTest, TheTripleVideoPressedTwiceTriplesOnce) {
    StartAds();
    ShowRewardScreen* s = Reward(take(ResourceType::GOLD, 50, eShowRewardType::GetAndADMultiple));
    DoubleClick(s->_multipleBtn);
    WatchVideo();
    world.Step(5);
    s = OpenReward();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->_getValue, 150);
    Click(s->_getBtn);
    world.Step(2);
    EXPECT_EQ(Player().mGold, 150);
}

// Buying tickets: a second press in the frame of the purchase spends nothing more.
TEST_F(PayOnceTest, ABuyPressedTwiceSpendsOnce) {
    RewardRequest r = take(ResourceType::lottoTicket, 3, eShowRewardType::PlayADAndBuy);
    r.costType = ResourceType::GOLD;
    r.costValue = 1500;
    Player().mGold = 4000;
    const int tickets = Player().mLottoTicket;
    ShowRewardScreen* s = Reward(r);
    DoubleClick(s->_buyBtn);
    world.Step(2);
    if (ShowRewardScreen* left = OpenReward()) Click(left->_getBtn);
    world.Step(2);
    EXPECT_EQ(Player().mGold, 2500);
    EXPECT_EQ(Player().mLottoTicket, tickets + 3);
}

// The result window's lucky button: one wheel, one spin, one multiplier, one payout.
TEST_F(PayOnceTest, TheLuckyButtonPressedTwiceSpinsOneWheel) {
    LuckTrunTableData row;
    row.mRewardItemType = ResourceType::GOLD;
    row.mRewardItemCount = 100;
    row.mIcon = "icon_GOLD";
    TableDataManager::mLuckTrunTableData.clear();
    for (int16_t id = 0; id < 8; ++id) {
        row.mBaseID = id;
        row.mPR = 10;
        TableDataManager::mLuckTrunTableData.push_back(row);
    }
    PopUpManager::RegisterLayouts();
    GUIManager::Instance().ShowUI<ResultWindowScreen>("ResultWindowScreen", true, true, nullptr);
    world.RunFor(0.5);
    GameObject* lucky = GameObject::Find("LuckyWheel");
    ASSERT_NE(lucky, nullptr);
    world.ClickTwiceInOneFrame(TestWorld::WorldCenter(lucky));
    world.Step();
    EXPECT_EQ(Count<LuckTrunPanel>(), 1);
    world.RunFor(8);
    EXPECT_EQ(Count<RandomMultScreen>(), 1);
}

// The multiplier: its spin video asked twice is one video; its close pressed twice pays once.
TEST_F(PayOnceTest, TheMultiplierPaysOnceByVideoOrByClose) {
    TableDataManager::mRandomMultData = {{0, 0, {}}, {8, 10, {}}};
    StartAds();
    for (bool byVideo : {true, false}) {
        Player().mGold = 0;
        RandomMultScreen* m = nullptr;
        GUIManager::Instance().ShowUI<RandomMultScreen>("RandomMultScreen", false, false,
                                                        [&](RandomMultScreen* s) {
                                                            s->InitDataM(ResourceType::GOLD, 40);
                                                            m = s;
                                                        });
        world.RunFor(0.5);
        ASSERT_NE(m, nullptr);
        if (byVideo) {
            DoubleClick(m->_playADBtn);
            WatchVideo();
        } else {
            DoubleClick(m->_closeBtn);
        }
        ASSERT_TRUE(world.StepUntil([&] { return OpenReward() != nullptr; }, 45 * 30)) << byVideo;
        world.RunFor(3);
        EXPECT_EQ(RewardScreensOpen(), 1) << byVideo;
        ShowRewardScreen* r = OpenReward();
        EXPECT_FLOAT_EQ(r->_getValue, byVideo ? 200 : 40);
        Click(r->_getBtn);
        world.RunFor(3);
        EXPECT_EQ(Player().mGold, byVideo ? 200 : 40);
        while (GUIManager::Instance().GetTopUI<RandomMultScreen>()) {
            GUIManager::Instance().PopUI();
            world.Step();
        }
    }
}

// The slot's coin spin pressed twice in a frame spends 1000 coins once and spins once.
TEST_F(PayOnceTest, TheSlotsCoinSpinPressedTwiceSpendsOnce) {
    Player().mGold = 5000;
    auto* slot = Open<SlotScreen>("SlotScreen");
    ASSERT_NE(slot, nullptr);
    DoubleClick(slot->_goldBtn);
    EXPECT_EQ(Player().mGold, 4000);
    EXPECT_EQ(Player().GetResouce(ResourceType::slotPrizePool), 1);
}

// The slot's video spin pressed twice in a frame: one video, one spin.
TEST_F(PayOnceTest, TheSlotsVideoSpinPressedTwiceSpinsOnce) {
    StartAds();
    auto* slot = Open<SlotScreen>("SlotScreen");
    ASSERT_NE(slot, nullptr);
    DoubleClick(slot->_adBtn);
    WatchVideo();
    EXPECT_TRUE(slot->_isRuning);
    ASSERT_TRUE(world.StepUntil([&] { return !slot->_isRuning; }, 45 * 15));
    EXPECT_EQ(Player().GetResouce(ResourceType::slotPrizePool), 1);
    EXPECT_LE(RewardScreensOpen(), 1);
}

}  // namespace
}  // namespace rewardtest
