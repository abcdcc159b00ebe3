// The task screen, the gift screen and the next-login gift screen, opened by name through the
// screen manager and played by touch: what each row and gift shows, the red dots, and the claims,
// which ask the reward screen to pay and are marked once it has.
#include <gtest/gtest.h>

#include "economy/game_data_manager.h"
#include "economy/reward_request.h"
#include "economy/reward_screen.h"
#include "economy/table_data_manager.h"
#include "economy/task_data_manager.h"
#include "economy/tip_panel.h"
#include "frame/controller.h"
#include "frame/event_dispatcher.h"
#include "frame/gui_manager.h"
#include "frame/noti_const.h"
#include "frame/time_manager.h"
#include "platform/log.h"
#include "platform/render/painter.h"
#include "platform/render/renderer.h"
#include "platform/resources.h"
#include "platform/testing/test_world.h"
#include "platform/ui/button.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/image.h"
#include "platform/ui/screen.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "screens/tasks/next_login_gift_screen.h"
#include "screens/tasks/online_task_screen.h"
#include "screens/tasks/register_task_screens.h"
#include "screens/tasks/task_screen.h"
#include "table/stage_manager.h"
#include "view/art/game_art.h"

namespace {

// Counts the next-login gift's message to the HUD.
class NextGiftListener : public IView {
public:
    // Registers for this one message only, so OnMessage can count without looking at what it
    // received.
    NextGiftListener() {
        Controller::Instance().RegisterViewCommand(this, {NotiConst::HUD_NEXTLOGINGIFT_INFO});
    }
    void OnMessage(const IMessage&) override { ++heard; }
    int heard = 0;
};

// Stands in for the reward screen: opens an empty screen and keeps what it was asked to show.
class FakeRewardScreen : public UIBase {};
struct FakeRewardLink : IRewardScreen {
    // Not owned: it points to the fixture's vector, and while it is null requests are not kept.
    std::vector<RewardRequest>* asked = nullptr;
    bool ShowReward(const RewardRequest& r) override {
        GUIManager::Instance().ShowUI<FakeRewardScreen>("ShowRewardScreen", false, false, nullptr);
        if (asked) asked->push_back(r);
        return true;
    }
    void ShowLuckTrunPanel() override {}
};
// What the program answers before the reward screens register: it opens the screen by name as it
// is, which pays nothing.
struct ByNameRewardLink : IRewardScreen {
    bool ShowReward(const RewardRequest&) override {
        bool opened = false;
        GUIManager::Instance().ShowUI<UIBase>("ShowRewardScreen", true, true,
                                              [&](UIBase*) { opened = true; });
        if (!opened) Log::Warn("screen ShowRewardScreen has no layout: the reward is not shown");
        return false;
    }
    void ShowLuckTrunPanel() override {}
};

// Rows are linked by id: first is 1 on the row that begins a chain, and next is the id of the
// following row, or 0 at the end. The reward is 100 * id, so the amount in a request tells which
// link was claimed; 200 means row 2.
AchievementTaskTableData achievement(int id, int need, int first, int next, eTaskType type = eTaskType::win) {
    AchievementTaskTableData r;
    r.mBaseID = id;
    r.mTaskType = type;
    r.mTargetItemType = ResourceType::None;
    r.mNeedCount = need;
    r.mFirst = first;
    r.mNextID = next;
    r.mIcon = "icon_star";
    r.mRewardItemType = ResourceType::GOLD;
    r.mRewardItemCount = 100 * id;
    r.mDesc = "Win " + std::to_string(need) + " games";
    return r;
}

// The resource res matters for tasks that count something gained or spent, such as 100 GOLD; tasks
// such as a win pass ResourceType::None.
DailyTaskTableData daily(int id, eTaskType type, ResourceType res, int need, ResourceType reward, int count,
                         const std::string& desc) {
    DailyTaskTableData r;
    r.mBaseID = id;
    r.mTaskType = type;
    r.mTargetItemType = res;
    r.mNeedCount = need;
    r.mIcon = "icon_GOLD";
    r.mRewardItemType = reward;
    r.mRewardItemCount = count;
    r.mDesc = desc;
    return r;
}

class TaskScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameArt();
        RegisterTaskScreens();
        fakeLink.asked = &asked;
        // The lambda reads the member each time it is called, so a test moves the clock simply by
        // adding to now. It is set before LoginInit, so the login already sees the pinned time.
        TimeManager::PinDeviceClock([this] { return now; });
        // Called only to have the manager made before its static tables are filled, so nothing its
        // creation does can come after the assignments below.
        TableDataManager::Instance();
        // Two chains: 1, 2, 3, which need 1, 2 and 3 wins, and row 7 on its own, which wins do not
        // move.
        TableDataManager::mAchievementTaskTableData = {achievement(1, 1, 1, 2), achievement(2, 2, 0, 3),
                                                       achievement(3, 3, 0, 0),
                                                       achievement(7, 1, 1, 0, eTaskType::getSkin)};
        TableDataManager::mDialyTaskTableData = {
            daily(11, eTaskType::get, ResourceType::GOLD, 100, ResourceType::GOLD, 80, "Collect 100 coins"),
            daily(12, eTaskType::win, ResourceType::None, 1, ResourceType::MONEY, 2, "Win a game"),
            daily(13, eTaskType::cost, ResourceType::Undo, 1, ResourceType::Undo, 1, "Use Undo once"),
            daily(14, eTaskType::finishAllDailyTask, ResourceType::None, 1, ResourceType::GOLD, 200,
                  "Finish all daily tasks")};
        // Has to follow the tables, as the tasks are set up from them.
        TaskDataManager::Instance().InitDataM();
        GameDataManager::Instance().LoginInit("dev");
        world.Step();
    }
    // The link holds the address of a fixture member, which is about to be destroyed.
    void TearDown() override { RewardScreenLink::Clear(&fakeLink); }

    // Layouts stay registered for the life of the process, so a test that needs the game without a
    // reward screen runs before any other registers this one (ctest runs each test on its own).
    void withRewardScreen() {
        RewardScreenLink::Set(&fakeLink);
        Resources::Register("GUI/ShowRewardScreen", [](GameObject* parent) {
            GameObject* go = CreateUIObject("ShowRewardScreen", parent);
            go->AddComponent<FakeRewardScreen>();
            return go;
        });
    }

    // Opens a screen by name, fills it in the callback and hands back the pointer caught there.
    // The callback writes to a local by reference, so it must run before this returns.
    template <class T>
    T* open(const std::string& name) {
        if (name != "TaskScreen" || !noRewardScreen) withRewardScreen();
        T* shown = nullptr;
        GUIManager::Instance().ShowUI<T>(name, true, true, [&](T* s) {
            s->InitDataM();
            shown = s;
        });
        world.Step();
        return shown;
    }
    void click(Component* c) { world.ClickAt(TestWorld::WorldCenter(c->gameObject())); }
    std::string tip() { return TipPanel::Instance()->text->text(); }
    // Pays the last reward asked for, as the reward screen does, and closes it.
    void pay() {
        ASSERT_FALSE(asked.empty());
        // A copy, because onFinish could lead to another request, and a vector that grows may move
        // its elements while one is in use.
        RewardRequest r = asked.back();
        // The reward screen goes first, so the screen that asked is back on top when its
        // completion runs.
        GUIManager::Instance().PopUI();
        // The completion runs only if the request asked for a refresh; without it pay() just
        // closes the screen.
        if (r.refresh && r.onFinish) r.onFinish();
        world.Step();
    }
    // Draws the current world without a window and leaves the picture in frame, where pixel()
    // reads it. Each call replaces the last picture, so colour checks have to follow the picture
    // they are about.
    void savePicture(const std::string& file, int width = 540, int height = 960) {
        auto renderer = MakeOffscreenRenderer(width, height);
        ASSERT_TRUE(renderer);
        DrawList list;
        BuildDrawList(world.world(), list);
        renderer->Draw(list);
        ASSERT_TRUE(renderer->ReadFrame(frame));
        EXPECT_TRUE(renderer->SaveScreenshot(std::string(SOLITAIRE_BINARY_DIR) + "/" + file));
    }
    // The picture's colour under a point of the reference view.
    uint32_t pixel(Vector2 world) const {
        // The reference view is 1080 wide and its y runs upwards, while rows of the picture count
        // from the top. In a 540 x 960 picture the scale is 0.5, so the point (540, 960) is read
        // at column 270, row 960 - 1 - 480 = 479.
        float scale = float(frame.width) / 1080.0f;
        return frame.At(int(world.x * scale), frame.height - 1 - int(world.y * scale));
    }
    static bool isRed(uint32_t p) {
        // Red sits in bits 16 to 23, then green, then blue. 0xE02020 has 224, 32 and 32 and
        // passes; white fails on green and blue. The margins leave room for shading.
        return ((p >> 16) & 255) > 180 && ((p >> 8) & 255) < 90 && (p & 255) < 90;
    }

    TaskDataManager& tasks() { return TaskDataManager::Instance(); }
    PlayerData& player() { return GameDataManager::Instance().playerData(); }

    bool noRewardScreen = false;
    TestWorld world;
    // Counted in milliseconds, as the steps added to it in the tests show.
    int64_t now = 1767268800000;  // the first start
    std::vector<RewardRequest> asked;
    FakeRewardLink fakeLink;
    SpriteImage frame;
};

