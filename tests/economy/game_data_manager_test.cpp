// The player-data manager: first start and later days, entering the table, the clock's events,
// the saves and what survives them, and an unreadable record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/game_data_manager.h"
#include "economy/i_guide_screen.h"
#include "economy/table_data_manager.h"
#include "economy/task_data_manager.h"
#include "economy/wallet_display.h"
#include "frame/event_dispatcher.h"
#include "frame/gui_manager.h"
#include "frame/time_manager.h"
#include "frame/ui_base.h"
#include "platform/file_util.h"
#include "platform/object.h"
#include "platform/record_writer.h"
#include "platform/resources.h"
#include "platform/testing/test_world.h"
#include "services/my_attribution.h"
#include "services/persistent_master.h"

namespace fs = std::filesystem;

namespace {

constexpr int64_t kDay = 24LL * 3600 * 1000;
// Noon, local time, of some day: day changes are tested by whole days from here.
int64_t localNoon() {
    std::tm tm{};
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 2;
    tm.tm_mday = 10;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    return int64_t(std::mktime(&tm)) * 1000;
}

class GameDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override { fillHooks(); }

    // Two daily tasks and one achievement, so the task manager's side of a login shows.
    static void loadTasks() {
        TableDataManager::Instance();
        DailyTaskTableData login, coins;
        login.mBaseID = 1;
        login.mTaskType = eTaskType::loginDays;
        login.mTargetItemType = ResourceType::None;
        login.mNeedCount = 5;
        coins.mBaseID = 2;
        coins.mTaskType = eTaskType::get;
        coins.mTargetItemType = ResourceType::GOLD;
        coins.mNeedCount = 1000;
        TableDataManager::mDialyTaskTableData = {login, coins};
        AchievementTaskTableData days;
        days.mBaseID = 101;
        days.mTaskType = eTaskType::loginDays;
        days.mTargetItemType = ResourceType::None;
        days.mNeedCount = 30;
        days.mFirst = 1;
        TableDataManager::mAchievementTaskTableData = {days};
        TaskDataManager::Instance().InitDataM();
    }
    TaskDataManager& tasks() { return TaskDataManager::Instance(); }
    int dailyProgress(int id) { return tasks().GetDailyTaskInfo(id)->mProgress; }
    int loginDaysAchieved() { return tasks().GetAchivementTaskInfo(101)->mProgress; }

    // The hooks belong to one world; a restart of the app is a new world with the same data folder.
    void fillHooks() {
        TimeManager::PinDeviceClock([this] { return now; });
        WalletDisplayLink::Set(&wallet);
        GuideScreenLink::Set(&guide);
        // The guide screen's layout stands in for the screen, recording that it was asked for.
        Resources::Register("GUI/GuideScreen", [this](GameObject* parent) {
            calls.push_back("show GuideScreen");
            GameObject* screen = GameObject::Create("GuideScreen", parent);
            screen->AddComponent<UIBase>();
            return screen;
        });
        loadTasks();
        MyAttribution::Init();  // the analytics of this run, written to the data folder
    }

    // The events in analytics.jsonl, in order.
    std::vector<std::string> analyticsEvents() {
        std::vector<std::string> events;
        std::ifstream in(AttributionService::EventsPath());
        for (std::string line; std::getline(in, line);)
            events.push_back(nlohmann::json::parse(line).at("event").get<std::string>());
        return events;
    }

    // Ends the run as the app does (the manager stops), then starts a new one on the same folder.
    void restartApp() {
        GameDataManager::Instance().DestroyM();
        TaskDataManager::Instance().DestroyM();
        records::Drain();
        fs::path dir = world->dataDir();
        std::string keep = dir.string() + "-kept";
        fs::copy(dir, keep, fs::copy_options::recursive);
        world.reset();
        world = std::make_unique<TestWorld>();
        fs::remove_all(world->dataDir());
        fs::copy(keep, world->dataDir(), fs::copy_options::recursive);
        fs::remove_all(keep);
        calls.clear();
        fillHooks();
    }

