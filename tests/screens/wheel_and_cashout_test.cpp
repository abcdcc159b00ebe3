// The lucky wheel (its slots, the spin, the caps and the hand-over to the multiplier) and the
// cash-out screens, whose every attempt ends in a tip or a dialog and moves no balance.
#include "tests/screens/reward_screens_fixture.h"

#include "economy/game_data.h"
#include "hud/pop_up_manager.h"
#include "hud/result_window_screen.h"
#include "platform/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "screens/cashout/cash_out_item.h"
#include "screens/cashout/draw_gold_to_money_screen.h"
#include "screens/reward/random_mult_screen.h"
#include "screens/wheel/luck_trun_panel.h"

namespace rewardtest {
namespace {

// Eight wheel rows, ids 0 to 7; only `drawn` has weight, so every draw lands on it.
std::vector<LuckTrunTableData> wheelRows(int drawn) {
    // Row i takes types[i]; rows 1, 4 and 6 are the cash-type prizes that the tests below replace
    // or draw.
    const ResourceType types[8] = {ResourceType::GOLD,        ResourceType::MONEY,       ResourceType::Undo,
                                   ResourceType::GOLD,        ResourceType::iphonePiece, ResourceType::Tips,
                                   ResourceType::lottoTicket, ResourceType::GOLD};
    std::vector<LuckTrunTableData> rows;
    // Counts rise with the id, so a paid amount tells which row it came from: row 1 pays 200, row
    // 3 pays 400 and row 7 pays 800.
    for (int16_t i = 0; i < 8; ++i) {
        LuckTrunTableData r;
        r.mBaseID = i;
        r.mRewardItemType = types[i];
        r.mRewardItemCount = int16_t(100 * (i + 1));
        // A single weight of 100 among zeros takes the chance out of the draw, so the tests can
        // expect an exact index.
        r.mPR = i == drawn ? 100 : 0;
        r.mIcon = "icon_" + ResourceTypeName(types[i]);
        rows.push_back(r);
    }
    return rows;
}

class WheelTest : public RewardScreensTest {
protected:
    // The callback fills w before ShowUI returns, which is why the pointer can be handed back at
    // once. The wheel table has to be set before this call, since InitDataM runs inside it.
    LuckTrunPanel* OpenWheel() {
        LuckTrunPanel* w = nullptr;
        GUIManager::Instance().ShowUI<LuckTrunPanel>("LuckTrunPanel", true, true, [&](LuckTrunPanel* p) {
            p->InitDataM();
            w = p;
        });
        return w;
    }
    // Null as long as the multiplier screen is not the one on top, so the tests use it to tell
    // whether the prize has been handed over yet.
    RandomMultScreen* Multiplier() { return GUIManager::Instance().GetTopUI<RandomMultScreen>(); }
};

TEST_F(WheelTest, PrizeThreeTurnsToMinus3465DegreesInFourSecondsAndIsHandedOverTwoSecondsLater) {
    TableDataManager::mLuckTrunTableData = wheelRows(3);
    LuckTrunPanel* w = OpenWheel();
    ASSERT_NE(w, nullptr);
    world.RunFor(1.0);  // the frame slides in, then the wheel spins by itself
    EXPECT_TRUE(w->IsPlay);
    EXPECT_EQ(w->index, 3);
    world.RunFor(4.0);
    // Eight slots of 45 degrees: the resting angle is index * 45 less ten full turns, here 3 * 45
    // - 3600 = -3465.
    EXPECT_FLOAT_EQ(w->zhuanpan->transform()->localRotation(), -3465.0f);
    EXPECT_TRUE(w->_effect->activeSelf());
    // Stops at 6.9 seconds after opening, just short of the hand-over; the next 0.2 seconds cross
    // it. Together the two checks pin the pause after the spin from both sides.
    world.RunFor(1.9);
    EXPECT_EQ(Multiplier(), nullptr);
    world.RunFor(0.2);
    RandomMultScreen* m = Multiplier();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->_type, ResourceType::GOLD);
    // Row 3 carries 100 * (3 + 1) = 400, so the table's count reaches the multiplier unchanged.
    EXPECT_FLOAT_EQ(m->_value, 400);
    EXPECT_FALSE(w->IsPlay);
}

TEST_F(WheelTest, ASpinDuringASpinDoesNothing) {
    TableDataManager::mLuckTrunTableData = wheelRows(2);
    LuckTrunPanel* w = OpenWheel();
    world.RunFor(2.0);
    ASSERT_TRUE(w->IsPlay);
    // Read in the middle of the spin, to compare with the angle one frame after the second Run
    // call.
    const float angle = w->zhuanpan->transform()->localRotation();
    w->Run();
    world.Step();
    // The angle runs towards negative values, so a smaller one means the wheel moved on; a restart
    // from zero would have made it larger.
    EXPECT_LT(w->zhuanpan->transform()->localRotation(), angle);  // still the same spin, going on
    world.RunFor(5.0);
    // The end angle for index 2 is 90 - 3600 = -3510, the same as for an undisturbed spin.
    EXPECT_FLOAT_EQ(w->zhuanpan->transform()->localRotation(), 2 * 45.0f - 3600.0f);
    // Three more seconds leave room for a second hand-over to show up, had the extra Run call
    // queued one.
    world.RunFor(3.0);
    // One prize handed over, one wheel turn counted.
    int opened = 0;
    // The comparison adds 1 for a matching log line and 0 for the others, so a screen opened twice
    // would give 2.
    for (auto& line : world.logLines()) opened += line.text == "LoadUI RandomMultScreen";
    EXPECT_EQ(opened, 1);
}

TEST_F(WheelTest, AMoneyPrizePaysTheMoneyFormulaAndFromTheCapOnTheSecondRow) {
    struct Case {
        float cash;
        ResourceType paid;
        // A negative amount stands for "worked out by the formula": the test then only asks for a
        // value between 0 and 5. Otherwise the value must match exactly.
        float amount;
    };
    const Case cases[] = {
        {10, ResourceType::MONEY, -1},  // the money formula, not the table's count of 800
        {195.5f, ResourceType::MONEY, -1},
        {196, ResourceType::GOLD, 200},  // capped: the row at list position 1
    };
    for (const Case& c : cases) {
        auto rows = wheelRows(7);
        // Row 7 is drawn in each case and is gold by default; as money it makes the payout depend
        // on the player's cash.
        rows[7].mRewardItemType = ResourceType::MONEY;
        // Row 1 is money by default. As gold it can serve as the replacement prize, and it keeps
        // its count of 200.
        rows[1].mRewardItemType = ResourceType::GOLD;
        TableDataManager::mLuckTrunTableData = rows;
        // Set before the wheel opens, so the whole spin sees this balance. 195.5 still pays money
        // and 196 does not, which brackets the cap.
        Player().mCash = c.cash;
        OpenWheel();
        // Covers the slide-in, the four-second spin and the two-second pause, with a little to
        // spare.
        world.RunFor(7.5);
        RandomMultScreen* m = Multiplier();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->_type, c.paid) << c.cash;
        if (c.amount < 0) {
            EXPECT_GT(m->_value, 0.0f) << c.cash;
            EXPECT_LT(m->_value, 5.0f) << c.cash;
        } else {
            EXPECT_FLOAT_EQ(m->_value, c.amount) << c.cash;
        }
        // Without this the multiplier of one case would still be on top in the next, and its check
        // would read the old prize.
        GUIManager::Instance().CloseAllUI();
        world.Step();
    }
}