TEST_F(TaskScreensTest, AnAchievementChainIsShownAtItsFirstUnclaimedLink) {
    // A and B reached, nothing claimed: the row waits on A.
    tasks().AppendTaskInfo(eTaskType::win, ResourceType::None, 2);
    // Two wins are enough for links 1 and 2 but not for link 3, which needs three.
    auto* screen = open<TaskScreen>("TaskScreen");
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->_achievementItemList.size(), 2u);  // one row per chain
    // This pointer is used to the end of the test, across several refreshes. It stays good only
    // because InitDataM fills the existing rows again and does not build new ones.
    AchievementTaskItem* row = screen->_achievementItemList[0].get();
    EXPECT_EQ(row->mBaseTaskID, 1);
    EXPECT_EQ(row->mCurTaskID, 1);
    EXPECT_EQ(row->_curState, eTaskState::canGet);
    // A claimed, B reached but not claimed: the row shows B, ready.
    tasks().SetTaskGetOver(false, 1);
    screen->InitDataM();
    EXPECT_EQ(screen->_achievementItemList.size(), 2u);  // the rows are kept
    EXPECT_EQ(row->mCurTaskID, 2);
    EXPECT_EQ(row->_curState, eTaskState::canGet);
    EXPECT_EQ(row->_progressText->text(), "2/2");
    EXPECT_TRUE(screen->_achievementRedPoint->activeSelf());

    click(row->_getBtn);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].type, eShowRewardType::GetAndADMultiple);
    EXPECT_EQ(asked[0].resource, ResourceType::GOLD);
    // 100 * 2, so it is link 2 that was claimed and not the start of the chain.
    EXPECT_EQ(asked[0].amount, 200);
    EXPECT_EQ(asked[0].adPlacement, "Multiple_AchievementTask_mult");
    EXPECT_FALSE(tasks().TaskIsGetOver(false, 2));  // nothing is marked before the reward is paid
    pay();
    // B claimed, C still ahead: the row moves on to C.
    EXPECT_TRUE(tasks().TaskIsGetOver(false, 2));
    EXPECT_EQ(row->mCurTaskID, 3);
    EXPECT_EQ(row->_curState, eTaskState::cantGet);
    // The wins are counted for the whole chain: the same 2 that filled link 2 now stand against
    // the 3 of the next one.
    EXPECT_EQ(row->_progressText->text(), "2/3");
    // Nothing else is ready either, as the chain of row 7 has made no progress, so the dot has to
    // go out.
    EXPECT_FALSE(screen->_achievementRedPoint->activeSelf());

    // The last link claimed: the row stays on it, done.
    tasks().AppendTaskInfo(eTaskType::win, ResourceType::None, 1);
    // The first argument picks the list: false for achievements, true for daily tasks.
    tasks().SetTaskGetOver(false, 3);
    // The row is given the start of its chain and finds the link to show by itself. With no next
    // link after 3 it stays there and reports it as claimed.
    row->InitDataM(*tasks().GetAchivementTaskInfo(1));
    EXPECT_EQ(row->mCurTaskID, 3);
    EXPECT_EQ(row->_curState, eTaskState::getOver);
}

