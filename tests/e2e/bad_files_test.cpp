// Bad stored files and keys at start-up, read by the real loaders in the order start-up uses them
// (tasks, player record, settings, statistics, deal library): each bad one is logged, its old
// content is kept where the player can get it back, it starts from defaults, and every other record
// loads as it was stored. Then the game saves, and the kept content is still there.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "economy/game_data_manager.h"
#include "economy/table_data_manager.h"
#include "economy/task_data_manager.h"
#include "engine/deal_library.h"
#include "frame/time_manager.h"
#include "platform/file_util.h"
#include "platform/player_prefs.h"
#include "platform/record_writer.h"
#include "platform/testing/file_permissions.h"
#include "platform/testing/test_world.h"
#include "services/persistent_master.h"
#include "table/game_progress.h"
#include "table/game_settings.h"
#include "table/player_pref_api.h"
#include "table/stats_settings.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

enum Broken {
    kNone = 0,
    kPlayer = 1,
    kSettings = 2,
    kStats = 4,
    kTasks = 8,
    kPrefsFile = 16,  // the whole preferences file: every key of it starts from its default
};

constexpr int kWinTask = 4;  // the one daily task of the fixture's tables

// A file that is absent or cannot be read gives a marker text instead of ending the test, so a
// lost file shows up as a plain mismatch in the comparison.
std::string ReadText(const fs::path& p) {
    return files::ReadAll(p).value_or("(missing)");
}

// The temporary stream is closed at the end of the statement, so the whole text is on the disk
// before a loader opens the file. Binary mode keeps line ends as given.
void WriteText(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << text.substr(0, 400);
    text.replace(at, from.size(), to);
}

std::string Nested(int depth) {
    return std::string(size_t(depth), '[') + std::string(size_t(depth), ']');
}

std::string Count(int n) {
    std::string s = "[";
    for (int i = 0; i < n; ++i) s += i ? ",0" : "0";
    return s + "]";
}

class BadFilesTest : public ::testing::Test {
public:
    void SetUp() override {
        GameSettings::Reset();
        TimeManager::PinDeviceClock([] { return int64_t(1'800'000'000'000); });
        TableDataManager::Instance();
        DailyTaskTableData win;
        win.mBaseID = kWinTask;
        win.mTaskType = eTaskType::win;
        win.mTargetItemType = ResourceType::None;
        win.mNeedCount = 5;
        win.mRewardItemType = ResourceType::GOLD;
        win.mRewardItemCount = 50;
        TableDataManager::mDialyTaskTableData = {win};
        TableDataManager::mAchievementTaskTableData = {};
        writeGoodRecords();
    }
    void TearDown() override {
        ::chmod(playerPath().c_str(), 0644);
        ::chmod(prefsPath().c_str(), 0644);
        GameSettings::Reset();
    }

    fs::path playerPath() const { return world.dataDir() / "PlayerData.dat"; }
    fs::path tasksPath() const { return world.dataDir() / "TaskData.dat"; }
    fs::path prefsPath() const { return world.dataDir() / "prefs.json"; }
    fs::path keptAside(const char* name) const { return world.dataDir() / (std::string(name) + ".corrupt"); }

    // A player with coins, a task under way, settings off their defaults, a few games in the
    // statistics and a game in progress.
    void writeGoodRecords() {
        PlayerPrefs::Reload();
        PlayerData p;
        p.uId = "device";
        p.mGold = 1234;
        p.mScore = 56;
        p.mCash = 2.5f;
        p.mLoginTime = 1'800'000'000'000;  // today: no day change resets the daily task
        ASSERT_TRUE(PersistentMaster::SaveJSON(p, "PlayerData", false));
        TaskDataManager::Instance().InitDataM();
        TaskDataManager::Instance().GetDailyTaskInfo(kWinTask)->mProgress = 3;
        TaskDataManager::Instance().SaveTaskData();
        auto& g = GameSettings::Instance();
        g.isSoundSet = false;
        g.scoreComulativeVegasOne = 40;
        g.danceCurrentCounter = 2;
        PlayerPrefAPI::Set();
        PlayerPrefAPI::SaveDataUserClickCard(kSteps);
        PlayerPrefAPI::SaveDataInMatch(kTable);
        GameObject* holder = GameObject::Create("Stats");
        holder->AddComponent<StatsSettings>()->UpdateStats(0, StatsType::gamesPlayed, 7);
        Object::DestroyImmediate(holder);
        ASSERT_TRUE(PlayerPrefs::Save());
        records::Drain();
        goodPlayer = ReadText(playerPath());
        goodTasks = ReadText(tasksPath());
        goodPrefs = ReadText(prefsPath());
        GameSettings::Reset();
    }

