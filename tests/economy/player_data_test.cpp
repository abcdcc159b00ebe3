// The player record: its defaults and saved form, resources, the daily reset, and the money formula.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "economy/culc_tools.h"
#include "economy/player_data.h"
#include "platform/testing/test_world.h"
#include "services/persistent_master.h"

namespace {

// GoogleTest builds a new fixture object for each test, so each one runs with its own TestWorld,
// alive before the body starts and destroyed after it.
class PlayerDataTest : public ::testing::Test {
protected:
    TestWorld world;
};

TEST_F(PlayerDataTest, FreshRecordHasTheStartingWalletAndSkins) {
    PlayerData p;
    EXPECT_EQ(p.mGold, 0);
    EXPECT_EQ(p.mCash, 0);
    EXPECT_EQ(p.mUnDoTime, 5);
    EXPECT_EQ(p.mMagicBanTime, 2);
    EXPECT_EQ(p.mLottoTicket, 3);
    EXPECT_EQ(p.freeLuckTurn, 2);
    EXPECT_EQ(p.mDeskBG, std::vector<int>{6});
    EXPECT_EQ(p.mCardFront, std::vector<int>{3});
    EXPECT_EQ(p.mCardBack, std::vector<int>{8});
    EXPECT_EQ(p.mDeskBGSet, 6);
    EXPECT_EQ(p.mCardFrontSet, 3);
    EXPECT_EQ(p.mCardBackSet, 8);
    // The starting bonus is checked as a range of 300 values, both ends included, so a test that
    // needs an exact record has to set mTotalBonus itself.
    EXPECT_GE(p.mTotalBonus, 10205u);
    EXPECT_LE(p.mTotalBonus, 10504u);
}

// The comparison is on exact text, so adding, renaming or reordering a saved field means editing
// this string too. Enums are written as numbers (the red card is mType 1), while resDic uses the
// resource's name as its key. Unset optional text is null, and whole floats keep their point, as
// in 0.0.
constexpr const char* kSaved =
    R"({"uId":"dev-1","name":null,"getMoneyCount":0,"creatTime":1700000000000,"mShowGuideCount":0,"mGold":12,)"
    R"("mCash":0.35,"mAmazonPiece1":0,"mAmazonPiece2":0,"mAmazonPiece3":0,"mLottoTicket":3,"mPhonePiece":0,)"
    R"("mUnDoTime":5,"mMagicBanTime":2,"mGetGoldOrCashCount":0,"mOffLineTime":0,"mLoginTime":1700000000000,)"
    R"("mIsFirstCashGeted":false,"mGetNextLoginGift":false,"mTotalBonus":10300,"mLuckTurnCD":0,)"
    R"("mLastLuckTrunTriggerTime":0,"luckTurnClickCount":0,"freeLuckTurn":2,"mGetGoldFromCurDay":0,)"
    R"("mWinCurDay":0,"mUseMagicWandCurDay":0,"mUseUndoCurDay":0,"mUseLuckTurnCurDay":0,)"
    R"("mGetOnlineGiftCurDay":0,"mFinishDailyCurDay":false,"mGetDailyRewardCurDay":0,"mOnlineTimeCurDay":0,)"
    R"("mShowOnlieScreen":false,"mDialyProgress":0,"mDialyBox":[],"mWinAll":0,"mGetGoldFromAll":0,)"
    R"("mUseMagicWandAll":0,"mUseUndoAll":0,"mLoginDayAll":0,"mOnlineTimeAll":0.0,"mUseLuckTurnAll":0,)"
    R"("mFinishAll":false,"mGetDailyRewardCountAll":0,"mGetSkinCountAll":0,"mFinishedDailyTaskCountAll":0,)"
    R"("mMoves":0,"mTimer":0.0,"mScore":0,"mDeskBG":[6],"mCardFront":[3],"mCardBack":[8],"mDeskBGSet":6,)"
    R"("mCardFrontSet":3,"mCardBackSet":8,"historyRank":[],"mDoubleAddCount":0,"mActiveDays":0,"adCount":0,)"
    R"("mGetMonyFromADCount":0,"resDic":{"slotPrizePool":4},"mSpecialCard":[{"mType":1,"mID":14}]})";

TEST_F(PlayerDataTest, SavedFormIsOneObjectInFieldOrderAndReadsBack) {
    PlayerData p;
    p.uId = "dev-1";
    p.creatTime = p.mLoginTime = 1700000000000;
    p.mGold = 12;
    p.mCash = 0.35f;
    // Pinned because a new record's bonus is only known to lie in a range, which an exact text
    // could not match.
    p.mTotalBonus = 10300;
    p.AddResource(ResourceType::slotPrizePool, 4);
    p.SetSpecialCardData({{eCardType::red, 14}});
    ASSERT_TRUE(PersistentMaster::SaveJSON(p, "PlayerData", false));
    EXPECT_EQ(PersistentMaster::GetData("PlayerData"), kSaved);

    auto back = PersistentMaster::GetJSONData<PlayerData>("PlayerData");
    ASSERT_TRUE(back);
    // Writing the loaded record out again compares all the saved fields at once, including those
    // with no check of their own below.
    EXPECT_EQ(ToJsonText(*back), kSaved);
    // Exact equality is intended: the short decimal 0.35 must read back as the very same float.
    EXPECT_EQ(back->mCash, 0.35f);
    EXPECT_EQ(back->GetResouce(ResourceType::slotPrizePool), 4);
    EXPECT_EQ(back->mSpecialCard, (std::vector<SpecialCard>{{eCardType::red, 14}}));
    EXPECT_FALSE(back->name.has_value());

    // Keys that are missing keep the defaults of a new record.
    auto partial = FromJsonText<PlayerData>(R"({"mGold":7,"unknown":1})");
    // The key that matches no field must be passed over without failing the whole read.
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->mGold, 7);
    EXPECT_EQ(partial->mUnDoTime, 5);
    EXPECT_EQ(partial->mCardBack, std::vector<int>{8});
}