    PlayerData& player() { return GameDataManager::Instance().playerData(); }
    std::string savedText() { return PersistentMaster::GetData("PlayerData"); }
    void raise(const char* event, EventArgs args = {}) { EventDispatcher().DoEvent(event, args); }

    std::unique_ptr<TestWorld> world = std::make_unique<TestWorld>();
    int64_t now = localNoon();
    std::vector<std::string> calls;

    // The HUD's wallet side, recording the two calls an entry into play makes.
    struct Wallet : NullWalletDisplay {
        explicit Wallet(std::vector<std::string>& c) : calls(c) {}
        void CheckOffLineGift() override { calls.push_back("offline gift"); }
        void ResetStatusBars() override { calls.push_back("status bars"); }
        std::vector<std::string>& calls;
    } wallet{calls};
    // The guide, opened by its layout name as the program opens it.
    struct Guide : IGuideScreen {
        void ShowGuide() override {
            GUIManager::Instance().ShowUI<UIBase>("GuideScreen", true, true, nullptr);
        }
    } guide;
};

TEST_F(GameDataManagerTest, FirstStartMakesANewRecordAndReportsItsEventsOnce) {
    GameDataManager::Instance().InitDataM();
    EXPECT_TRUE(world->Logged("GameDataManager--------InitDataM"));
    PlayerData& p = player();
    EXPECT_EQ(p.creatTime, now);
    EXPECT_EQ(p.mLoginTime, now);
    EXPECT_FALSE(p.uId.empty());
    EXPECT_EQ(p.mGold, 0);
    EXPECT_EQ(p.mUnDoTime, 5);
    const std::vector<std::string> revenueEvents = {"IronSource_AdsRev", "AdMob_AdsRev", "UnityAds_AdsRev",
                                                    "Pangle_Rev"};
    EXPECT_EQ(analyticsEvents(), revenueEvents);
    // The first day of login counts, and the first login gift is ready at once.
    EXPECT_EQ(dailyProgress(1), 1);
    EXPECT_EQ(loginDaysAchieved(), 1);
    EXPECT_EQ(tasks().GetLoginPrograss(), 0);
    EXPECT_EQ(savedText(), "");  // nothing is written before the table is entered

    GameDataManager::Instance().EnterPlayWorld();
    EXPECT_NE(savedText(), "");
    restartApp();
    now += 3600 * 1000;  // later the same day
    GameDataManager::Instance().LoginInit("dev");
    EXPECT_TRUE(calls.empty());  // no new-record events, no day change
    EXPECT_EQ(analyticsEvents(), revenueEvents);
    EXPECT_EQ(loginDaysAchieved(), 1);
    EXPECT_EQ(tasks().GetLoginPrograss(), 0);
    EXPECT_EQ(player().creatTime, localNoon());
    EXPECT_EQ(player().mLoginTime, now);
}

TEST_F(GameDataManagerTest, ALaterDayResetsTheDailyPartsAndKeepsTheWallet) {
    auto& m = GameDataManager::Instance();
    m.LoginInit("dev");
    PlayerData& p = player();
    p.mGold = 250;
    p.mCash = 3.5f;
    p.mLottoTicket = 0;
    p.mDialyProgress = 3;
    p.mDialyBox = {3};
    p.mGetGoldFromCurDay = 250;
    p.mOnlineTimeCurDay = 900;
    uint32_t bonus = p.mTotalBonus;
    tasks().AppendTaskInfo(eTaskType::get, ResourceType::GOLD, 250);
    m.EnterPlayWorld();
    restartApp();

    now += kDay;
    calls.clear();
    GameDataManager::Instance().LoginInit("dev");
    PlayerData& q = player();
    EXPECT_EQ(q.mLottoTicket, 3);
    EXPECT_EQ(q.mDialyProgress, 0);
    EXPECT_TRUE(q.mDialyBox.empty());
    EXPECT_EQ(q.mGetGoldFromCurDay, 0);
    EXPECT_EQ(q.mOnlineTimeCurDay, 0);
    EXPECT_GE(q.mTotalBonus, bonus + 500);
    EXPECT_LE(q.mTotalBonus, bonus + 799);
    EXPECT_EQ(q.mGold, 250);
    EXPECT_EQ(q.mCash, 3.5f);
    EXPECT_EQ(q.mLoginTime, now);
    EXPECT_TRUE(calls.empty());
    // The daily tasks start over before the new day of login is counted.
    EXPECT_EQ(dailyProgress(2), 0);
    EXPECT_EQ(dailyProgress(1), 1);
    EXPECT_EQ(loginDaysAchieved(), 2);
    EXPECT_EQ(tasks().GetLoginPrograss(), 1);
}