TEST_F(TaskScreensTest, DailyRowsClaimCoinsAndMoneyAndRefuseTheRest) {
    // Together the three lines complete tasks 11, 12 and 13, so their rows are ready from the
    // start.
    tasks().AppendTaskInfo(eTaskType::get, ResourceType::GOLD, 100);
    tasks().AppendTaskInfo(eTaskType::win, ResourceType::None, 1);
    tasks().AppendTaskInfo(eTaskType::cost, ResourceType::Undo, 1);
    auto* screen = open<TaskScreen>("TaskScreen");
    click(screen->_dailyBtn);
    EXPECT_EQ(screen->_title->text(), "DAILY BONUS");
    EXPECT_TRUE(screen->_dialyRect->gameObject()->activeSelf());
    EXPECT_FALSE(screen->_achievementRect->gameObject()->activeSelf());
    EXPECT_TRUE(screen->_dailyRedPoint->activeSelf());
    ASSERT_EQ(screen->_dailyItemList.size(), 4u);
    // The rows are picked by index before any claim, as claimed ones move down in the list;
    // afterwards the pointers are used and not the positions.
    DailyTaskItem* coins = screen->_dailyItemList[0].get();
    DailyTaskItem* money = screen->_dailyItemList[1].get();
    DailyTaskItem* undo = screen->_dailyItemList[2].get();
    DailyTaskItem* all = screen->_dailyItemList[3].get();

    // An undo reward cannot be paid from a row: nothing is asked.
    click(undo->_getBtn);
    EXPECT_TRUE(asked.empty());
    // A task still ahead shows the tip.
    click(all->_getBtn);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(tip(), "Task is uncompleted!");

    click(money->_getBtn);
    ASSERT_EQ(asked.size(), 1u);
    // Money is offered only for a video, while coins may be taken plainly or multiplied; the
    // placement names of the two differ accordingly.
    EXPECT_EQ(asked[0].type, eShowRewardType::OnlyPlayAD);
    EXPECT_EQ(asked[0].resource, ResourceType::MONEY);
    EXPECT_EQ(asked[0].amount, 2);
    EXPECT_EQ(asked[0].adPlacement, "Multiple_DailyTask__Normal");
    pay();
    EXPECT_EQ(money->_curState, eTaskState::getOver);
    EXPECT_TRUE(tasks().TaskIsGetOver(true, 12));
    click(coins->_getBtn);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].adPlacement, "Multiple_DailyTask_mult");
    pay();
    EXPECT_EQ(coins->_curState, eTaskState::getOver);
    // The claimed rows went to the bottom of the list; the undo row is ready and stays up.
    EXPECT_EQ(coins->gameObject()->GetSiblingIndex(), 3);
    EXPECT_TRUE(screen->_dailyRedPoint->activeSelf());  // the undo task waits
}