    // The loaders of start-up, then the saves of a running game.
    void startAndSave() {
        records::Recover();
        PlayerPrefs::Reload();
        TaskDataManager::Instance().InitDataM();
        GameDataManager::Instance().LoginInit("device");
        GameProgress().InitPlayerPref();
        stats = GameObject::Create("Stats")->AddComponent<StatsSettings>();
        GameDataManager::Instance().Save();
        PlayerPrefAPI::Set();
        PlayerPrefs::Save();
        records::Drain();
    }

    void expectLoaded(int broken) {
        const PlayerData& p = GameDataManager::Instance().playerData();
        if (broken & kPlayer) {
            EXPECT_EQ(p.mGold, 0);
            EXPECT_EQ(p.mScore, 0);
            EXPECT_EQ(p.mCash, 0);
        } else {
            EXPECT_EQ(p.mGold, 1234);
            EXPECT_EQ(p.mScore, 56);
            EXPECT_EQ(p.mCash, 2.5f);
        }
        EXPECT_EQ(TaskDataManager::Instance().GetDailyTaskInfo(kWinTask)->mProgress,
                  (broken & kTasks) ? 0 : 3);
        const auto& g = GameSettings::Instance();
        const bool settings = broken & (kSettings | kPrefsFile);
        EXPECT_EQ(g.isSoundSet, settings);
        EXPECT_EQ(g.scoreComulativeVegasOne, settings ? 0 : 40);
        EXPECT_EQ(g.danceCurrentCounter, settings ? 0 : 2);
        EXPECT_EQ(stats->gamesPlayed[0], (broken & (kStats | kPrefsFile)) ? 0 : 7);
        EXPECT_EQ(stats->moves[0], StatsSettings::kNoMoves);
        // The game in progress is a key of its own: it stays unless the whole file went.
        EXPECT_EQ(PlayerPrefAPI::LoadDataUserClickCard(), (broken & kPrefsFile) ? "" : kSteps);
        EXPECT_EQ(PlayerPrefAPI::LoadDataInMatch(), (broken & kPrefsFile) ? "" : kTable);
    }

    // Text that does not parse gives a null value rather than a parse exception.
    Json prefsOnDisk() const {
        Json j = Json::parse(ReadText(prefsPath()), nullptr, false);
        return j.is_discarded() ? Json() : j;
    }

    // The preferences file with `member` (`"name":value`, as it stands in a file) added at its end.
    void addToPrefs(const std::string& member) {
        std::string text = goodPrefs;
        text.insert(text.find_last_of('}'), "," + member);
        WriteText(prefsPath(), text);
    }
    // The preferences file with the string of `key` edited.
    void editPrefsString(const char* key, const std::string& from, const std::string& to) {
        Json j = Json::parse(goodPrefs);
        std::string value = j[key].get<std::string>();
        Replace(value, from, to);
        j[key] = value;
        WriteText(prefsPath(), j.dump());
    }
    // The preferences file with `key` holding `value`.
    void setPrefs(const char* key, const Json& value) {
        Json j = Json::parse(goodPrefs);
        j[key] = value;
        WriteText(prefsPath(), j.dump());
    }
    void editFile(const fs::path& path, const std::string& good, const std::string& from,
                  const std::string& to) {
        std::string text = good;
        Replace(text, from, to);
        WriteText(path, text);
    }

    static constexpr const char* kSteps = "{\"dataCardResumes\":[]}";
    static constexpr const char* kTable = "{\"private_ad\":[]}";
    TestWorld world;
    std::string goodPlayer, goodTasks, goodPrefs;
    // The files as the case left them, before the start.
    std::string spoiledPlayer, spoiledTasks, spoiledPrefs;
    StatsSettings* stats = nullptr;
};

using Test = BadFilesTest;