TEST_F(WheelTest, WithMoneyHiddenEveryCashSlotShowsRowOneAndACashDrawPaysRowOne) {
    auto rows = wheelRows(4);  // a phone piece, a cash-type prize
    rows[1].mRewardItemType = ResourceType::GOLD;
    rows[1].mIcon = "icon_GOLD";
    TableDataManager::mLuckTrunTableData = rows;
    // Switched off before the wheel opens, because the slot texts are read right after opening,
    // with no frame in between.
    StageManager::showMoney = false;
    LuckTrunPanel* w = OpenWheel();
    // These rows have counts of 500 and 700 of their own, so a text of "200" can only have come
    // from row 1.
    for (int slot : {4, 6})  // phone piece and ticket slots
        EXPECT_EQ(w->itemsGroup[size_t(slot)]->mValue->text(), "200") << slot;
    // A gold slot is left alone and shows its own count.
    EXPECT_EQ(w->itemsGroup[0]->mValue->text(), "100");
    world.RunFor(7.5);
    RandomMultScreen* m = Multiplier();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->_type, ResourceType::GOLD);
    EXPECT_FLOAT_EQ(m->_value, 200);
    // The table can only draw row 4, yet index ends as 1: the replacement changes the drawn index
    // itself and not just the amount paid.
    EXPECT_EQ(w->index, 1);
}