// Claims pressed twice in one frame (a fast double tap, before any reward screen covers them): one
// reward asked for each; once its screen is gone unpaid, the claim can be made again.
TEST_F(TaskScreensTest, AClaimPressedTwiceInOneFrameAsksForOneReward) {
    tasks().AppendTaskInfo(eTaskType::get, ResourceType::GOLD, 100);
    tasks().AppendTaskInfo(eTaskType::win, ResourceType::None, 1);
    auto* screen = open<TaskScreen>("TaskScreen");
    auto twice = [this](Component* c) {
        world.ClickTwiceInOneFrame(TestWorld::WorldCenter(c->gameObject()));
    };
    twice(screen->_achievementItemList[0]->_getBtn);
    EXPECT_EQ(asked.size(), 1u);
    click(screen->_dailyBtn);
    twice(screen->_dailyItemList[0]->_getBtn);
    ASSERT_EQ(asked.size(), 2u);
    ASSERT_TRUE(asked[1].onClosed);
    GUIManager::Instance().PopUI();
    asked[1].onClosed();  // declined: the row may be claimed again
    world.Step();
    click(screen->_dailyItemList[0]->_getBtn);
    EXPECT_EQ(asked.size(), 3u);
    GUIManager::Instance().CloseAllUI();
    world.Step();

    tasks().SetOnlineTaskProgress(1);
    auto* gifts = open<OnlineTaskScreen>("OnlineTaskScreen");
    twice(gifts->_loginGiftItemGoup[0]->mBtn);
    EXPECT_EQ(asked.size(), 4u);
    twice(gifts->_onlineGiftItemGroup[0]->mBtn);
    EXPECT_EQ(asked.size(), 5u);
}

