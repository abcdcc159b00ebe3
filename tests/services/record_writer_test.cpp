// The record writer behind the file store and the preferences: the frame thread hands over and
// goes on, and the writer's own thread makes the system calls. The file-call seam notes every
// call the writer makes and can hold it at a rename, so a test can hand more over while the
// writer is busy, without any sleeping.
#include <gtest/gtest.h>

#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "platform/file_util.h"
#include "platform/json_record.h"
#include "platform/object.h"
#include "platform/player_prefs.h"
#include "platform/record_writer.h"
#include "platform/runner.h"
#include "platform/testing/test_world.h"
#include "platform/world.h"
#include "services/persistent_master.h"

namespace fs = std::filesystem;

namespace {

struct Coins {
    int mGold = 0;
    static constexpr auto Fields() { return std::make_tuple(JsonField("mGold", &Coins::mGold)); }
};

// The seam: notes each rename of a record (the moment a new file takes its name; the journal's own
// calls are left out of what it notes) and can hold the writer in
// the rename of "Hold.dat" until let go; can fail the next write of a named file.
class Seam {
public:
    Seam() : scoped_(Calls()) {}
    ~Seam() {
        LetGo();
        records::Drain();
    }

    // Hands over "Hold" and waits until the writer is held in its rename.
    void HoldTheWriter() {
        PersistentMaster::Save("Hold", std::string("{}"), false);
        std::unique_lock lock(m_);
        cv_.wait(lock, [&] { return held_; });
    }
    void LetGo() {
        std::lock_guard lock(m_);
        open_ = true;
        cv_.notify_all();
    }
    void FailNextWriteOf(const std::string& file, int errorNumber) {
        std::lock_guard lock(m_);
        failFile_ = file;
        failErrno_ = errorNumber;
    }
    std::vector<std::string> Renamed() {
        std::lock_guard lock(m_);
        return renamed_;
    }
    // What the target held each time the writer opened a temporary file of it.
    std::vector<std::string> SeenAtOpen() {
        std::lock_guard lock(m_);
        return seenAtOpen_;
    }

private:
    files::FileCalls Calls() {
        files::FileCalls c = files::FileCalls::System();
        const files::FileCalls sys = files::FileCalls::System();
        c.open = [this, sys](const char* path, int flags, mode_t mode) {
            const fs::path p(path);
            if (p.extension() == ".tmp" && p.stem() != "records.journal") {
                fs::path target = p;
                target.replace_extension();
                std::lock_guard lock(m_);
                seenAtOpen_.push_back(files::ReadAll(target).value_or("(none)"));
            }
            const int fd = sys.open(path, flags, mode);
            std::lock_guard lock(m_);
            if (fd >= 0) names_[fd] = p.filename().string();
            return fd;
        };
        c.write = [this, sys](int fd, const void* data, size_t size) -> ssize_t {
            {
                std::lock_guard lock(m_);
                if (!failFile_.empty() && names_[fd] == failFile_ + ".tmp") {
                    failFile_.clear();
                    errno = failErrno_;
                    return -1;
                }
            }
            return sys.write(fd, data, size);
        };
        c.rename = [this, sys](const char* from, const char* to) {
            const std::string name = fs::path(to).filename().string();
            std::unique_lock lock(m_);
            if (name == "Hold.dat" && !open_) {
                held_ = true;
                cv_.notify_all();
                cv_.wait(lock, [&] { return open_; });
            }
            if (name != "records.journal") renamed_.push_back(name);
            lock.unlock();
            return sys.rename(from, to);
        };
        return c;
    }