TEST_F(GameDataManagerTest, EnteringTheTableShowsTheGuideThreeTimesThenOffersTheOfflineGift) {
    GameDataManager::Instance().LoginInit("dev");
    for (int entry = 1; entry <= 4; ++entry) {
        calls.clear();
        GameDataManager::Instance().EnterPlayWorld();
        std::string first = entry <= 3 ? "show GuideScreen" : "offline gift";
        EXPECT_EQ(calls, (std::vector<std::string>{first, "status bars"})) << entry;
        // The task record is saved with the player record.
        EXPECT_NE(PersistentMaster::GetData("TaskData"), "") << entry;
    }
    EXPECT_EQ(player().mShowGuideCount, 3);
}

TEST_F(GameDataManagerTest, SavesOnEnteringAndEveryThirdMinuteAndTheyReloadWhole) {
    auto& m = GameDataManager::Instance();
    m.Save();  // no record yet: nothing happens
    EXPECT_EQ(savedText(), "");
    m.LoginInit("dev");
    m.EnterPlayWorld();
    EXPECT_EQ(player().mOffLineTime, now);
    auto saved = PersistentMaster::GetJSONData<PlayerData>("PlayerData");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->mShowGuideCount, 1);

    // The minute event carries the minute of the hour; minutes 2, 5, 8 ... save.
    player().mGold = 77;
    for (int minute : {0, 1, 3, 4}) raise(GameDataManager::kMinuteEvent, {minute});
    EXPECT_EQ(PersistentMaster::GetJSONData<PlayerData>("PlayerData")->mGold, 0);
    raise(GameDataManager::kMinuteEvent, {});  // a malformed event saves nothing and does not fail
    now += 5000;
    raise(GameDataManager::kMinuteEvent, {2});
    saved = PersistentMaster::GetJSONData<PlayerData>("PlayerData");
    EXPECT_EQ(saved->mGold, 77);
    EXPECT_EQ(saved->mOffLineTime, now);

    // Every second of play counts; the day event resets the day.
    raise(GameDataManager::kSecondEvent);
    raise(GameDataManager::kSecondEvent);
    EXPECT_EQ(player().mOnlineTimeAll, 2);
    EXPECT_EQ(player().mOnlineTimeCurDay, 2);
    player().mLottoTicket = 1;
    tasks().AppendTaskInfo(eTaskType::get, ResourceType::GOLD, 40);
    calls.clear();
    raise(GameDataManager::kDayEvent);
    EXPECT_EQ(player().mLottoTicket, 3);
    EXPECT_EQ(player().mOnlineTimeCurDay, 0);
    EXPECT_EQ(dailyProgress(2), 0);  // the daily tasks start over too
    EXPECT_TRUE(calls.empty());

    // A won game's save, then a restart of the app: the record comes back as it was.
    player().mScore = 140;
    player().mUnDoTime = 2;
    m.Save();
    std::string text = savedText();
    restartApp();
    GameDataManager::Instance().LoginInit("dev");
    EXPECT_EQ(player().mGold, 77);
    EXPECT_EQ(player().mUnDoTime, 2);
    EXPECT_EQ(player().mScore, 140);
    EXPECT_EQ(player().mOnlineTimeAll, 2);
    GameDataManager::Instance().Save();
    PlayerData back = *PersistentMaster::GetJSONData<PlayerData>("PlayerData");
    // Nothing is lost on the way; only the two time stamps of the new run differ.
    auto before = FromJsonText<PlayerData>(text);
    ASSERT_TRUE(before);
    back.mOffLineTime = before->mOffLineTime;
    back.mLoginTime = before->mLoginTime;
    EXPECT_EQ(ToJsonText(back), text);
}