TEST_F(TaskScreensTest, WithoutARewardScreenAClaimIsAskedForAndNothingIsMarked) {
    if (Resources::Has("GUI/ShowRewardScreen"))
        GTEST_SKIP() << "an earlier test of this process registered it";
    noRewardScreen = true;
    ByNameRewardLink byName;
    RewardScreenLink::SetFallback(&byName);
    tasks().AppendTaskInfo(eTaskType::win, ResourceType::None, 1);
    auto* screen = open<TaskScreen>("TaskScreen");
    world.ClearLog();
    click(screen->_achievementItemList[0]->_getBtn);
    EXPECT_TRUE(world.Logged("LoadUI ShowRewardScreen"));
    EXPECT_TRUE(world.Logged("screen ShowRewardScreen has no layout"));
    EXPECT_FALSE(tasks().TaskIsGetOver(false, 1));
    EXPECT_EQ(screen->_achievementItemList[0]->_curState, eTaskState::canGet);
}

TEST_F(TaskScreensTest, TheGiftScreenShowsEachGiftsStateAndPaysThroughTheRewardScreen) {
    // Progress 1 makes gifts 0 and 1 ready; claiming gift 0 right after it leaves one gift in each
    // of the three states, with gift 3 waiting like gift 2.
    tasks().SetOnlineTaskProgress(1);
    tasks().GetOnlineReward(0);
    auto* screen = open<OnlineTaskScreen>("OnlineTaskScreen");
    ASSERT_NE(screen, nullptr);
    const eTaskState expected[] = {eTaskState::getOver, eTaskState::canGet, eTaskState::cantGet,
                                   eTaskState::cantGet};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(screen->_onlineGiftItemGroup[i]->mState, expected[i]) << i;
    // The first start made day 1's gift ready.
    EXPECT_EQ(screen->_loginGiftItemGoup[0]->mState, eTaskState::canGet);
    EXPECT_EQ(screen->_loginGiftItemGoup[1]->mState, eTaskState::cantGet);
    // A claimed gift no longer takes clicks, whereas one that is not ready stays clickable so that
    // it can show the tip.
    EXPECT_FALSE(screen->_onlineGiftItemGroup[0]->mBtn->interactable());

    click(screen->_onlineGiftItemGroup[2]->mBtn);
    EXPECT_EQ(tip(), "The bonus is not ready.Please claim it later.");
    EXPECT_TRUE(asked.empty());

    click(screen->_loginGiftItemGoup[0]->mBtn);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].type, eShowRewardType::GetAndADMultiple);
    EXPECT_EQ(asked[0].amount, 20);
    EXPECT_EQ(asked[0].adPlacement, "OnlineTask_Login");
    pay();
    // Marked through the completion that pay() runs, and the open screen shows the change without
    // being opened again.
    EXPECT_TRUE(tasks().LoginRewardIsGeted(0));
    EXPECT_EQ(screen->_loginGiftItemGoup[0]->mState, eTaskState::getOver);

    click(screen->_onlineGiftItemGroup[1]->mBtn);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].amount, 40);
    EXPECT_EQ(asked[1].adPlacement, "OnlineTask_OnlineTime");
    pay();
    EXPECT_TRUE(tasks().OnlineRewardIsGeted(1));
    EXPECT_EQ(screen->_onlineGiftItemGroup[1]->mState, eTaskState::getOver);
}