    std::mutex m_;
    std::condition_variable cv_;
    bool held_ = false, open_ = false;
    std::string failFile_;
    int failErrno_ = 0;
    std::map<int, std::string> names_;
    std::vector<std::string> renamed_, seenAtOpen_;
    files::ScopedFileCalls scoped_;
};

int GoldOnDisk(const TestWorld& world) {
    auto text = files::ReadAll(world.dataDir() / "PlayerData.dat");
    auto coins = text ? FromJsonText<Coins>(*text) : std::nullopt;
    return coins ? coins->mGold : -1;
}

class RecordWriterTest : public ::testing::Test {
protected:
    void SetUp() override { records::ResetFigures(); }
    void TearDown() override { records::SetRetryDelay(std::chrono::milliseconds(200)); }
    TestWorld world;
};

}  // namespace

// Files reach the disk in the order they were handed over, whichever store handed them, and a
// record handed over again while it waits is written once, with its newest text, in the place of
// that newest hand-over: the files a later change touched first are on the disk before it.
TEST_F(RecordWriterTest, KeepsTheOrderAndTheNewestTextOfARecordWins) {
    Seam seam;
    seam.HoldTheWriter();
    PersistentMaster::SaveJSON(Coins{1}, "PlayerData", false);
    PersistentMaster::SaveJSON(Coins{10}, "TaskData", false);
    PlayerPrefs::SetInt("Coins", 1);
    PlayerPrefs::Save();
    PersistentMaster::SaveJSON(Coins{2}, "PlayerData", false);
    PersistentMaster::SaveJSON(Coins{3}, "PlayerData", false);
    EXPECT_TRUE(records::Waiting(world.dataDir() / "PlayerData.dat"));
    // Nothing of it is on the disk yet: the calls above did not wait for the writer.
    EXPECT_EQ(GoldOnDisk(world), -1);
    seam.LetGo();
    ASSERT_TRUE(records::Drain());
    EXPECT_EQ(seam.Renamed(),
              (std::vector<std::string>{"Hold.dat", "TaskData.dat", "prefs.json", "PlayerData.dat"}));
    EXPECT_EQ(GoldOnDisk(world), 3);
    const records::Figures f = records::Take();
    EXPECT_EQ(f.handed, 6);
    EXPECT_EQ(f.replaced, 2);
    EXPECT_EQ(f.written, 4);
    EXPECT_FALSE(records::Waiting(world.dataDir() / "PlayerData.dat"));
}

// A write that fails is logged and made again, and until it succeeds the file on the disk is
// the old one, whole. A newer text handed over meanwhile is the one that is made.
TEST_F(RecordWriterTest, AFailedWriteIsLoggedAndTriedAgainAndTheOldFileStays) {
    records::SetRetryDelay(std::chrono::milliseconds(0));
    Seam seam;
    PersistentMaster::SaveJSON(Coins{5}, "PlayerData", false);
    ASSERT_TRUE(records::Drain());
    struct Case {
        const char* name;
        int errorNumber;
        const char* logged;
    };
    for (const Case& c : {Case{"disk full", ENOSPC, "No space left on device"},
                          Case{"I/O error", EIO, "Input/output error"}}) {
        SCOPED_TRACE(c.name);
        world.ClearLog();
        const int before = GoldOnDisk(world);
        seam.FailNextWriteOf("PlayerData.dat", c.errorNumber);
        PersistentMaster::SaveJSON(Coins{before + 1}, "PlayerData", false);
        ASSERT_TRUE(records::Drain());
        EXPECT_TRUE(world.Logged(std::string("保存-PlayerData-数据失败！：cannot write ")));
        EXPECT_TRUE(world.Logged(c.logged));
        EXPECT_TRUE(world.Logged("tried again in 0 ms"));
        EXPECT_TRUE(world.Logged("PlayerData.dat written after 1 failed tries"));
        // The try after the failure found the old file as it was.
        const auto seen = seam.SeenAtOpen();
        ASSERT_GE(seen.size(), 2u);
        EXPECT_EQ(seen[seen.size() - 1], "{\"mGold\":" + std::to_string(before) + "}");
        EXPECT_EQ(seen[seen.size() - 2], seen[seen.size() - 1]);
        EXPECT_EQ(GoldOnDisk(world), before + 1);
        EXPECT_FALSE(fs::exists(world.dataDir() / "PlayerData.dat.tmp"));
    }
    EXPECT_EQ(records::Take().failed, 2);
}