struct Case {
    const char* name;
    std::function<void(Test&)> spoil;
    int broken;
    const char* logLine;     // null: no error at all
    const char* unreadable;  // a file made unreadable by its mode, or null
    // Where the old content is after the saves, and what it must be.
    std::function<std::string(Test&)> kept;
    std::function<std::string(Test&)> original;
    std::function<void(Test&)> also = nullptr;  // what else the case must leave
};

std::string KeptPlayer(Test& t) {
    return ReadText(t.keptAside("PlayerData.dat"));
}
std::string SpoiledPlayer(Test& t) {
    return t.spoiledPlayer;
}
std::string KeptTasks(Test& t) {
    return ReadText(t.keptAside("TaskData.dat"));
}
std::string SpoiledTasks(Test& t) {
    return t.spoiledTasks;
}
std::string KeptPrefs(Test& t) {
    return ReadText(t.keptAside("prefs.json"));
}
std::string SpoiledPrefs(Test& t) {
    return t.spoiledPrefs;
}
// The value of a key moved aside inside the preferences file.
std::function<std::string(Test&)> KeptKey(const char* key) {
    return [key](Test& t) { return t.prefsOnDisk().value(std::string(key) + ".corrupt", Json()).dump(); };
}
std::function<std::string(Test&)> Text(std::string text) {
    return [text](Test&) { return text; };
}

// A journal of a round (coins and preferences) that a kill tore before its end mark.
std::string TornJournal(Test& t) {
    std::string whole = records::JournalText(
        {{"data/PlayerData.dat", t.goodPlayer.substr(0, 20) + "99999"}, {"config/prefs.json", "{}"}});
    return whole.substr(0, whole.size() - 20);
}

const std::string kDeep = Nested(100000);
const std::string kBigString(size_t(10) << 20, 'd');