TEST_F(TaskScreensTest, TheSeventhLoginGiftStartsTheWeekAgainOnScreen) {
    // The first start has already made gift 0 ready, so each round claims the ready gift and moves
    // one day on. After six rounds gifts 0 to 5 are claimed and gift 6 is ready.
    for (int day = 0; day < 6; ++day) {
        tasks().GetLoginReward(day);
        tasks().AddLoginTaskProgress();
    }
    auto* screen = open<OnlineTaskScreen>("OnlineTaskScreen");
    EXPECT_EQ(screen->_loginGiftItemGoup[5]->mState, eTaskState::getOver);
    EXPECT_EQ(screen->_loginGiftItemGoup[6]->mState, eTaskState::canGet);
    click(screen->_loginGiftItemGoup[6]->mBtn);
    EXPECT_EQ(asked.back().amount, 140);
    pay();
    // Claiming the seventh gift clears the whole row, including the six claimed before it.
    for (auto* item : screen->_loginGiftItemGoup) EXPECT_EQ(item->mState, eTaskState::cantGet);
    // The progress is the index of the latest gift reached, so the new week starts at -1; at 0 the
    // first gift could be claimed again on the same day.
    EXPECT_EQ(tasks().GetLoginPrograss(), -1);
}

TEST_F(TaskScreensTest, ThePlayTimeBarFollowsTheClocksSeconds) {
    GameDataManager::Instance().EnterPlayWorld();  // the player data counts the clock's seconds
    auto* screen = open<OnlineTaskScreen>("OnlineTaskScreen");
    EXPECT_EQ(screen->_timeToNextTargetText->text(), "00:00:00");
    struct Case {
        int64_t seconds;
        std::string text;
        float position;
        eTaskState firstGift;
    };
    // The bar goes by whole minutes: 599 seconds are 9 of the 10 minutes to the first mark, so it
    // stands at 0.9 and not at 0.998. 40 minutes lie halfway between the marks 20 and 60, which
    // gives 2.5, and 95 minutes are past the last mark, so the bar stays at 4.
    for (Case c :
         {Case{599, "00:09:59", 0.9f, eTaskState::cantGet}, Case{600, "00:10:00", 1, eTaskState::canGet},
          Case{40 * 60, "00:40:00", 2.5f, eTaskState::canGet},
          Case{95 * 60, "All Finish!", 4, eTaskState::canGet}}) {
        // One second less than the case asks for, because the event below adds it.
        player().mOnlineTimeCurDay = c.seconds - 1;
        EventDispatcher().DoEvent("1TimeManager", {});  // the player data counts the second, then the screen
        EXPECT_EQ(screen->_timeToNextTargetText->text(), c.text) << c.seconds;
        EXPECT_NEAR(screen->_onlineprograssSlider->slider->value(), c.position, 0.02f) << c.seconds;
        EXPECT_EQ(screen->_onlineGiftItemGroup[0]->mState, c.firstGift) << c.seconds;
    }
}

