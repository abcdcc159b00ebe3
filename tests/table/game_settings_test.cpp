// The settings asset, the "Setting" record and the start-up initialiser.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/player_prefs.h"
#include "platform/record_writer.h"
#include "platform/testing/test_world.h"
#include "table/game_progress.h"
#include "table/game_settings.h"
#include "table/player_pref_api.h"

namespace {

class GameSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { GameSettings::Reset(); }
    void TearDown() override { GameSettings::Reset(); }
    TestWorld world;
};

constexpr const char* kFreshSetting =
    R"({"settings":{"isSoundSet":true,"isStandardSet":true,"isVegasSet":false,"isComulativeVegasSet":false,)"
    R"("isOneCardSet":true,"isAutoTapMoveSet":true,"isAutoHintSet":true,"isHandSet":false,"isScoreSet":true,)"
    R"("isMoveTimeSet":false,"isEffectSet":true,"isAutoCompleteSet":true,"isCongratsScreenSet":true,)"
    R"("orientationType":0,"data1":"","data2":"","scoreComulativeVegasOne":0,"scoreComulativeVegasThree":0,)"
    R"("countDeckTurn":0,"moves":"","topScore":"","gamesPlayed":"","gamesWon":"","winRate":"",)"
    R"("shortestTime":"","currentWinningStreak":"","currentLosingStreak":"","maxWinningStreak":"",)"
    R"("danceCurrentCounter":0,"dealNumber":0,"dealNumberOneCard":true,"isVerdictSet":true,"animationSpeed":0}})";

TEST_F(GameSettingsTest, FreshInstallAppliesDefaultsAndWritesOnlyOnSet) {
    GameProgress().InitPlayerPref();
    auto& g = GameSettings::Instance();
    EXPECT_TRUE(g.isSoundSet && g.isStandardSet && g.isOneCardSet && g.isAutoTapMoveSet && g.isAutoHintSet);
    EXPECT_TRUE(g.isScoreSet && g.isEffectSet && g.isCongratsScreenSet);
    EXPECT_FALSE(g.isMoveTimeSet || g.isVegasSet || g.isCumulativeVegasSet || g.isHandSet);
    EXPECT_EQ(g.orientationType, OrientationType::Auto);
    EXPECT_FALSE(PlayerPrefs::HasKey("Setting"));
    PlayerPrefAPI::Set();
    EXPECT_EQ(PlayerPrefs::GetString("Setting"), kFreshSetting);
}

TEST_F(GameSettingsTest, RecordRoundTripAndOrientationCodes) {
    auto& g = GameSettings::Instance();
    g.isVegasSet = true;
    g.isOneCardSet = false;
    g.calendarData = {"deal", "solution"};
    g.countDeckTurn = 2;
    g.scoreComulativeVegasThree = -52;
    PlayerPrefAPI::Set();
    GameSettings::Reset();
    PlayerPrefAPI::Get();
    auto& back = GameSettings::Instance();
    EXPECT_TRUE(back.isVegasSet);
    EXPECT_FALSE(back.isOneCardSet);
    EXPECT_EQ(back.calendarData[0], "deal");
    EXPECT_EQ(back.calendarData[1], "solution");
    EXPECT_EQ(back.countDeckTurn, 2);
    EXPECT_EQ(back.scoreComulativeVegasThree, -52);

    struct Case {
        int stored;
        OrientationType read;
    };
    for (Case c : {Case{1, OrientationType::Portrait}, Case{2, OrientationType::LandSpace},
                   Case{5, OrientationType::Auto}, Case{0, OrientationType::Auto}}) {
        std::string text = kFreshSetting;
        text.replace(text.find("\"orientationType\":0"), 19,
                     "\"orientationType\":" + std::to_string(c.stored));
        PlayerPrefs::SetString("Setting", text);
        PlayerPrefAPI::Get();
        EXPECT_EQ(GameSettings::Instance().orientationType, c.read) << c.stored;
    }
}

