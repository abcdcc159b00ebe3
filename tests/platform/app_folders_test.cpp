// Where the game keeps its files: the XDG folders picked from the environment, never a shared
// folder, the one-time move of what an older version kept in the data folder, and folders that
// cannot be used.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "platform/application.h"
#include "platform/file_util.h"
#include "platform/player_prefs.h"
#include "platform/testing/test_world.h"

namespace fs = std::filesystem;

namespace {

struct FolderCase {
    const char* name;
    std::map<std::string, std::string> env;
    std::string accountHome;
    // Expected folders ("" for none found), and whether a note on the missing HOME is given.
    std::string data, config, state;
    bool note;
};

TEST(AppFolders, TheEnvironmentPicksPrivateFoldersAndNeverASharedOne) {
    const FolderCase cases[] = {
        {"home alone",
         {{"HOME", "/h"}},
         "/acct",
         "/h/.local/share/solitaire",
         "/h/.config/solitaire",
         "/h/.local/state/solitaire",
         false},
        {"each XDG variable",
         {{"HOME", "/h"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_STATE_HOME", "/s"}},
         "/acct",
         "/d/solitaire",
         "/c/solitaire",
         "/s/solitaire",
         false},
        {"relative XDG paths are ignored",
         {{"HOME", "/h"}, {"XDG_DATA_HOME", "d"}, {"XDG_CONFIG_HOME", "./c"}},
         "/acct",
         "/h/.local/share/solitaire",
         "/h/.config/solitaire",
         "/h/.local/state/solitaire",
         false},
        {"empty HOME: the account's home, said",
         {{"HOME", ""}},
         "/acct",
         "/acct/.local/share/solitaire",
         "/acct/.config/solitaire",
         "/acct/.local/state/solitaire",
         true},
        {"no HOME, the XDG variables suffice",
         {{"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_STATE_HOME", "/s"}},
         "",
         "/d/solitaire",
         "/c/solitaire",
         "/s/solitaire",
         false},
        {"no HOME nor XDG_DATA_HOME: the account's home",
         {},
         "/acct",
         "/acct/.local/share/solitaire",
         "/acct/.config/solitaire",
         "/acct/.local/state/solitaire",
         true},
        {"no home at all: refused", {}, "", "", "", "", false},
        {"a relative account home is no home", {{"XDG_DATA_HOME", "/d"}}, "acct", "", "", "", false},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto env = [&c](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        std::string note, error;
        std::optional<AppFolders> f = Application::DefaultFolders(env, c.accountHome, note, error);
        if (c.data.empty()) {
            EXPECT_FALSE(f);
            EXPECT_NE(error.find("no home folder"), std::string::npos) << error;
            EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
            continue;
        }
        ASSERT_TRUE(f) << error;
        EXPECT_EQ(f->data, fs::path(c.data));
        EXPECT_EQ(f->config, fs::path(c.config));
        EXPECT_EQ(f->state, fs::path(c.state));
        EXPECT_EQ(!note.empty(), c.note) << note;
        if (c.note) {
            EXPECT_NE(note.find("HOME is not set"), std::string::npos) << note;
        }
        for (const fs::path& p : {f->data, f->config, f->state})
            EXPECT_NE(p.string().rfind(fs::temp_directory_path().string(), 0), 0u) << p;
    }
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string Read(const fs::path& file) {
    return files::ReadAll(file).value_or("<missing>");
}

class AppFoldersMove : public ::testing::Test {
protected:
    ~AppFoldersMove() override { Application::Init(world.dataDir()); }
    TestWorld world;
    AppFolders folders{world.dataDir() / "share", world.dataDir() / "config", world.dataDir() / "state"};
};

TEST_F(AppFoldersMove, EachOlderFileGoesToItsFolderOnceWithItsContent) {
    Write(folders.data / "prefs.json", "{\"Setting\":\"old\"}");
    Write(folders.data / "prefs.json.corrupt", "bad 1");
    Write(folders.data / "prefs.json.2.corrupt", "bad 2");
    Write(folders.data / "log.txt", "old log");
    Write(folders.data / "log.1.txt", "older log");
    Write(folders.data / "analytics.jsonl", "{}\n");
    Write(folders.data / "notifications.json", "{}");
    Write(folders.data / "PlayerData.dat", "saves stay");
    Write(folders.data / "prefs.jsonx", "not ours");
    fs::create_directories(folders.config);
    fs::create_directories(folders.state);

    const auto lines = Application::MoveOldFiles(folders);
    EXPECT_EQ(lines.size(), 7u);
    EXPECT_EQ(Read(folders.config / "prefs.json"), "{\"Setting\":\"old\"}");
    EXPECT_EQ(Read(folders.config / "prefs.json.corrupt"), "bad 1");
    EXPECT_EQ(Read(folders.config / "prefs.json.2.corrupt"), "bad 2");
    EXPECT_EQ(Read(folders.state / "log.txt"), "old log");
    EXPECT_EQ(Read(folders.state / "log.1.txt"), "older log");
    EXPECT_EQ(Read(folders.state / "analytics.jsonl"), "{}\n");
    EXPECT_EQ(Read(folders.state / "notifications.json"), "{}");
    EXPECT_EQ(Read(folders.data / "PlayerData.dat"), "saves stay");
    EXPECT_EQ(Read(folders.data / "prefs.jsonx"), "not ours");
    EXPECT_FALSE(fs::exists(folders.data / "prefs.json"));
    EXPECT_FALSE(fs::exists(folders.data / "log.txt"));

    // Nothing is left to move the second time.
    EXPECT_TRUE(Application::MoveOldFiles(folders).empty());
}

TEST_F(AppFoldersMove, AFileAlreadyInItsFolderIsKeptAndSoIsTheOlderOne) {
    Write(folders.data / "prefs.json", "older");
    Write(folders.config / "prefs.json", "newer");
    fs::create_directories(folders.state);
    const auto lines = Application::MoveOldFiles(folders);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("kept ", 0), 0u) << lines[0];
    EXPECT_EQ(Read(folders.data / "prefs.json"), "older");
    EXPECT_EQ(Read(folders.config / "prefs.json"), "newer");
}

TEST_F(AppFoldersMove, OneGivenFolderHoldsEveryFileAndNothingMoves) {
    const fs::path dir = world.dataDir() / "given";
    Write(dir / "prefs.json", "{}");
    ASSERT_TRUE(Application::Init(dir));
    EXPECT_EQ(Application::persistentDataPath(), dir);
    EXPECT_EQ(Application::configPath(), dir);
    EXPECT_EQ(Application::statePath(), dir);
    EXPECT_EQ(PlayerPrefs::FilePath(), dir / "prefs.json");
    EXPECT_TRUE(fs::exists(dir / "prefs.json"));
}

TEST_F(AppFoldersMove, AFolderTheGameMakesIsItsOwnersAlone) {
    const fs::path dir = world.dataDir() / "fresh";
    ASSERT_TRUE(Application::Init(dir));
    EXPECT_EQ(fs::status(dir).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(AppFoldersMove, AFolderThatCannotBeUsedIsAnErrorThatSaysWhich) {
    Write(world.dataDir() / "a-file", "x");
    struct Case {
        fs::path dir;
        const char* says;
    } cases[] = {{world.dataDir() / "a-file", "is not a folder"},
                 {world.dataDir() / "a-file" / "below", "cannot make the data folder"}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Application::Init(c.dir, &error)) << c.dir;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_NE(error.find(c.dir.string()), std::string::npos) << error;
    }
}

}  // namespace