// Checks the mapping alone, on a plain SliderExpand without a screen.
TEST_F(TaskScreensTest, SliderMarksSitAtEvenSteps) {
    SliderExpand s;
    s.mValueGroup = {10, 20, 60, 90};
    struct Case {
        float x, position;
    };
    // A position is the number of marks passed plus the share of the way to the next one. For 15
    // that is 1 + 5/10 = 1.5, for 40 it is 2 + 20/40 = 2.5 and for 75 it is 3 + 15/30 = 3.5.
    // Values beyond the last mark stay at 4.
    for (Case c : {Case{0, 0}, Case{5, 0.5f}, Case{10, 1}, Case{15, 1.5f}, Case{20, 2}, Case{40, 2.5f},
                   Case{75, 3.5f}, Case{90, 4}, Case{200, 4}})
        EXPECT_FLOAT_EQ(s.PositionOf(c.x), c.position) << c.x;
    // The largest value is the last mark.
    EXPECT_EQ(s.mMaxValue(), 90);
}

TEST_F(TaskScreensTest, TheNextLoginGiftWaitsADayAfterTheFirstStart) {
    NextGiftListener hud;
    // Counted from the first start, this leaves one hour of the day to wait.
    now += 23LL * 3600 * 1000;
    auto* screen = open<NextLoginGiftScreen>("NextLoginGiftScreen");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->_timeText->text(), "Claim it after 01:00:00");
    now += 1000;
    // The text changes on the tick of the clock, so moving now alone would not be enough.
    EventDispatcher().DoEvent("1TimeManager", {});
    EXPECT_EQ(screen->_timeText->text(), "Claim it after 00:59:59");
    click(screen->_okBtn);
    EXPECT_EQ(tip(), "Please claim it after 00:59:59");
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(player().mGetNextLoginGift);
    EXPECT_EQ(hud.heard, 0);

    // A day later the gift is paid after a video, and the flag is set as the reward screen opens.
    now += 3600 * 1000;
    // The clock now stands 24 hours and 1 second after the first start, so the wait is over.
    EventDispatcher().DoEvent("1TimeManager", {});
    EXPECT_FALSE(screen->_timeText->gameObject()->activeSelf());
    click(screen->_okBtn);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].type, eShowRewardType::OnlyPlayAD);
    EXPECT_EQ(asked[0].resource, ResourceType::MONEY);
    EXPECT_EQ(asked[0].amount, 10);
    EXPECT_EQ(asked[0].adPlacement, "Claim10");
    // The flag is already set here, although onFinish has not run yet; the HUD is told once at the
    // same time.
    EXPECT_TRUE(player().mGetNextLoginGift);
    EXPECT_EQ(hud.heard, 1);
    // The screen is about to be destroyed, and a raw pointer could not tell. The Ref turns false
    // when its object is gone.
    Ref<NextLoginGiftScreen> alive(screen);
    // Called directly and not through pay(), which would first pop the screen on top and would run
    // this only if refresh is set.
    asked[0].onFinish();
    world.Step();
    EXPECT_FALSE(alive);  // the completion closes the screen
}

// The gift's button says what a press does: grey and "LOCKED" while the day runs (a press only
// tells the time left), green "CLAIM" once it is due, grey "CLAIMED" once it is taken.
TEST_F(TaskScreensTest, TheNextLoginGiftsButtonLooksLockedUntilTheGiftIsDue) {
    now += 23LL * 3600 * 1000;
    auto* screen = open<NextLoginGiftScreen>("NextLoginGiftScreen");
    ASSERT_NE(screen, nullptr);
    GameObject* button = screen->_okBtn->gameObject();
    auto look = [&] {
        return button->GetComponent<Image>()->sprite() + " " +
               button->FindChild("Text")->GetComponent<Text>()->text();
    };
    EXPECT_EQ(look(), "Sprites/btn_gray LOCKED");
    now += 3600 * 1000;
    EventDispatcher().DoEvent("1TimeManager", {});
    EXPECT_EQ(look(), "Sprites/btn_green CLAIM");
    click(screen->_okBtn);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(look(), "Sprites/btn_gray CLAIMED");
}