// The end of a run waits until everything handed over is on the disk: the writer is still held
// when the quit begins, and the files are whole and newest the moment EndRun returns.
TEST_F(RecordWriterTest, TheEndOfARunWaitsForEverythingHandedOver) {
    struct LetGoOnQuit : Component {
        Seam* seam = nullptr;
        void OnApplicationQuit() override { seam->LetGo(); }
    };
    Seam seam;
    seam.HoldTheWriter();
    GameObject::Create("Quit")->AddComponent<LetGoOnQuit>()->seam = &seam;
    for (int gold = 1; gold <= 20; ++gold) PersistentMaster::SaveJSON(Coins{gold}, "PlayerData", false);
    PlayerPrefs::SetInt("Coins", 20);
    PlayerPrefs::SetString("Big", std::string(200000, 'x'));  // a long write, last in line
    EndRun(world.world());
    EXPECT_FALSE(records::Waiting(world.dataDir() / "prefs.json"));
    EXPECT_EQ(GoldOnDisk(world), 20);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), 20);
    EXPECT_EQ(PlayerPrefs::GetString("Big").size(), 200000u);
}

// What a frame hands over waits for the frame's end and then goes as one: a record saved twice in
// the frame is written once, as the frame left it, so no file on the disk is from mid-frame.
TEST_F(RecordWriterTest, AFramesHandOversGoTogetherAtItsEnd) {
    Seam seam;
    records::BeginFrame();
    PersistentMaster::SaveJSON(Coins{1}, "PlayerData", false);
    PlayerPrefs::SetInt("Coins", 1);
    PlayerPrefs::Save();
    PersistentMaster::SaveJSON(Coins{2}, "PlayerData", false);
    EXPECT_TRUE(records::Waiting(world.dataDir() / "PlayerData.dat"));
    EXPECT_TRUE(seam.Renamed().empty());  // the writer has not seen any of it
    records::EndFrame();
    ASSERT_TRUE(records::Drain());
    EXPECT_EQ(seam.Renamed(), (std::vector<std::string>{"PlayerData.dat", "prefs.json"}));
    EXPECT_EQ(GoldOnDisk(world), 2);
    EXPECT_EQ(records::Take().replaced, 1);
}

namespace {

// The seam of a kill: lets the first `k` file calls of the writer through and fails every call
// after them, so nothing more reaches the disk, as if the game had died between call k and k+1.
class KillAfter {
public:
    explicit KillAfter(int k) : left_(k), scoped_(Calls()) {}
    bool Killed() const { return killed_; }

private:
    bool Pass() {
        std::lock_guard lock(m_);
        if (left_ > 0) {
            --left_;
            return true;
        }
        killed_ = true;
        errno = EIO;
        return false;
    }
    files::FileCalls Calls() {
        const files::FileCalls sys = files::FileCalls::System();
        files::FileCalls c = sys;
        c.open = [this, sys](const char* path, int flags, mode_t mode) {
            return Pass() ? sys.open(path, flags, mode) : -1;
        };
        c.write = [this, sys](int fd, const void* data, size_t size) -> ssize_t {
            return Pass() ? sys.write(fd, data, size) : -1;
        };
        c.fsync = [this, sys](int fd) { return Pass() ? sys.fsync(fd) : -1; };
        c.close = [this, sys](int fd) {
            sys.close(fd);  // a dead process's descriptors close too; the call still counts
            return Pass() ? 0 : -1;
        };
        c.rename = [this, sys](const char* from, const char* to) {
            return Pass() ? sys.rename(from, to) : -1;
        };
        c.unlink = [this, sys](const char* path) { return Pass() ? sys.unlink(path) : -1; };
        return c;
    }