TEST_F(GameDataManagerTest, ClockEventsStopReachingAStoppedManager) {
    auto& m = GameDataManager::Instance();
    m.LoginInit("dev");
    m.EnterPlayWorld();
    m.DestroyM();
    EXPECT_EQ(m.mPlayerData, nullptr);
    raise(GameDataManager::kSecondEvent);
    raise(GameDataManager::kMinuteEvent, {2});
    EXPECT_TRUE(EventDispatcher::savedPool()[GameDataManager::kSecondEvent].empty());
    EXPECT_THROW(m.playerData(), std::logic_error);
}

TEST_F(GameDataManagerTest, AnUnreadableRecordIsKeptAsideAndANewOneStarts) {
    fs::path file = world->dataDir() / "PlayerData.dat";
    size_t firstStarts = 0;
    for (std::string bad :
         {std::string("{\"mGold\":"), std::string("[]"), std::string("{\"mGold\":\"lots\"}")}) {
        { std::ofstream(file, std::ios::binary) << bad; }
        calls.clear();
        world->ClearLog();
        GameDataManager::Instance().LoginInit("dev");
        EXPECT_EQ(player().mGold, 0) << bad;
        EXPECT_EQ(player().mUnDoTime, 5);
        // Treated as a first start: its four ad-revenue events are reported again.
        EXPECT_EQ(analyticsEvents().size(), 4 * ++firstStarts) << bad;
        EXPECT_TRUE(world->Logged("|PlayerData"));
        auto kept = files::ReadAll(fs::path(file.string() + ".corrupt"));
        ASSERT_TRUE(kept) << bad;
        EXPECT_EQ(*kept, bad);
        GameDataManager::Instance().Save();
        EXPECT_TRUE(PersistentMaster::GetJSONData<PlayerData>("PlayerData"));
        fs::remove(file.string() + ".corrupt");
    }
}

}  // namespace

// The end of a frame hands over what changed: a wallet or a task changed in the frame is saved,
// the clock's own counting alone is not, and the save time the offline gift counts from stays.
TEST_F(GameDataManagerTest, TheEndOfAFrameSavesWhatChangedAndNothingElse) {
    GameDataManager& m = GameDataManager::Instance();
    m.LoginInit("dev");
    m.Save();
    records::Drain();
    const int64_t savedAt = player().mOffLineTime;
    const std::string before = savedText();
    auto frameEnd = [&] {
        m.HandOverChanges();
        records::Drain();
    };
    struct Case {
        const char* name;
        std::function<void()> change;
        bool saved;
    };
    const std::vector<Case> cases = {
        {"time online", [&] { player().mOnlineTimeAll += 5, player().mOnlineTimeCurDay += 5; }, false},
        {"the game's timer", [&] { player().mTimer += 1.5f; }, false},
        {"coins", [&] { player().mGold += 1; }, true},
        {"money", [&] { player().mCash += 0.25f; }, true},
        {"a tool", [&] { player().mUnDoTime -= 1; }, true},
        {"a skin", [&] { player().mCardBack.push_back(9); }, true},
        {"a claimed login gift", [&] { tasks().GetLoginReward(0); }, true},
        {"a daily task's progress", [&] { tasks().GetAllDialyTaskList()[0].mProgress += 1; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string player0 = savedText(), tasks0 = PersistentMaster::GetData("TaskData");
        c.change();
        frameEnd();
        const bool changed = savedText() != player0 || PersistentMaster::GetData("TaskData") != tasks0;
        EXPECT_EQ(changed, c.saved);
        if (c.saved) {
            const auto disk = PersistentMaster::GetJSONData<PlayerData>("PlayerData");
            ASSERT_TRUE(disk);
            EXPECT_EQ(disk->mGold, player().mGold);
            EXPECT_EQ(disk->mCash, player().mCash);
            EXPECT_EQ(disk->mOffLineTime, savedAt);
        }
    }
    EXPECT_NE(savedText(), before);
}
