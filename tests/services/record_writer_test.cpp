// The record writer behind the file store and the preferences: the frame thread hands over and
// goes on, and the writer's own thread makes the system calls. The file-call seam notes every
// call the writer makes and can hold it at a rename, so a test can hand more over while the
// writer is busy, without any sleeping.
#include <gtest/gtest.h>

#include <cerrno>
#include <condition_variable>
#include <filesystem>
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

// The seam: notes each rename (the moment a new file takes its name) and can hold the writer in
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
            if (p.extension() == ".tmp") {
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
            renamed_.push_back(name);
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