    std::mutex m_;
    int left_;
    bool killed_ = false;
    files::ScopedFileCalls scoped_;
};

// The three records of one frame: the player record, the task record and the preferences.
void SaveRound(int value) {
    records::BeginFrame();
    PersistentMaster::SaveJSON(Coins{value}, "PlayerData", false);
    PersistentMaster::SaveJSON(Coins{value}, "TaskData", false);
    PlayerPrefs::SetInt("Coins", value);
    PlayerPrefs::Save();
    records::EndFrame();
}

std::vector<int> RoundOnDisk(const TestWorld& world) {
    std::vector<int> out;
    for (const char* name : {"PlayerData.dat", "TaskData.dat"}) {
        auto text = files::ReadAll(world.dataDir() / name);
        auto coins = text ? FromJsonText<Coins>(*text) : std::nullopt;
        out.push_back(coins ? coins->mGold : -1);
    }
    PlayerPrefs::Reload();
    out.push_back(PlayerPrefs::GetInt("Coins", -1));
    return out;
}

}  // namespace

// A kill between any two file calls of a round of three records leaves, once the next start has
// recovered, either the whole old round or the whole new one, never the coins of one with the
// saved game of the other. Some of the kills leave the records mixed on the disk; the journal
// mends every one of them.
TEST_F(RecordWriterTest, AKillBetweenAnyTwoFileCallsOfARoundLeavesTheOldRoundOrTheNewOne) {
    records::SetRetryDelay(std::chrono::milliseconds(0));
    int mixedBeforeRecovery = 0, newAfterRecovery = 0;
    bool lastOneKilled = true;
    int k = 0;
    for (; lastOneKilled && k < 200; ++k) {
        SCOPED_TRACE("killed after file call " + std::to_string(k));
        SaveRound(1);
        ASSERT_TRUE(records::Drain());
        ASSERT_EQ(RoundOnDisk(world), (std::vector<int>{1, 1, 1}));
        {
            KillAfter kill(k);
            SaveRound(2);
            records::Drain();  // gives up once every call fails
            lastOneKilled = kill.Killed();
        }
        const std::vector<int> before = RoundOnDisk(world);
        if (before != std::vector<int>{1, 1, 1} && before != std::vector<int>{2, 2, 2}) ++mixedBeforeRecovery;
        records::Recover();  // the next start
        const std::vector<int> after = RoundOnDisk(world);
        EXPECT_TRUE(after == (std::vector<int>{1, 1, 1}) || after == (std::vector<int>{2, 2, 2}))
            << after[0] << " " << after[1] << " " << after[2];
        if (after == std::vector<int>{2, 2, 2}) ++newAfterRecovery;
        EXPECT_FALSE(fs::exists(records::JournalPath()));
    }
    EXPECT_FALSE(lastOneKilled) << "the round never finished";
    EXPECT_GT(mixedBeforeRecovery, 0);
    EXPECT_GT(newAfterRecovery, 1);
    // The round without a kill went through the journal and left none behind.
    EXPECT_GE(records::Take().journals, k);
}