TEST_F(TaskScreensTest, PicturesOfTheTaskAndGiftScreens) {
    // The same size as the default of savePicture, so layout and picture agree.
    Screen::SetSize(540, 960);
    // 60 of the 100 coins leave a daily row half done, and the one win makes both an achievement
    // and a daily task ready, so each tab has a red dot to look for.
    tasks().AppendTaskInfo(eTaskType::get, ResourceType::GOLD, 60);
    tasks().AppendTaskInfo(eTaskType::win, ResourceType::None, 1);
    auto* screen = open<TaskScreen>("TaskScreen");
    world.RunFor(0.2);
    savePicture("task_screen_achievements.png");
    GameObject* dot = screen->_achievementRedPoint;
    EXPECT_TRUE(isRed(pixel(TestWorld::WorldCenter(dot))));
    click(screen->_dailyBtn);
    world.RunFor(0.2);
    savePicture("task_screen_daily.png");
    savePicture("task_screen_daily_full.png", 1080, 1920);
    // Reads the 1080 wide picture saved just above, where a point of the view and a pixel match
    // one to one.
    EXPECT_TRUE(isRed(pixel(TestWorld::WorldCenter(screen->_dailyRedPoint))));

    player().mOnlineTimeCurDay = 25 * 60 + 7;
    // The play time was set by hand, so the gifts have to be brought up to date with it before
    // gift 0 can be claimed.
    tasks().UpdateOnlineTaskInfo();
    tasks().GetOnlineReward(0);
    auto* gifts = open<OnlineTaskScreen>("OnlineTaskScreen");
    world.RunFor(0.2);
    savePicture("online_task_screen.png");
    savePicture("online_task_screen_full.png", 1080, 1920);
    EXPECT_EQ(gifts->_timeToNextTargetText->text(), "00:25:07");

    // Four hours short of the day, so the picture shows the screen with its countdown.
    now += 20LL * 3600 * 1000;
    open<NextLoginGiftScreen>("NextLoginGiftScreen");
    world.RunFor(0.2);
    savePicture("next_login_gift_screen.png");
}

}  // namespace

namespace {

TEST_F(TaskScreensTest, TheDeliveredTablesFitTheirRows) {
    Screen::SetSize(540, 960);
    // Loads the delivered tables in place of the small ones from SetUp; the tasks must then be set
    // up again, or they would still follow the old rows.
    TableDataManager::Instance().InitDataM();
    tasks().InitDataM();
    auto* screen = open<TaskScreen>("TaskScreen");
    EXPECT_EQ(screen->_achievementItemList.size(), 9u);  // one row per chain
    world.RunFor(0.2);
    savePicture("task_screen_delivered_achievements.png");
    click(screen->_dailyBtn);
    world.RunFor(0.2);
    savePicture("task_screen_delivered_daily.png");
    // The wheel's daily task is shown only while the table shows money.
    EXPECT_EQ(screen->_CashTraList.size(), 2u);
    for (auto& go : screen->_CashTraList) EXPECT_FALSE(go->activeSelf());
    // No step of the world follows, so the open screen has to react to the change at once.
    StageManager::SetCashType(true);
    for (auto& go : screen->_CashTraList) EXPECT_TRUE(go->activeSelf());
    // This setting is static and outlives the test, so it is put back for whatever runs next in
    // the same process.
    StageManager::SetCashType(false);
}

}  // namespace
