// Bad stored files and keys at start-up, read by the real loaders in the order start-up uses them
// (player record, settings, statistics, deal library): each bad one is logged, its old content is
// kept where the player can get it back, it starts from defaults, and every other record loads as
// it was stored. Then the game saves, and the kept content is still there.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "economy/game_data_manager.h"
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

enum Broken { kNone = 0, kPlayer = 1, kSettings = 2, kStats = 4 };

std::string ReadText(const fs::path& p) {
    return files::ReadAll(p).value_or("(missing)");
}

void WriteText(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

void Replace(std::string& text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << text;
    text.replace(at, from.size(), to);
}

class BadFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameSettings::Reset();
        TimeManager::PinDeviceClock([] { return int64_t(1'800'000'000'000); });
        writeGoodRecords();
    }
    void TearDown() override {
        ::chmod(playerPath().c_str(), 0644);
        ::chmod(prefsPath().c_str(), 0644);
        GameSettings::Reset();
    }

    fs::path playerPath() const { return world.dataDir() / "PlayerData.dat"; }
    fs::path prefsPath() const { return world.dataDir() / "prefs.json"; }

    // A player with coins, settings off their defaults and a few games in the statistics.
    void writeGoodRecords() {
        PlayerPrefs::Reload();
        PlayerData p;
        p.uId = "device";
        p.mGold = 1234;
        p.mScore = 56;
        p.mCash = 2.5f;
        ASSERT_TRUE(PersistentMaster::SaveJSON(p, "PlayerData", false));
        auto& g = GameSettings::Instance();
        g.isSoundSet = false;
        g.scoreComulativeVegasOne = 40;
        g.danceCurrentCounter = 2;
        PlayerPrefAPI::Set();
        GameObject* holder = GameObject::Create("Stats");
        holder->AddComponent<StatsSettings>()->UpdateStats(0, StatsType::gamesPlayed, 7);
        Object::DestroyImmediate(holder);
        ASSERT_TRUE(PlayerPrefs::Save());
        records::Drain();
        goodPlayer = ReadText(playerPath());
        goodPrefs = ReadText(prefsPath());
        GameSettings::Reset();
    }

    // The loaders of start-up, then the saves of a running game.
    void startAndSave() {
        PlayerPrefs::Reload();
        GameDataManager::Instance().LoginInit("device");
        GameProgress().InitPlayerPref();
        stats = GameObject::Create("Stats")->AddComponent<StatsSettings>();
        GameDataManager::Instance().Save();
        PlayerPrefAPI::Set();
        PlayerPrefs::Save();
        records::Drain();
    }

    void expectLoaded(int broken, const std::string& name) {
        const PlayerData& p = GameDataManager::Instance().playerData();
        if (broken & kPlayer) {
            EXPECT_EQ(p.mGold, 0) << name;
            EXPECT_EQ(p.mScore, 0) << name;
            EXPECT_EQ(p.mCash, 0) << name;
        } else {
            EXPECT_EQ(p.mGold, 1234) << name;
            EXPECT_EQ(p.mScore, 56) << name;
            EXPECT_EQ(p.mCash, 2.5f) << name;
        }
        const auto& g = GameSettings::Instance();
        EXPECT_EQ(g.isSoundSet, (broken & kSettings) != 0) << name;
        EXPECT_EQ(g.scoreComulativeVegasOne, (broken & kSettings) ? 0 : 40) << name;
        EXPECT_EQ(g.danceCurrentCounter, (broken & kSettings) ? 0 : 2) << name;
        EXPECT_EQ(stats->gamesPlayed[0], (broken & kStats) ? 0 : 7) << name;
        EXPECT_EQ(stats->moves[0], StatsSettings::kNoMoves) << name;
    }

    Json prefsOnDisk() const {
        Json j = Json::parse(ReadText(prefsPath()), nullptr, false);
        return j.is_discarded() ? Json() : j;
    }

    TestWorld world;
    std::string goodPlayer, goodPrefs;
    StatsSettings* stats = nullptr;
};