TEST_F(GameSettingsTest, TheDealNumberIsKeptBesideItsDealAndAnOlderRecordHasNone) {
    auto& g = GameSettings::Instance();
    g.calendarData = {"deal", "solution"};
    g.dealNumber = 17;
    g.dealNumberOneCard = false;
    PlayerPrefAPI::Set();
    GameSettings::Reset();
    PlayerPrefAPI::Get();
    EXPECT_EQ(GameSettings::Instance().dealNumber, 17);
    EXPECT_FALSE(GameSettings::Instance().dealNumberOneCard);

    struct Case {
        const char* name;
        std::string record;
        int number;
    };
    std::string older = kFreshSetting;  // written before numbers were kept: no members for them
    older.replace(older.find(R"(,"dealNumber":0,"dealNumberOneCard":true)"), 40, "");
    older.replace(older.find(R"("data1":"")"), 10, R"("data1":"d")");
    std::string noDeal = kFreshSetting;  // a number without its deal means nothing
    noDeal.replace(noDeal.find(R"("dealNumber":0)"), 14, R"("dealNumber":9)");
    std::string negative = kFreshSetting;
    negative.replace(negative.find(R"("data1":"")"), 10, R"("data1":"d")");
    negative.replace(negative.find(R"("dealNumber":0)"), 14, R"("dealNumber":-4)");
    for (const Case& c :
         {Case{"older", older, 0}, Case{"no deal", noDeal, 0}, Case{"negative", negative, 0}}) {
        GameSettings::Instance().dealNumber = 5;
        PlayerPrefs::SetString("Setting", c.record);
        PlayerPrefAPI::Get();
        EXPECT_EQ(GameSettings::Instance().dealNumber, c.number) << c.name;
        EXPECT_FALSE(PlayerPrefs::HasKey("Setting.corrupt")) << c.name;
    }
    EXPECT_EQ(GameSettings::Instance().calendarData[0], "d");
}

// The verdict's switch came after the first records were written: a record without it keeps the
// verdict on, and a record with it off reads back off.
TEST_F(GameSettingsTest, TheVerdictSwitchDefaultsOnForOldRecordsAndRoundTrips) {
    std::string old = kFreshSetting;
    old.erase(old.find(",\"isVerdictSet\":true"), std::string(",\"isVerdictSet\":true").size());
    old.replace(old.find("\"isSoundSet\":true"), 17, "\"isSoundSet\":false");
    GameSettings::Instance().isVerdictSet = false;
    PlayerPrefs::SetString("Setting", old);
    PlayerPrefAPI::Get();
    EXPECT_FALSE(GameSettings::Instance().isSoundSet);   // the old record was read...
    EXPECT_TRUE(GameSettings::Instance().isVerdictSet);  // ...and the missing switch is on

    GameSettings::Instance().isVerdictSet = false;
    PlayerPrefAPI::Set();
    GameSettings::Reset();
    PlayerPrefAPI::Get();
    EXPECT_FALSE(GameSettings::Instance().isVerdictSet);
}

// The animation speed came later still: a record without it plays at normal speed, each speed
// reads back as stored, and a number that names no speed reads as normal rather than as a broken
// record.
TEST_F(GameSettingsTest, TheAnimationSpeedDefaultsToNormalForOldRecordsAndRoundTrips) {
    std::string old = kFreshSetting;
    old.erase(old.find(",\"animationSpeed\":0"), std::string(",\"animationSpeed\":0").size());
    old.replace(old.find("\"isSoundSet\":true"), 17, "\"isSoundSet\":false");
    GameSettings::Instance().animationSpeed = AnimationSpeed::Instant;
    PlayerPrefs::SetString("Setting", old);
    PlayerPrefAPI::Get();
    EXPECT_FALSE(GameSettings::Instance().isSoundSet);  // the old record was read...
    EXPECT_EQ(GameSettings::Instance().animationSpeed, AnimationSpeed::Normal);
    EXPECT_FLOAT_EQ(GameSettings::Instance().AnimationTimeScale(), 1.f);

    struct Case {
        int stored;
        AnimationSpeed read;
        float scale;
    };
    for (Case c : {Case{0, AnimationSpeed::Normal, 1.f}, Case{1, AnimationSpeed::Fast, 0.4f},
                   Case{2, AnimationSpeed::Instant, 0.f}, Case{7, AnimationSpeed::Normal, 1.f},
                   Case{-1, AnimationSpeed::Normal, 1.f}}) {
        SCOPED_TRACE(c.stored);
        std::string text = kFreshSetting;
        text.replace(text.find("\"animationSpeed\":0"), 18, "\"animationSpeed\":" + std::to_string(c.stored));
        PlayerPrefs::SetString("Setting", text);
        PlayerPrefAPI::Get();
        EXPECT_EQ(GameSettings::Instance().animationSpeed, c.read);
        EXPECT_FLOAT_EQ(GameSettings::Instance().AnimationTimeScale(), c.scale);
        EXPECT_FALSE(PlayerPrefs::HasKey("Setting.corrupt"));
    }
    GameSettings::Instance().animationSpeed = AnimationSpeed::Fast;
    PlayerPrefAPI::Set();
    GameSettings::Reset();
    PlayerPrefAPI::Get();
    EXPECT_EQ(GameSettings::Instance().animationSpeed, AnimationSpeed::Fast);
}