// The delivered wheel with money hidden: no slot shows a dollar sign and no draw pays money or a
// cash-type prize, whatever the table's first rows hold.
TEST_F(WheelTest, TheDeliveredWheelWithMoneyHiddenShowsAndPaysNoCash) {
    TableDataManager::Instance().InitDataM();
    ASSERT_EQ(TableDataManager::mLuckTrunTableData.size(), 8u);
    const LuckTrunTableData* one = nullptr;
    for (auto& row : TableDataManager::mLuckTrunTableData)
        if (row.mBaseID == 1) one = &row;
    ASSERT_NE(one, nullptr);
    EXPECT_FALSE(LuckTrunTableData::IsRewardCashType(one->mRewardItemType));  // the table's own fallback
    StageManager::showMoney = false;
    for (int spin = 0; spin < 12; ++spin) {
        LuckTrunPanel* w = OpenWheel();
        for (LuckTrunItem* slot : w->itemsGroup) EXPECT_EQ(slot->mValue->text().find('$'), std::string::npos);
        world.RunFor(7.5);
        RandomMultScreen* m = Multiplier();
        ASSERT_NE(m, nullptr) << spin;
        EXPECT_FALSE(LuckTrunTableData::IsRewardCashType(m->_type)) << spin;
        GUIManager::Instance().CloseAllUI();
        world.Step();
    }
}

// A table whose row 1 pays money: hidden money and the cap both fall back on the first row that
// pays neither money nor a cash-type prize, so the cap caps.
TEST_F(WheelTest, ARowOneOfMoneyIsNoFallback) {
    struct Case {
        bool showMoney;
        float cash;
        int drawn;
    };
    for (const Case& c : {Case{false, 0, 4}, Case{false, 0, 1}, Case{true, 196, 1}}) {
        TableDataManager::mLuckTrunTableData = wheelRows(c.drawn);  // row 1 pays money, row 0 coins
        TableDataManager::ResetWeights();
        StageManager::showMoney = c.showMoney;
        Player().mCash = c.cash;
        LuckTrunPanel* w = OpenWheel();
        if (!c.showMoney) {
            EXPECT_EQ(w->itemsGroup[1]->mValue->text(), "100");
        }
        world.RunFor(7.5);
        RandomMultScreen* m = Multiplier();
        ASSERT_NE(m, nullptr) << c.drawn;
        EXPECT_EQ(m->_type, ResourceType::GOLD) << c.drawn;
        EXPECT_FLOAT_EQ(m->_value, 100) << c.drawn;
        EXPECT_EQ(w->index, 0) << c.drawn;
        GUIManager::Instance().CloseAllUI();
        world.Step();
    }
}

// Every spin advances the wheel's task and achievement, once.
TEST_F(WheelTest, ASpinAdvancesTheWheelsTasks) {
    DailyTaskTableData daily;
    daily.mBaseID = 21;
    daily.mTaskType = eTaskType::useLuckTurn;
    daily.mTargetItemType = ResourceType::None;
    daily.mNeedCount = 3;
    daily.mRewardItemType = ResourceType::GOLD;
    daily.mRewardItemCount = 50;
    AchievementTaskTableData achievement;
    achievement.mBaseID = 31;
    achievement.mTaskType = eTaskType::useLuckTurn;
    achievement.mTargetItemType = ResourceType::None;
    achievement.mNeedCount = 5;
    achievement.mFirst = 1;
    achievement.mRewardItemType = ResourceType::GOLD;
    achievement.mRewardItemCount = 100;
    TableDataManager::mDialyTaskTableData = {daily};
    TableDataManager::mAchievementTaskTableData = {achievement};
    TaskDataManager::Instance().InitDataM();
    TableDataManager::mLuckTrunTableData = wheelRows(0);
    for (int spin = 1; spin <= 2; ++spin) {
        OpenWheel();
        world.RunFor(7.5);
        auto& tasks = TaskDataManager::Instance();
        ASSERT_NE(tasks.GetAchivementTaskInfo(31), nullptr);
        EXPECT_EQ(tasks.GetAchivementTaskInfo(31)->mProgress, spin);
        ASSERT_NE(tasks.GetDailyTaskInfo(21), nullptr);
        EXPECT_EQ(tasks.GetDailyTaskInfo(21)->mProgress, spin);
        GUIManager::Instance().CloseAllUI();
        world.Step();
    }
}