TEST_F(BadFilesTest, EachBadFileOrKeyIsLoggedKeptAsideAndStartsFromDefaultsAlone) {
    auto editPlayer = [this](const std::string& from, const std::string& to) {
        return [this, from, to] {
            std::string text = goodPlayer;
            Replace(text, from, to);
            WriteText(playerPath(), text);
        };
    };
    auto editPrefs = [this](const char* key, Json value) {
        return [this, key, value] {
            Json j = Json::parse(goodPrefs);
            j[key] = value;
            WriteText(prefsPath(), j.dump());
        };
    };
    // The bad player record, kept beside the new one.
    auto playerKeptAside = [this]() -> std::string {
        return ReadText(world.dataDir() / "PlayerData.dat.corrupt");
    };
    struct Case {
        const char* name;
        std::function<void()> spoil;
        int broken;
        const char* logLine;
        const char* unreadable;             // a file made unreadable by its mode, or null
        std::function<std::string()> kept;  // where the old content is after the saves
        std::function<std::string()> original;
    };
    auto badPlayer = [&] { return playerKeptAside(); };
    auto spoiledPlayer = std::make_shared<std::string>();
    auto rememberPlayer = [&, spoiledPlayer](std::function<void()> spoil) {
        return [this, spoil, spoiledPlayer] {
            spoil();
            *spoiledPlayer = ReadText(playerPath());
        };
    };
    auto thePlayer = [spoiledPlayer] { return *spoiledPlayer; };
    const Case cases[] = {
        {"truncated player record",
         rememberPlayer([&] { WriteText(playerPath(), goodPlayer.substr(0, 40)); }), kPlayer, "读取失败----",
         nullptr, badPlayer, thePlayer},
        {"player record with a member of the wrong type",
         rememberPlayer(editPlayer("\"mGold\":1234", "\"mGold\":\"1234\"")), kPlayer, "|PlayerData", nullptr,
         badPlayer, thePlayer},
        {"score out of its int's range", rememberPlayer(editPlayer("\"mScore\":56", "\"mScore\":3000000000")),
         kPlayer, "|PlayerData", nullptr, badPlayer, thePlayer},
        {"unsigned total bonus of -1",
         rememberPlayer(editPlayer("\"mTotalBonus\":", "\"mTotalBonus\":-1,\"x\":")), kPlayer, "|PlayerData",
         nullptr, badPlayer, thePlayer},
        {"money beyond a float", rememberPlayer(editPlayer("\"mCash\":2.5", "\"mCash\":1e300")), kPlayer,
         "|PlayerData", nullptr, badPlayer, thePlayer},
        {"money written as null (a non-finite float)",
         rememberPlayer(editPlayer("\"mCash\":2.5", "\"mCash\":null")), kPlayer, "|PlayerData", nullptr,
         badPlayer, thePlayer},
        {"player record without read permission", [] {}, kPlayer, "读取失败----cannot read", "PlayerData.dat",
         [this] { return ReadText(playerPath()); }, [this] { return goodPlayer; }},
        {"truncated preferences file", [this] { WriteText(prefsPath(), goodPrefs.substr(0, 30)); },
         kSettings | kStats, "preferences file unreadable", nullptr,
         [this] { return ReadText(world.dataDir() / "prefs.json.corrupt"); },
         [this] { return goodPrefs.substr(0, 30); }},
        {"preferences file without read permission", [] {}, kSettings | kStats,
         "cannot be read; left as it is", "prefs.json", [this] { return ReadText(prefsPath()); },
         [this] { return goodPrefs; }},
        {"statistics holding a number", editPrefs("StatsGame", 42), kStats, "StatsGame unreadable", nullptr,
         [this] { return prefsOnDisk().value("StatsGame.corrupt", Json()).dump(); },
         [] { return std::string("42"); }},
        {"settings holding a list", editPrefs("Setting", Json::array({1, 2})), kSettings,
         "settings record unreadable", nullptr,
         [this] { return prefsOnDisk().value("Setting.corrupt", Json()).dump(); },
         [] { return std::string("[1,2]"); }},
        {"settings with a carried score out of range",
         editPrefs("Setting", "{\"settings\":{\"isSoundSet\":false,\"scoreComulativeVegasOne\":3000000000}}"),
         kSettings, "settings record unreadable", nullptr,
         [this] { return prefsOnDisk().value("Setting.corrupt", std::string()); },
         [] {
             return std::string(
                 "{\"settings\":{\"isSoundSet\":false,\"scoreComulativeVegasOne\":3000000000}}");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(world.dataDir());
        fs::create_directories(world.dataDir());
        writeGoodRecords();
        c.spoil();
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
        if (c.unreadable) ::chmod((world.dataDir() / c.unreadable).c_str(), 0644);
        EXPECT_TRUE(world.Logged(c.logLine));
        expectLoaded(c.broken, c.name);
        EXPECT_EQ(c.kept(), c.original());
        // What was not broken is saved with the values it was loaded with.
        if (!(c.broken & kPlayer)) {
            auto saved = PersistentMaster::GetJSONData<PlayerData>("PlayerData");
            ASSERT_TRUE(saved);
            EXPECT_EQ(saved->mGold, 1234);
        }
        if (!(c.broken & kSettings)) {
            auto saved = PlayerPrefAPI::ParseSetting(prefsOnDisk().value("Setting", std::string()));
            ASSERT_TRUE(saved);
            EXPECT_FALSE(saved->settings.isSoundSet);
        }
        Object::DestroyImmediate(stats->gameObject());
        GameDataManager::Instance().DestroyM();
        GameSettings::Reset();
    }
}

// The library is shipped data, not a save, but a file that lost its final line end must still deal
// every one of its deals.
TEST_F(BadFilesTest, ALibraryWithoutItsFinalLineEndKeepsItsLastPair) {
    std::string text = ReadText(fs::path(SOLITAIRE_SOURCE_DIR) / "assets/deals/textAssetOneCard.txt");
    ASSERT_GE(text.size(), 2u);
    ASSERT_EQ(text.substr(text.size() - 2), "\r\n");
    SolutionAsset whole(text);
    text.resize(text.size() - 2);
    SolutionAsset cut(text);
    ASSERT_EQ(cut.Count(), whole.Count());
    EXPECT_EQ(cut.Pair(cut.Count() - 1), whole.Pair(whole.Count() - 1));
    EXPECT_NO_THROW(cut.Parse(cut.Count() - 1));
}

}  // namespace
