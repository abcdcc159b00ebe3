// The statistics record under "StatsGame", and the time and percent texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/player_prefs.h"
#include "platform/testing/test_world.h"
#include "table/stats_settings.h"
#include "table/strings_convert.h"

namespace {

// A fresh record as a version without the last deals won wrote it.
constexpr const char* kFreshBeforeWonDeals =
    R"({"movesData":"{\"private_ad\":[9999,9999,9999,9999,9999,9999]}",)"
    R"("topScoreData":"{\"private_ad\":[0,0,0,0,0,0]}","mUnDoTimeData":"{\"private_ad\":[0,0,0,0,0,0]}",)"
    R"("mMagicBanData":"{\"private_ad\":[0,0,0,0,0,0]}","gamesPlayedData":"{\"private_ad\":[0,0,0,0,0,0]}",)"
    R"("gamesWonData":"{\"private_ad\":[0,0,0,0,0,0]}","winRateData":"{\"private_ad\":[0,0,0,0,0,0]}",)"
    R"("shortestTimeData":"{\"private_ad\":[0,0,0,0,0,0]}",)"
    R"("currentWinningStreakData":"{\"private_ad\":[0,0,0,0,0,0]}",)"
    R"("currentLosingStreakData":"{\"private_ad\":[0,0,0,0,0,0]}",)"
    R"("maxWinningStreakData":"{\"private_ad\":[0,0,0,0,0,0]}"})";
// Drops the closing brace of the older text and appends the lastWonDeals key with a new brace.
// Tests compare the whole stored string with this, so key order and spacing count.
const std::string kFresh =
    std::string(kFreshBeforeWonDeals, std::strlen(kFreshBeforeWonDeals) - 1) + R"(,"lastWonDeals":[]})";

class StatsSettingsTest : public ::testing::Test {
protected:
    StatsSettings* addStats() {
        StatsSettings* s = GameObject::Create("StatsSettings")->AddComponent<StatsSettings>();
        // One frame lets the component load its record, or write a fresh one when there is none.
        world.Step();
        return s;
    }
    TestWorld world;
};

TEST_F(StatsSettingsTest, FreshInstallWritesZerosAndNoMovesRecord) {
    StatsSettings* s = addStats();
    EXPECT_EQ(&StatsSettings::Instance(), s);
    EXPECT_EQ(PlayerPrefs::GetString("StatsGame"), kFresh);
    // Fewest moves is the better result, so an unplayed row holds 9999; a zero there would look
    // like a record that no game could beat.
    EXPECT_EQ(s->moves, (StatsSettings::Row{9999, 9999, 9999, 9999, 9999, 9999}));
    EXPECT_EQ(s->gamesPlayed, StatsSettings::Row{});
}

TEST_F(StatsSettingsTest, CountersGrowOtherRecordsAreSetAndEverythingSurvivesAReload) {
    StatsSettings* s = addStats();
    struct Case {
        StatsType type;
        int first, second, expected;
    };
    // The first four types add up, so 2 then 3 gives 5, and a losing streak of 1 plus -1 gives 0.
    // The others simply take the last value, even a worse one: a top score of 50 followed by 40
    // ends at 40, so callers must compare before they update.
    for (Case c : {Case{StatsType::gamesPlayed, 2, 3, 5}, Case{StatsType::gamesWon, 1, 1, 2},
                   Case{StatsType::currentWinningStreak, 1, 1, 2},
                   Case{StatsType::currentLosingStreak, 1, -1, 0}, Case{StatsType::moves, 120, 90, 90},
                   Case{StatsType::topScore, 50, 40, 40}, Case{StatsType::shortestTime, 80, 70, 70},
                   Case{StatsType::winRate, 33, 50, 50}, Case{StatsType::maxWinningStreak, 3, 4, 4},
                   Case{StatsType::unDoTime, 2, 1, 1}, Case{StatsType::magicBan, 1, 0, 0}}) {
        s->UpdateStats(4, c.type, c.first);
        s->UpdateStats(4, c.type, c.second);
        EXPECT_EQ(s->row(c.type)[4], c.expected) << int(c.type);
        // Index 3 is the neighbour of the row entry written, and it must keep its fresh value.
        EXPECT_EQ(s->row(c.type)[3], c.type == StatsType::moves ? 9999 : 0);
    }
    EXPECT_TRUE(world.Logged("Current Winning"));
    // Valid game types run from 0 to 5; both neighbours of that range are refused.
    EXPECT_THROW(s->UpdateStats(6, StatsType::gamesPlayed, 1), std::logic_error);
    EXPECT_THROW(s->UpdateStats(-1, StatsType::gamesPlayed, 1), std::logic_error);

    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    // The old component goes first, so that the values checked below come from the stored record
    // and not from its memory.
    Object::DestroyImmediate(s->gameObject());
    StatsSettings* back = addStats();
    EXPECT_EQ(back->gamesPlayed[4], 5);
    EXPECT_EQ(back->moves[4], 90);
    EXPECT_EQ(back->moves[0], 9999);
    EXPECT_EQ(back->winRate[4], 50);

    back->ResetAllStats();
    // No frame runs in between: the reset itself writes the fresh record.
    EXPECT_EQ(PlayerPrefs::GetString("StatsGame"), kFresh);
}

TEST_F(StatsSettingsTest, ACountMadeInTheComponentsFirstFrameKeepsTheStoredRecords) {
    StatsSettings* s = addStats();
    s->UpdateStats(1, StatsType::gamesWon, 4);
    Object::DestroyImmediate(s->gameObject());
    // Created directly because addStats would run a frame and load the record before the update.
    StatsSettings* next = GameObject::Create("StatsSettings")->AddComponent<StatsSettings>();
    next->UpdateStats(1, StatsType::gamesPlayed, 1);  // before any frame ran
    // The update must load the record before it counts. Starting from zeros, it would write back a
    // record that had lost the 4 wins.
    EXPECT_EQ(next->gamesWon[1], 4);
    EXPECT_EQ(next->gamesPlayed[1], 1);
}