TEST_F(GameSettingsTest, StatisticMembersAreAlwaysWrittenEmpty) {
    std::string text = kFreshSetting;
    text.replace(text.find("\"moves\":\"\""), 10, "\"moves\":\"99\"");
    PlayerPrefs::SetString("Setting", text);
    PlayerPrefAPI::Get();
    PlayerPrefAPI::Set();
    EXPECT_EQ(PlayerPrefs::GetString("Setting"), kFreshSetting);
}

// The auto-complete option and the recycle count are not among the defaults: whatever the asset
// (or the running game) holds stays, for a fresh install and for an unreadable record alike.
TEST_F(GameSettingsTest, DefaultsLeaveTheAutoCompleteOptionAndTheRecycleCount) {
    for (const char* stored : {"", "{not json"}) {
        if (*stored) PlayerPrefs::SetString("Setting", stored);
        auto& g = GameSettings::Instance();
        g.isAutoCompleteSet = false;
        g.countDeckTurn = 2;
        g.isSoundSet = false;
        PlayerPrefAPI::Get();
        EXPECT_TRUE(g.isSoundSet) << stored;  // the defaults were applied
        EXPECT_FALSE(g.isAutoCompleteSet) << stored;
        EXPECT_EQ(g.countDeckTurn, 2) << stored;
        // Nothing written: a fresh install stores nothing, an unreadable record is only moved aside.
        EXPECT_FALSE(PlayerPrefs::HasKey("Setting")) << stored;
        EXPECT_EQ(PlayerPrefs::HasKey("Setting.corrupt"), *stored != 0);
        GameSettings::Reset();
    }
}

TEST_F(GameSettingsTest, UnreadableRecordFallsBackToDefaults) {
    PlayerPrefs::SetString("Setting", "{not json");
    GameSettings::Instance().isSoundSet = false;
    PlayerPrefAPI::Get();
    EXPECT_TRUE(GameSettings::Instance().isSoundSet);
    EXPECT_TRUE(world.Logged("settings record unreadable"));
}

TEST_F(GameSettingsTest, StartUpClearsTheDealAndMakesTheNameOnce) {
    auto& g = GameSettings::Instance();
    g.calendarData = {"d", "s"};
    PlayerPrefAPI::Set();
    bool music = false;
    GameProgress::BackgroundMusic() = [&](bool on) { music = on; };
    GameProgress p;
    p.InitPlayerPref();
    GameProgress::BackgroundMusic() = nullptr;
    EXPECT_TRUE(music);
    EXPECT_EQ(g.calendarData[0], "");
    EXPECT_EQ(g.deviceUniqueIdentifier.size(), 32u);
    p.InitNamePref();
    std::string name = g.playerName;
    EXPECT_EQ(name.size(), 12u);
    EXPECT_EQ(name.substr(0, 2), "ID");
    EXPECT_EQ(name.substr(2), g.deviceUniqueIdentifier.substr(0, 10));
    PlayerPrefs::SetString("Name", "IDkept");
    p.InitNamePref();
    EXPECT_EQ(g.playerName, "IDkept");
    p.InitCalendarPref();
    EXPECT_GT(g.startYear, 2000);
    PlayerPrefs::SetString("StartCallendarDate", "3:7:2025");
    p.InitCalendarPref();
    EXPECT_EQ(g.startDay, 3);
    EXPECT_EQ(g.startMonth, 7);
    EXPECT_EQ(g.startYear, 2025);
}