const Case kCases[] = {
    {"truncated player record", [](Test& t) { WriteText(t.playerPath(), t.goodPlayer.substr(0, 40)); },
     kPlayer, "读取失败----", nullptr, KeptPlayer, SpoiledPlayer},
    {"player record with a member of the wrong type",
     [](Test& t) { t.editFile(t.playerPath(), t.goodPlayer, "\"mGold\":1234", "\"mGold\":\"1234\""); },
     kPlayer, "|PlayerData", nullptr, KeptPlayer, SpoiledPlayer},
    {"score out of its int's range",
     [](Test& t) { t.editFile(t.playerPath(), t.goodPlayer, "\"mScore\":56", "\"mScore\":3000000000"); },
     kPlayer, "|PlayerData", nullptr, KeptPlayer, SpoiledPlayer},
    {"unsigned total bonus of -1",
     [](Test& t) {
         t.editFile(t.playerPath(), t.goodPlayer, "\"mTotalBonus\":", "\"mTotalBonus\":-1,\"x\":");
     },
     kPlayer, "|PlayerData", nullptr, KeptPlayer, SpoiledPlayer},
    {"money beyond a float",
     [](Test& t) { t.editFile(t.playerPath(), t.goodPlayer, "\"mCash\":2.5", "\"mCash\":1e300"); }, kPlayer,
     "|PlayerData", nullptr, KeptPlayer, SpoiledPlayer},
    {"money written as null (a non-finite float)",
     [](Test& t) { t.editFile(t.playerPath(), t.goodPlayer, "\"mCash\":2.5", "\"mCash\":null"); }, kPlayer,
     "|PlayerData", nullptr, KeptPlayer, SpoiledPlayer},
    {"player record without read permission", [](Test&) {}, kPlayer, "读取失败----cannot read",
     "PlayerData.dat", [](Test& t) { return ReadText(t.playerPath()); },
     [](Test& t) { return t.goodPlayer; }},
    {"truncated preferences file", [](Test& t) { WriteText(t.prefsPath(), t.goodPrefs.substr(0, 30)); },
     kPrefsFile, "preferences file unreadable", nullptr, KeptPrefs, SpoiledPrefs},
    {"preferences file without read permission", [](Test&) {}, kPrefsFile, "cannot be read; left as it is",
     "prefs.json", [](Test& t) { return ReadText(t.prefsPath()); }, [](Test& t) { return t.goodPrefs; }},
    {"statistics holding a number", [](Test& t) { t.setPrefs("StatsGame", 42); }, kStats,
     "StatsGame unreadable", nullptr, KeptKey("StatsGame"), Text("42")},
    {"settings holding a list",
     [](Test& t) {
         t.setPrefs("Setting", Json::array({1, 2}));
     },
     kSettings, "settings record unreadable", nullptr, KeptKey("Setting"), Text("[1,2]")},
    {"settings with a carried score out of range",
     [](Test& t) {
         t.setPrefs("Setting",
                    "{\"settings\":{\"isSoundSet\":false,\"scoreComulativeVegasOne\":3000000000}}");
     },
     kSettings, "settings record unreadable", nullptr, KeptKey("Setting"),
     Text(Json("{\"settings\":{\"isSoundSet\":false,\"scoreComulativeVegasOne\":3000000000}}").dump())},

    // Nesting past any record of ours.
    {"preferences key nested 100000 deep", [](Test& t) { t.addToPrefs("\"Deep\":" + kDeep); }, kNone,
     "preferences key Deep unreadable (nested more than 32 levels deep)", nullptr, KeptPrefs,
     Text("{\"Deep\":" + kDeep + "}")},
    {"settings record nested 100000 deep", [](Test& t) { t.setPrefs("Setting", kDeep); }, kSettings,
     "settings record unreadable (nested more than 32 levels deep)", nullptr, KeptKey("Setting"),
     Text(Json(kDeep).dump())},
    {"player record nested 100000 deep",
     [](Test& t) {
         t.editFile(t.playerPath(), t.goodPlayer, "\"mSpecialCard\":[]", "\"mSpecialCard\":" + kDeep);
     },
     kPlayer, "读取失败----nested more than 32 levels deep|PlayerData", nullptr, KeptPlayer, SpoiledPlayer},

    // Empty records.
    {"empty player record", [](Test& t) { WriteText(t.playerPath(), ""); }, kPlayer, "读取失败----empty file",
     nullptr, KeptPlayer, Text("")},
    {"empty task record", [](Test& t) { WriteText(t.tasksPath(), ""); }, kTasks, "读取失败----empty file",
     nullptr, KeptTasks, Text("")},

    // Sizes and counts past any real one.
    {"player record of 5 MB",
     [](Test& t) { WriteText(t.playerPath(), t.goodPlayer + std::string(size_t(5) << 20, ' ')); }, kPlayer,
     "is over 4194304 bytes|PlayerData", nullptr, KeptPlayer, SpoiledPlayer},
    {"task record with 200000 claimed gifts",
     [](Test& t) {
         t.editFile(t.tasksPath(), t.goodTasks, "\"mGetedReward\":[]", "\"mGetedReward\":" + Count(200000));
     },
     kTasks, "读取失败----more than 100000 entries in one list or object|TaskData", nullptr, KeptTasks,
     SpoiledTasks},
    {"preferences key of 10 MB", [](Test& t) { t.setPrefs("StartCallendarDate", kBigString); }, kNone,
     "preferences key StartCallendarDate unreadable (a string of 10485760 bytes", nullptr, KeptPrefs,
     Text("{\"StartCallendarDate\":\"" + kBigString + "\"}")},
    {"preferences file of 17 MB", [](Test& t) { t.setPrefs("Big", std::string(size_t(17) << 20, 'b')); },
     kPrefsFile, "preferences file unreadable (over 16777216 bytes)", nullptr, KeptPrefs, SpoiledPrefs},

    // One bad key among good ones.
    {"NaN in a preferences key", [](Test& t) { t.addToPrefs("\"Odd\":NaN"); }, kNone,
     "preferences key Odd unreadable (not valid JSON", nullptr, KeptPrefs, Text("{\"Odd\":NaN}")},
    {"settings text with invalid UTF-8",
     [](Test& t) {
         t.editFile(t.prefsPath(), t.goodPrefs, R"({\"settings\":{)",
                    R"({\"settings\":{\"x\":\")"
                    "\xff"
                    R"(\",)");
     },
     kSettings, "preferences key Setting unreadable (not valid JSON", nullptr, KeptPrefs,
     [](Test& t) {
         // The member as it stood, bytes and all.
         const std::string& text = t.spoiledPrefs;
         const std::string name = "\"Setting\": ";
         size_t from = text.find(name) + name.size();
         return "{\"Setting\":" + text.substr(from, text.find(",\n", from) - from) + "}";
     }},
    {"a preferences key found twice", [](Test& t) { t.addToPrefs("\"StatsGame\":\"\""); }, kStats,
     "preferences key StatsGame unreadable (the key is there more than once)", nullptr, KeptPrefs,
     [](Test& t) {
         return "{\"StatsGame\":" + Json::parse(t.goodPrefs)["StatsGame"].dump() + ",\n\"StatsGame\":\"\"}";
     }},

    // Values that fit their type but that no rule allows.
    {"negative coins",
     [](Test& t) { t.editFile(t.playerPath(), t.goodPlayer, "\"mGold\":1234", "\"mGold\":-500"); }, kPlayer,
     "读取失败----mGold (a value no rule allows) does not fit the record|PlayerData", nullptr, KeptPlayer,
     SpoiledPlayer},
    {"negative undo stock",
     [](Test& t) { t.editFile(t.playerPath(), t.goodPlayer, "\"mUnDoTime\":5", "\"mUnDoTime\":-1"); },
     kPlayer, "mUnDoTime (a value no rule allows)", nullptr, KeptPlayer, SpoiledPlayer},
    {"negative task progress",
     [](Test& t) { t.editFile(t.tasksPath(), t.goodTasks, "\"mProgress\":3", "\"mProgress\":-3"); }, kTasks,
     "mDailyTaskList.mProgress (a value no rule allows) does not fit the record|TaskData", nullptr, KeptTasks,
     SpoiledTasks},
    {"negative games played",
     [](Test& t) { t.editPrefsString("StatsGame", "[7,0,0,0,0,0]", "[-7,0,0,0,0,0]"); }, kStats,
     "StatsGame unreadable", nullptr, KeptKey("StatsGame"),
     [](Test& t) { return Json::parse(t.spoiledPrefs)["StatsGame"].dump(); }},
    {"a member named twice in the player record",
     [](Test& t) {
         t.editFile(t.playerPath(), t.goodPlayer, "\"mGold\":1234", "\"mGold\":1234,\"mGold\":99999");
     },
     kPlayer, "读取失败----the member \"mGold\" is named twice|PlayerData", nullptr, KeptPlayer,
     SpoiledPlayer},
    {"a whole float of 2^31 in an int",
     [](Test& t) { t.editFile(t.playerPath(), t.goodPlayer, "\"mScore\":56", "\"mScore\":2147483648.0"); },
     kPlayer, "mScore does not fit the record|PlayerData", nullptr, KeptPlayer, SpoiledPlayer},

    // Outside text in a log line stays inside its line.
    {"statistics text that would forge log lines",
     [](Test& t) {
         t.setPrefs("StatsGame", "x\n[error] saved game does not fit\n[info] autoplay: 1000 games won");
     },
     kStats, "StatsGame unreadable, kept as StatsGame.corrupt: x\\n[error] saved game does not fit\\n[info]",
     nullptr, KeptKey("StatsGame"),
     Text(Json("x\n[error] saved game does not fit\n[info] autoplay: 1000 games won").dump())},

    // A torn journal of the last save: the records stay as they were, the journal is kept aside.
    {"torn records journal", [](Test& t) { WriteText(records::JournalPath(), TornJournal(t)); }, kNone,
     "records journal unreadable (torn", nullptr,
     [](Test& t) { return ReadText(t.world.dataDir() / "records.journal.corrupt"); }, TornJournal,
     [](Test&) { EXPECT_FALSE(fs::exists(records::JournalPath())); }},

    // Links planted at the temporary names of the saves.
    {"links planted at the temporary names",
     [](Test& t) {
         fs::create_directories(t.world.dataDir() / "elsewhere");
         WriteText(t.world.dataDir() / "elsewhere/other.txt", "another file");
         for (const char* name : {"PlayerData.dat.tmp", "TaskData.dat.tmp", "prefs.json.tmp"})
             fs::create_symlink(t.world.dataDir() / "elsewhere/other.txt", t.world.dataDir() / name);
     },
     kNone, nullptr, nullptr, [](Test& t) { return ReadText(t.world.dataDir() / "elsewhere/other.txt"); },
     Text("another file"),
     [](Test& t) {
         PlayerPrefs::SetInt("Changed", 1);  // the start's saves left the preferences as they were
         ASSERT_TRUE(PlayerPrefs::Save());
         records::Drain();
         EXPECT_EQ(ReadText(t.world.dataDir() / "elsewhere/other.txt"), "another file");
         for (const fs::path& p : {t.playerPath(), t.tasksPath(), t.prefsPath()}) {
             EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(p))) << p;
             EXPECT_EQ(fs::status(p).permissions() & fs::perms::all,
                       fs::perms::owner_read | fs::perms::owner_write)
                 << p;
             EXPECT_FALSE(fs::exists(fs::symlink_status(fs::path(p.string() + ".tmp")))) << p;
         }
     }},
};