// A journal that is not whole (torn anywhere, a checksum that does not match) or that names
// anything but the game's own records is logged and kept aside byte for byte, and the records
// stay as they are: nothing is written, least of all at a path the journal names.
TEST_F(RecordWriterTest, ABadJournalIsKeptAsideAndLoggedAndTheRecordsStay) {
    PersistentMaster::SaveJSON(Coins{1}, "PlayerData", false);
    ASSERT_TRUE(records::Drain());
    const fs::path foreign = world.dataDir() / "elsewhere" / "planted.txt";
    const std::string good = records::JournalText(
        {{"data/PlayerData.dat", "{\"mGold\":9}"}, {"config/prefs.json", "{\"Coins\":9}"}});
    auto flip = [](std::string s, size_t at) {
        s[at] ^= 0x20;
        return s;
    };
    struct Case {
        std::string name, journal, logged;
    };
    const std::vector<Case> cases = {
        {"empty", "", "not a records journal"},
        {"cut after its head", good.substr(0, good.find('\n') + 1), "torn: no end mark"},
        {"cut inside an entry line", good.substr(0, good.find('\n') + 12), "torn"},
        {"cut inside a text", good.substr(0, good.find("mGold") + 3), "torn: a text cut short"},
        {"cut before its end mark", good.substr(0, good.rfind("end ")), "torn: no end mark"},
        {"cut inside its end mark", good.substr(0, good.size() - 3), "torn"},
        {"a byte of a text changed", flip(good, good.find("mGold")), "the checksum of data/PlayerData.dat"},
        {"an entry line changed", flip(good, good.find("config/prefs") + 1), "names no record of the game"},
        {"bytes after the end mark", good + "x", "bytes after the end mark"},
        {"a foreign path", records::JournalText({{foreign.string(), "planted"}}),
         "names no record of the game"},
        {"a path out of the folder", records::JournalText({{"data/../elsewhere/planted.txt", "planted"}}),
         "names no record of the game"},
        {"a record of another name", records::JournalText({{"data/Other.dat", "planted"}}),
         "names no record of the game"},
        {"one good entry and a foreign one",
         records::JournalText({{"data/PlayerData.dat", "{\"mGold\":9}"}, {"/tmp/planted.txt", "planted"}}),
         "names no record of the game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.ClearLog();
        std::ofstream(records::JournalPath(), std::ios::binary) << c.journal;
        records::Recover();
        EXPECT_TRUE(world.Logged("records journal unreadable (" + c.logged)) << c.logged;
        EXPECT_TRUE(world.Logged("kept as " + (world.dataDir() / "records.journal.corrupt").string()));
        EXPECT_FALSE(fs::exists(records::JournalPath()));
        EXPECT_EQ(files::ReadAll(world.dataDir() / "records.journal.corrupt"), c.journal);
        EXPECT_EQ(GoldOnDisk(world), 1);
        EXPECT_FALSE(fs::exists(world.dataDir() / "prefs.json"));
        EXPECT_FALSE(fs::exists(foreign));
        EXPECT_FALSE(fs::exists(world.dataDir() / "Other.dat"));
        fs::remove(world.dataDir() / "records.journal.corrupt");
    }
    // A link in the journal's place is not followed.
    world.ClearLog();
    fs::create_directories(foreign.parent_path());
    std::ofstream(foreign) << good;
    fs::create_symlink(foreign, records::JournalPath());
    records::Recover();
    EXPECT_TRUE(world.Logged("records journal unreadable (not a plain file)"));
    EXPECT_EQ(GoldOnDisk(world), 1);
    EXPECT_EQ(files::ReadAll(foreign), good);
}

// A whole journal is applied over the records, byte for byte and with its removals, and then
// removed; applying the same journal again (a power cut before its removal reached the disk)
// leaves the same records.
TEST_F(RecordWriterTest, AWholeJournalIsAppliedAndAgainChangesNothing) {
    PersistentMaster::SaveJSON(Coins{1}, "PlayerData", false);
    PersistentMaster::SaveJSON(Coins{1}, "TaskData", false);
    ASSERT_TRUE(records::Drain());
    const std::string binary("{\"mGold\":7}\n\0end 0 00000000\n\xff", 30);
    const std::string journal = records::JournalText(
        {{"data/PlayerData.dat", binary}, {"data/TaskData.dat", "", true}, {"config/prefs.json", "{}"}});
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        world.ClearLog();
        std::ofstream(records::JournalPath(), std::ios::binary) << journal;
        records::Recover();
        EXPECT_TRUE(world.Logged("records journal: a save cut short finished, 3 records"));
        EXPECT_EQ(files::ReadAll(world.dataDir() / "PlayerData.dat"), binary);
        EXPECT_FALSE(fs::exists(world.dataDir() / "TaskData.dat"));
        EXPECT_EQ(files::ReadAll(world.dataDir() / "prefs.json"), "{}");
        EXPECT_FALSE(fs::exists(records::JournalPath()));
    }
}