TEST_F(PlayerDataTest, ResourcesCountOnlyWhatWasAdded) {
    PlayerData p;
    EXPECT_EQ(p.GetResouce(ResourceType::slotPrizePool), 0);
    p.AddResource(ResourceType::slotPrizePool, 0);
    // Adding zero must not create an entry, otherwise the saved object would gain a key for a
    // resource the player never received.
    EXPECT_TRUE(p.resDic.empty());
    p.AddResource(ResourceType::slotPrizePool, 2);
    p.AddResource(ResourceType::slotPrizePool, -1);
    // Negative amounts subtract: 0 + 2 - 1 leaves 1.
    EXPECT_EQ(p.GetResouce(ResourceType::slotPrizePool), 1);
    EXPECT_EQ(p.resDic.count("slotPrizePool"), 1u);
}

TEST_F(PlayerDataTest, DailyResetClearsTheDayAndKeepsTheWallet) {
    PlayerData p;
    p.mGold = 400;
    p.mCash = 12.5f;
    p.mUnDoTime = 1;
    p.mLottoTicket = 0;
    p.mDialyProgress = 4;
    p.mDialyBox = {3, 5};
    p.mOnlineTimeCurDay = 300;
    p.mGetGoldFromCurDay = 10000;
    p.mWinCurDay = p.mUseMagicWandCurDay = p.mUseUndoCurDay = p.mUseLuckTurnCurDay = p.mGetDailyRewardCurDay =
        2;
    p.mShowOnlieScreen = p.mFinishDailyCurDay = true;
    p.mMoves = 30;
    // Taken before the reset, because the day's bonus is added on top of the old total and only
    // the difference has known bounds.
    uint32_t bonus = p.mTotalBonus;
    p.ResetEveryDay();
    EXPECT_EQ(p.mLottoTicket, 3);
    EXPECT_EQ(p.mDialyProgress, 0);
    EXPECT_TRUE(p.mDialyBox.empty());
    EXPECT_EQ(p.mOnlineTimeCurDay, 0);
    EXPECT_EQ(p.mGetGoldFromCurDay, 0);
    // The five counters go in at 2 each, so the sum is 10 before the reset and a single counter
    // left behind would make it 2.
    EXPECT_EQ(p.mWinCurDay + p.mUseMagicWandCurDay + p.mUseUndoCurDay + p.mUseLuckTurnCurDay +
                  p.mGetDailyRewardCurDay,
              0);
    EXPECT_FALSE(p.mShowOnlieScreen || p.mFinishDailyCurDay);
    // The subtraction is unsigned: a total that shrank would wrap to a huge number and fail the
    // upper bound below.
    EXPECT_GE(p.mTotalBonus - bonus, 500u);
    EXPECT_LE(p.mTotalBonus - bonus, 799u);
    EXPECT_EQ(p.mGold, 400);
    EXPECT_EQ(p.mCash, 12.5f);
    EXPECT_EQ(p.mUnDoTime, 1);
    // Moves belong to the game in progress, so they outlive a day change and go with the per-game
    // reset that follows.
    EXPECT_EQ(p.mMoves, 30);

    p.RestEverySingle();
    EXPECT_EQ(p.mMoves, 0);
    EXPECT_EQ(p.mTimer, 0);
    EXPECT_EQ(p.mScore, 0);
}