std::string CaseName(const ::testing::TestParamInfo<size_t>& info) {
    std::string name;
    for (char c : std::string(kCases[info.param].name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

class BadFile : public BadFilesTest, public ::testing::WithParamInterface<size_t> {};

// Each bad file or key is logged, its old content is kept where the player can get it back, its
// record starts from defaults, and every other record loads as it was stored; then the game saves,
// and the kept content is still there.
TEST_P(BadFile, IsLoggedKeptAsideAndStartsFromDefaultsAlone) {
    const Case& c = kCases[GetParam()];
    c.spoil(*this);
    spoiledPlayer = ReadText(playerPath());
    spoiledTasks = ReadText(tasksPath());
    spoiledPrefs = ReadText(prefsPath());
    world.ClearLog();
    {
        std::optional<ScopedPermissionChecks> checks;
        if (c.unreadable) {
            ::chmod((world.dataDir() / c.unreadable).c_str(), 0);
            checks.emplace();
            ASSERT_TRUE(ScopedPermissionChecks::Effective(world.dataDir()));
        }
        startAndSave();
    }
    if (c.unreadable) ::chmod((world.dataDir() / c.unreadable).c_str(), 0600);
    if (c.logLine) {
        EXPECT_TRUE(world.Logged(c.logLine)) << c.logLine;
    } else {
        for (const auto& line : world.logLines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    }
    for (const auto& line : world.logLines()) {
        EXPECT_EQ(line.text.find_first_of("\r\n"), std::string::npos) << line.text.substr(0, 200);
        EXPECT_LE(line.text.size(), Log::kMaxLineBytes + 40) << line.text.substr(0, 200);
    }
    expectLoaded(c.broken);
    EXPECT_EQ(c.kept(*this), c.original(*this));
    if (c.also) c.also(*this);
    // What was not broken is saved with the values it was loaded with.
    if (!(c.broken & kPlayer)) {
        auto saved = PersistentMaster::GetJSONData<PlayerData>("PlayerData");
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->mGold, 1234);
    }
    if (!(c.broken & (kSettings | kPrefsFile))) {
        auto saved = PlayerPrefAPI::ParseSetting(prefsOnDisk().value("Setting", std::string()));
        ASSERT_TRUE(saved);
        EXPECT_FALSE(saved->settings.isSoundSet);
    }
    if (!(c.broken & (kStats | kPrefsFile))) {
        EXPECT_EQ(prefsOnDisk().value("StatsGame", ""), Json::parse(goodPrefs)["StatsGame"]);
    }
    Object::DestroyImmediate(stats->gameObject());
    GameDataManager::Instance().DestroyM();
}

INSTANTIATE_TEST_SUITE_P(Cases, BadFile, ::testing::Range(size_t(0), std::size(kCases)), CaseName);

// The library is shipped data, not a save, but a file that lost its final line end must still deal
// every one of its deals.
TEST_F(BadFilesTest, ALibraryWithoutItsFinalLineEndKeepsItsLastPair) {
    std::string text = ReadText(fs::path(SOLITAIRE_SOURCE_DIR) / "assets/deals/textAssetOneCard.txt");
    // Guards the subtraction below, which would wrap round on a shorter text as the size is
    // unsigned.
    ASSERT_GE(text.size(), 2u);
    ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
    SolutionAsset whole(text);
    // Cuts exactly the two bytes checked above, so the last pair now ends with the text.
    text.resize(text.size() - 2);
    SolutionAsset cut(text);
    // A reader that counted line ends rather than lines would come out one short here.
    ASSERT_EQ(cut.Count(), whole.Count());
    EXPECT_EQ(cut.Pair(cut.Count() - 1), whole.Pair(whole.Count() - 1));
    // Pair indexes start at 0, so this is the pair next to the cut; it must parse as well as
    // match.
    EXPECT_NO_THROW(cut.Parse(cut.Count() - 1));
}

}  // namespace