// A stored start date that does not read whole is replaced by today as a whole, never mixed
// with today's parts.
TEST_F(GameSettingsTest, UnreadableCalendarStartIsTodayEntirely) {
    GameProgress p;
    PlayerPrefs::DeleteKey("StartCallendarDate");
    p.InitCalendarPref();  // today
    auto& g = GameSettings::Instance();
    const int day = g.startDay, month = g.startMonth, year = g.startYear;
    for (const char* text : {"0:x", "0:0", "0:0:2025:1", "", "a:b:c"}) {
        PlayerPrefs::SetString("StartCallendarDate", text);
        p.InitCalendarPref();
        EXPECT_EQ(g.startDay, day) << text;
        EXPECT_EQ(g.startMonth, month) << text;
        EXPECT_EQ(g.startYear, year) << text;
    }
    EXPECT_TRUE(world.Logged("calendar start date unreadable"));
}

TEST_F(GameSettingsTest, AssetNamesTheDealLibraries) {
    auto& g = GameSettings::Instance();
    EXPECT_FALSE(g.textAssetOneCard.empty());
    EXPECT_FALSE(g.textAssetThreeCards.empty());
    EXPECT_TRUE(g.isAutoCompleteSet);
}

}  // namespace

namespace {

// The "Setting" value as it stands in prefs.json on disk, not in the store's memory.
std::string SettingOnDisk(const TestWorld& world) {
    records::Drain();
    std::ifstream in(world.dataDir() / "prefs.json");
    std::stringstream text;
    text << in.rdbuf();
    auto j = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.contains("Setting") || !j["Setting"].is_string()) return {};
    return j["Setting"].get<std::string>();
}

}  // namespace

// A settings change survives a crash right after it: Set() writes the file itself.
TEST_F(GameSettingsTest, SetFlushesTheChangeToDiskAtOnce) {
    auto& g = GameSettings::Instance();
    g.isSoundSet = false;
    g.scoreComulativeVegasThree = -52;
    PlayerPrefAPI::Set();
    auto onDisk = PlayerPrefAPI::ParseSetting(SettingOnDisk(world));
    ASSERT_TRUE(onDisk) << SettingOnDisk(world);
    EXPECT_FALSE(onDisk->settings.isSoundSet);
    EXPECT_EQ(onDisk->settings.scoreComulativeVegasThree, -52);
}

// The carried Vegas scores and the dance counter belong to the old record: a fresh install and an
// unreadable record both start them from zero, whatever the running game held.
TEST_F(GameSettingsTest, DefaultsZeroTheCarriedVegasScoresAndTheDanceCounter) {
    for (const char* stored : {"", "{\"settings\":{\"scoreComulativeVegasOne\":\"many\"}}"}) {
        PlayerPrefs::DeleteAll();
        if (*stored) PlayerPrefs::SetString("Setting", stored);
        auto& g = GameSettings::Instance();
        g.scoreComulativeVegasOne = 120;
        g.scoreComulativeVegasThree = -30;
        g.danceCurrentCounter = 4;
        PlayerPrefAPI::Get();
        EXPECT_EQ(g.scoreComulativeVegasOne, 0) << stored;
        EXPECT_EQ(g.scoreComulativeVegasThree, 0) << stored;
        EXPECT_EQ(g.danceCurrentCounter, 0) << stored;
    }
}

// Flags of the last run's table, menu and calendar never carry into a new start, even when the
// stored record and the asset say otherwise.
TEST_F(GameSettingsTest, StartUpClearsTheRunTimeFlags) {
    auto& g = GameSettings::Instance();
    PlayerPrefAPI::Set();
    g.isCalendarGame = g.isGameWon = g.isGameStarted = g.isMenu = g.isCriticalChanges = true;
    g.calendarGameDay = 3;
    g.calendarGameMonth = 4;
    g.calendarGameYear = 2025;
    g.calendarTryEarnPoints = 9;
    GameProgress().InitPlayerPref();
    EXPECT_FALSE(g.isCalendarGame);
    EXPECT_FALSE(g.isGameWon);
    EXPECT_FALSE(g.isGameStarted);
    EXPECT_FALSE(g.isMenu);
    EXPECT_FALSE(g.isCriticalChanges);
    EXPECT_EQ(g.calendarGameDay + g.calendarGameMonth + g.calendarGameYear + g.calendarTryEarnPoints, 0);
}