// ---- cash-out

CashoutSettingTableData offer(int id, const std::string& abbr, const std::string& country, int cash,
                              int gold) {
    CashoutSettingTableData r;
    r.mBaseID = id;
    r.mAbbr = abbr;
    r.mCountryName = country;
    r.mCash = cash;
    r.mGold = gold;
    return r;
}

class CashOutTest : public RewardScreensTest {
protected:
    // The base set-up runs first. The offers are in place before a test opens a screen: one for
    // the first country and two for the second, so that rows and countries differ in number.
    void SetUp() override {
        RewardScreensTest::SetUp();
        TableDataManager::mCashoutSettingTableData = {offer(1, "US", "United States", 10, 1000),
                                                      offer(2, "GB", "United Kingdom", 10, 1200),
                                                      offer(3, "GB", "United Kingdom", 20, 2400)};
        // Dialogs are recorded instead of shown, which lets a test check their title, text and
        // buttons afterwards.
        windows.showDialog = [this](const StageDialogRequest& r) { dialogs.push_back(r); };
    }
    template <class T>
    T* Open(const std::string& name) {
        // Stays null if the callback does not run, which the callers catch with ASSERT_NE where
        // they check it.
        T* shown = nullptr;
        GUIManager::Instance().ShowUI<T>(name, true, true, [&](T* s) { shown = s; });
        world.Step();
        return shown;
    }
    // The dictionary keeps a row for every offer, and those of the countries not chosen are merely
    // inactive, so filtering on activeSelf gives what the player sees.
    std::vector<CashOutItem*> ShownRows(DrawGoldToMoneyScreen* s) {
        std::vector<CashOutItem*> rows;
        for (auto& [id, item] : s->_cashOutItemDic)
            if (item->gameObject()->activeSelf()) rows.push_back(item);
        return rows;
    }
    EndWindowsProbe windows;
    std::vector<StageDialogRequest> dialogs;
};

TEST_F(CashOutTest, ACoinOfferTellsTheShortfallOrThatCashOutIsNotAvailableAndSpendsNothing) {
    struct Case {
        int64_t coins;
        std::string tip;
    };
    // The offer costs 1000 coins: 999 leaves a shortfall of 1000 - 999 = 1, and exactly 1000
    // already counts as enough.
    const Case cases[] = {{999, "You need 1 coins to cash out."},
                          {1000, "Cash-out is not available in this version."},
                          {5000, "Cash-out is not available in this version."}};
    auto* s = Open<DrawGoldToMoneyScreen>("DrawGoldToMoneyScreen");
    ASSERT_NE(s, nullptr);
    s->OnDropDownItemTrigger(0);  // the US offer of 1000 coins
    auto rows = ShownRows(s);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->_moneyText->text(), "$10");
    for (const Case& c : cases) {
        // The balance changes while the screen stays open, so each click has to read the current
        // coins and not a value kept from opening.
        Player().mGold = c.coins;
        Click(rows[0]->_buyBtn);
        EXPECT_EQ(Tip(), c.tip) << c.coins;
        EXPECT_NE(Tip(), GameData::CASHOUTITEM_NEED_NET);
        EXPECT_EQ(Player().mGold, c.coins);
    }
}