TEST_F(StatsSettingsTest, UnreadableRecordIsKeptAsideAndStartsFromZeros) {
    std::string wrongLength = kFresh;
    // The 13 characters are one whole row of six zeros. The result is still valid JSON, but its
    // first zero row has two values instead of six.
    wrongLength.replace(wrongLength.find("[0,0,0,0,0,0]"), 13, "[1,2]");
    // The values fail at different depths: not JSON at all, an array in place of the object, a row
    // that is text, and a row of the wrong length.
    const std::vector<std::string> bads = {std::string("{not json"), std::string("[1,2]"),
                                           std::string(R"({"gamesPlayedData":"{\"private_ad\":\"x\"}"})"),
                                           wrongLength};
    for (size_t n = 0; n < bads.size(); ++n) {
        const std::string& bad = bads[n];
        PlayerPrefs::SetString("StatsGame", bad);
        // Cleared each round, so the message checked below belongs to this value and not to an
        // earlier one.
        world.ClearLog();
        StatsSettings* s = addStats();
        EXPECT_EQ(s->gamesPlayed, StatsSettings::Row{}) << bad;
        EXPECT_EQ(s->moves[2], 9999);
        // Each broken value gets its own copy; an earlier one is never replaced.
        for (size_t k = 0; k <= n; ++k) {
            // The first copy has no number and later ones count from 2: StatsGame.corrupt,
            // StatsGame.2.corrupt, StatsGame.3.corrupt.
            std::string key =
                k == 0 ? "StatsGame.corrupt" : "StatsGame." + std::to_string(k + 1) + ".corrupt";
            EXPECT_EQ(PlayerPrefs::GetString(key), bads[k]) << key;
        }
        EXPECT_EQ(PlayerPrefs::GetString("StatsGame"), kFresh);
        EXPECT_TRUE(world.Logged("StatsGame unreadable"));
        Object::DestroyImmediate(s->gameObject());
    }
}

TEST_F(StatsSettingsTest, LastWonDealsKeepTheTenNewestFirstAcrossAReloadAndGoWithAReset) {
    StatsSettings* s = addStats();
    for (int n = 1; n <= 12; ++n) s->AddWonDeal(n, n % 2 == 0);
    s->AddWonDeal(0, true);  // a deal without a number is not kept
    s->AddWonDeal(-4, true);
    std::vector<WonDeal> expected;
    // Of the deals 1 to 12 the oldest two, 1 and 2, have dropped out, which leaves 12 down to 3.
    // The flag must stay with its number, true for the even ones.
    for (int n = 12; n >= 3; --n) expected.push_back({n, n % 2 == 0});
    EXPECT_EQ(s->lastWonDeals, expected);

    Object::DestroyImmediate(s->gameObject());
    s = addStats();
    EXPECT_EQ(s->lastWonDeals, expected);

    s->ResetAllStats();
    EXPECT_TRUE(s->lastWonDeals.empty());
    Object::DestroyImmediate(s->gameObject());
    // A new component finds no deals either, so the reset reached the stored record as well as the
    // list in memory.
    EXPECT_TRUE(addStats()->lastWonDeals.empty());
}

TEST_F(StatsSettingsTest, ARecordFromBeforeTheWonDealsLoadsWhole) {
    std::string old = kFreshBeforeWonDeals;
    // The inner search moves to the gamesWonData key first; without it the first zero row in the
    // text, that of topScoreData, would be changed.
    old.replace(old.find("[0,0,0,0,0,0]", old.find("gamesWonData")), 13, "[0,3,0,0,0,0]");
    PlayerPrefs::SetString("StatsGame", old);
    StatsSettings* s = addStats();
    EXPECT_EQ(s->gamesWon[1], 3);
    EXPECT_TRUE(s->lastWonDeals.empty());
    // A missing lastWonDeals key means an empty list, not a broken record, so no copy is set
    // aside.
    EXPECT_FALSE(PlayerPrefs::HasKey("StatsGame.corrupt"));
    s->AddWonDeal(7, false);
    Object::DestroyImmediate(s->gameObject());
    s = addStats();
    // Adding a deal rewrites the record in the newer form, and the older counts must come through
    // that.
    EXPECT_EQ(s->gamesWon[1], 3);
    EXPECT_EQ(s->lastWonDeals, (std::vector<WonDeal>{{7, false}}));
}

TEST_F(StatsSettingsTest, AccessorWithoutTheComponentNamesTheProblem) {
    try {
        StatsSettings::Instance();
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        // The comparison is exact, including the space at the end of the message.
        EXPECT_STREQ(e.what(), "StatsSetting Not In Hierarchy ");
    }
}

TEST(StringsConvert, MinutesSecondsAndPercent) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Below an hour the text is minutes and seconds, two digits each. From 3600 seconds an hour
    // part without padding goes in front: 3700 is one hour and 100 seconds, so 1h:01:40.
    for (Case c :
         {Case{0, "00:00"}, Case{5, "00:05"}, Case{75, "01:15"}, Case{600, "10:00"}, Case{3599, "59:59"},
          Case{3600, "1h:00:00"}, Case{3700, "1h:01:40"}, Case{36061, "10h:01:01"}}) {
        EXPECT_EQ(StringsConvert::ConvertToMinutesSeconds(c.seconds), c.text) << c.seconds;
    }
    EXPECT_EQ(StringsConvert::ConcatPersent(33), "33%");
    EXPECT_EQ(StringsConvert::ConcatPersent(0), "0%");
}

}  // namespace