// Measures how far the scaled value lies from a whole number. The tolerance absorbs float error:
// 1.37f scales to about 137.0000005 and passes for two decimals, while 1.375f gives 137.5 and
// fails.
bool hasAtMostDecimals(float v, int decimals) {
    double scaled = double(v) * std::pow(10.0, decimals);
    return std::fabs(scaled - std::round(scaled)) < 1e-3;
}

TEST_F(PlayerDataTest, MoneyOfferShrinksWithTheBalanceAndNeverReachesTheTop) {
    std::set<float> seen;
    // The offer is drawn at random, so the bounds are tried over many draws. An empty balance has
    // the level value 1.5, giving 0.75 up to but not including 2.25.
    for (int i = 0; i < 500; ++i) {
        float low = CulcTools::CulcCash(0);
        EXPECT_GE(low, 0.75f);
        EXPECT_LT(low, 2.25f);
        EXPECT_TRUE(hasAtMostDecimals(low, 2)) << low;
        seen.insert(low);

        // 195 lies in the level from 194 to 196, whose value is 0.01.
        float high = CulcTools::CulcCash(195);
        EXPECT_GE(high, 0.005f);
        EXPECT_LT(high, 0.015f);
        EXPECT_TRUE(hasAtMostDecimals(high, 3)) << high;

        // From 199.8 upwards the offer is exactly zero; just below it, the offer must still leave
        // the sum under 199.8.
        EXPECT_EQ(CulcTools::CulcCash(199.9f), 0);
        EXPECT_EQ(CulcTools::CulcCash(199.8f), 0);
        float nearTop = CulcTools::CulcCash(199.79f);
        EXPECT_LT(199.79f + nearTop, 199.8f);
    }
    EXPECT_GT(seen.size(), 20u);  // the draw really varies

    // A balance and the value of the level it falls in, before the random factor is applied.
    struct Case {
        float cash;
        float level;
    };
    // Each balance draws from its level's value times [0.5, 1.5); a level runs from its bound up
    // to the next one.
    for (Case c : {Case{49.99f, 1.5f}, Case{50, 1.5f}, Case{100, 1.3f}, Case{150, 0.5f}, Case{185, 0.08f},
                   Case{199.5f, 0.003f}}) {
        for (int i = 0; i < 50; ++i) {
            float v = CulcTools::CulcCash(c.cash);
            // The lower bound has slack of slightly more than one cent for rounding, the upper
            // bound has none. For 185 the accepted range is 0.04 - 0.011 = 0.029 up to 0.12.
            EXPECT_GE(v, c.level * 0.5f - 0.011f) << c.cash;
            EXPECT_LE(v, c.level * 1.5f) << c.cash;
        }
    }
}

}  // namespace