TEST_F(CashOutTest, OpeningTwiceShowsTheSameRowsAndTheSecondCountryIsChosen) {
    auto* first = Open<DrawGoldToMoneyScreen>("DrawGoldToMoneyScreen");
    // Copied before the screen is popped, so the comparison below does not depend on the first
    // screen still being there.
    const size_t rows = first->_cashOutItemDic.size();
    GUIManager::Instance().PopUI();
    world.Step();
    auto* s = Open<DrawGoldToMoneyScreen>("DrawGoldToMoneyScreen");
    EXPECT_EQ(rows, 3u);
    // Three again and not six: opening a second time must not add the offers once more.
    EXPECT_EQ(s->_cashOutItemDic.size(), rows);
    // Three offers make two options, since the two GB offers share one entry.
    ASSERT_EQ(s->_deopDown->options.size(), 2u);
    EXPECT_EQ(s->_deopDown->value(), 1);
    EXPECT_EQ(s->_deopDown->options[1].text, "GB United Kingdom");
    EXPECT_EQ(ShownRows(s).size(), 2u);
}

TEST_F(CashOutTest, TheWithdrawButtonExplainsByTheBalanceAndPaysNothing) {
    struct Case {
        float cash;
        std::string text;
    };
    const Case cases[] = {{150, "You have less than $200!"},
                          {199.9f, "You have less than $200!"},
                          {200, "Cash-out is not available in this version."},
                          {250, "Cash-out is not available in this version."}};
    // The screen is opened anew for each balance and popped at the end, so no case inherits the
    // previous one's state.
    for (const Case& c : cases) {
        Player().mCash = c.cash;
        auto* s = Open<DrawCashToMoneyScreen>("DrawCashToMoneyScreen");
        ASSERT_NE(s, nullptr);
        // Cleared between opening and clicking, so the single dialog expected below is the one
        // this click caused.
        dialogs.clear();
        Click(s->_drawBtn);
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].title, "Tips!");
        EXPECT_EQ(dialogs[0].text, c.text) << c.cash;
        ASSERT_EQ(dialogs[0].buttons.size(), 1u);
        EXPECT_EQ(dialogs[0].buttons[0].text, "Close");
        EXPECT_EQ(dialogs[0].buttons[0].colorIndex, 2);
        EXPECT_FLOAT_EQ(Player().mCash, c.cash);
        GUIManager::Instance().PopUI();
        world.Step();
    }
}

TEST_F(CashOutTest, TheNewGameScreensYesDuringADealDoesNothing) {
    StartAds();
    StageManager stage;
    // The screen reaches the stage through this static pointer, which here points to a local
    // object; it is reset at the end so that it never outlives that object.
    StageManager::instance = &stage;
    stage.isDealing = true;
    auto* s = Open<ChangeAgainScreen>("ChangeAgainScreen");
    Click(s->_yesBtn);
    EXPECT_FALSE(AdService::Current().IsShowing());
    stage.isDealing = false;
    // The same button works once the deal is over, which shows that the ignored click neither
    // closed the screen nor used the button up.
    Click(s->_yesBtn);
    EXPECT_TRUE(AdService::Current().IsShowing());
    AdService::Current().Close();
    // Lets the events of the closed ad arrive while the stage still exists and the pointer to it
    // is still set.
    world.Step(2);
    StageManager::instance = nullptr;
}

}  // namespace
}  // namespace rewardtest

namespace rewardtest {
namespace {

TEST_F(WheelTest, TheResultWindowsLuckyButtonOpensTheWheelSpinning) {
    TableDataManager::mLuckTrunTableData = wheelRows(5);
    PopUpManager::RegisterLayouts();  // the end-of-game windows, as start-up registers them
    GUIManager::Instance().ShowUI<ResultWindowScreen>("ResultWindowScreen", true, true, nullptr);
    world.RunFor(0.5);
    GameObject* lucky = GameObject::Find("LuckyWheel");
    ASSERT_NE(lucky, nullptr);
    // Clicks at the button's place on the screen instead of calling a handler, so the button must
    // really be reachable there.
    world.ClickAt(TestWorld::WorldCenter(lucky));
    auto* wheel = GUIManager::Instance().GetTopUI<LuckTrunPanel>();
    ASSERT_NE(wheel, nullptr);
    // InitDataM is not called by this test, unlike in OpenWheel; the button's own path has to
    // prepare the wheel for it to spin and draw row 5.
    world.RunFor(1.1);
    EXPECT_TRUE(wheel->IsPlay);
    EXPECT_EQ(wheel->index, 5);
}

}  // namespace
}  // namespace rewardtest
