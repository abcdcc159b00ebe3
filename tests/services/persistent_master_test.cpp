// The file store: records, unreadable files, clearing, and the array wrapper.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_util.h"
#include "platform/record_writer.h"
#include "platform/testing/test_world.h"
#include "services/json_helper.h"
#include "services/persistent_master.h"

namespace fs = std::filesystem;

namespace {

struct Sample {
    int mGold = 0;
    float mCash = 0;
    std::string name;
    static constexpr auto Fields() {
        return std::make_tuple(JsonField("mGold", &Sample::mGold), JsonField("mCash", &Sample::mCash),
                               JsonField("name", &Sample::name));
    }
};

void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

class PersistentMasterTest : public ::testing::Test {
protected:
    TestWorld world;
};

TEST_F(PersistentMasterTest, RecordRoundTripAndDebugLine) {
    Sample s{12, 0.5f, "abc"};
    EXPECT_TRUE(PersistentMaster::SaveJSON(s, "PlayerData", true));
    EXPECT_EQ(PersistentMaster::GetData("PlayerData"), R"({"mGold":12,"mCash":0.5,"name":"abc"})");
    EXPECT_TRUE(world.Logged("write data ,path:" + (world.dataDir() / "PlayerData.dat").string()));
    auto back = PersistentMaster::GetJSONData<Sample>("PlayerData");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->mGold, 12);
    EXPECT_EQ(back->name, "abc");
}

TEST_F(PersistentMasterTest, FirstStartLoadsNothingWithoutALogLine) {
    EXPECT_FALSE(PersistentMaster::GetJSONData<Sample>("PlayerData"));
    EXPECT_TRUE(world.logLines().empty());
    EXPECT_EQ(PersistentMaster::GetData("PlayerData"), "");
    EXPECT_FALSE(PersistentMaster::GetByteData("PlayerData"));
}

TEST_F(PersistentMasterTest, UnreadableRecordsLoadAsNoneAndAreKeptAside) {
    for (std::string text : {"[]", "null", "{\"mGold\":", "{\"mGold\":\"many\"}"}) {
        world.ClearLog();
        fs::path file = world.dataDir() / "PlayerData.dat";
        fs::remove(world.dataDir() / "PlayerData.dat.corrupt");  // each case from a clean folder
        WriteFile(file, text);
        EXPECT_FALSE(PersistentMaster::GetJSONData<Sample>("PlayerData")) << text;
        bool failureLine = false;
        for (auto& l : world.logLines())
            if (l.text.rfind("读取失败----", 0) == 0 && l.text.size() > 11 &&
                l.text.substr(l.text.size() - 11) == "|PlayerData")
                failureLine = true;
        EXPECT_TRUE(failureLine) << text;
        // The broken file is kept, so the new record saved next cannot overwrite it unseen.
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(*files::ReadAll(world.dataDir() / "PlayerData.dat.corrupt"), text);
        EXPECT_TRUE(world.Logged("kept as"));
    }
}

// A record that breaks again after a new one was started keeps the first broken copy too: that
// one may hold the player's whole history.
TEST_F(PersistentMasterTest, ASecondUnreadableRecordDoesNotReplaceTheFirstKeptCopy) {
    fs::path dir = world.dataDir();
    WriteFile(dir / "PlayerData.dat", "{\"mGold\":9000");
    EXPECT_FALSE(PersistentMaster::GetJSONData<Sample>("PlayerData"));
    WriteFile(dir / "PlayerData.dat", "[]");
    EXPECT_FALSE(PersistentMaster::GetJSONData<Sample>("PlayerData"));
    EXPECT_EQ(*files::ReadAll(dir / "PlayerData.dat.corrupt"), "{\"mGold\":9000");
    EXPECT_EQ(*files::ReadAll(dir / "PlayerData.dat.2.corrupt"), "[]");
    EXPECT_TRUE(world.Logged("kept as " + (dir / "PlayerData.dat.2.corrupt").string()));
}

// A record that is there but cannot be read (here: a folder where the file should be) is no
// first start: it fails like a broken one, loudly, and stays where it is, never written over.
TEST_F(PersistentMasterTest, ARecordThatCannotBeReadIsAFailureNotAFirstStart) {
    fs::path file = world.dataDir() / "PlayerData.dat";
    fs::create_directories(file);
    WriteFile(file / "inside", "x");
    EXPECT_FALSE(PersistentMaster::GetJSONData<Sample>("PlayerData"));
    bool failureLine = false;
    for (auto& l : world.logLines())
        if (l.text.rfind("读取失败----", 0) == 0 && l.text.find("|PlayerData") != std::string::npos)
            failureLine = true;
    EXPECT_TRUE(failureLine);
    EXPECT_TRUE(fs::exists(file / "inside"));
    EXPECT_FALSE(fs::exists(world.dataDir() / "PlayerData.dat.corrupt"));
    world.ClearLog();
    EXPECT_FALSE(PersistentMaster::SaveJSON(Sample{3, 0, "new"}, "PlayerData", false));
    EXPECT_TRUE(world.Logged("保存-PlayerData-数据失败！："));
    EXPECT_TRUE(fs::exists(file / "inside"));
    // Other records are written as usual.
    EXPECT_TRUE(PersistentMaster::SaveJSON(Sample{3, 0, "new"}, "TaskData", false));
}

TEST_F(PersistentMasterTest, ClearAllDataKeepsOtherFiles) {
    PersistentMaster::Save("PlayerData", std::string("{}"), false);
    PersistentMaster::Save("TaskData", std::string("{}"), false);
    PersistentMaster::Save("Blob", std::vector<uint8_t>{1, 2, 3}, false);
    WriteFile(world.dataDir() / "prefs.json", "{}");
    WriteFile(world.dataDir() / "notes.txt", "keep");
    PersistentMaster::ClearAllData();
    EXPECT_FALSE(fs::exists(world.dataDir() / "PlayerData.dat"));
    EXPECT_FALSE(fs::exists(world.dataDir() / "TaskData.dat"));
    EXPECT_FALSE(fs::exists(world.dataDir() / "Blob.bdat"));
    EXPECT_TRUE(fs::exists(world.dataDir() / "prefs.json"));
    EXPECT_TRUE(fs::exists(world.dataDir() / "notes.txt"));
}

TEST_F(PersistentMasterTest, FailedWriteKeepsTheOldRecordAndLogs) {
    ASSERT_TRUE(PersistentMaster::SaveJSON(Sample{1, 0, "old"}, "PlayerData", false));
    records::Drain();
    fs::create_directory(world.dataDir() / "PlayerData.dat.tmp");  // blocks the temporary file
    EXPECT_TRUE(PersistentMaster::SaveJSON(Sample{2, 0, "new"}, "PlayerData", false));
    EXPECT_FALSE(records::Drain());  // tried again and given up
    EXPECT_TRUE(world.Logged("保存-PlayerData-数据失败！："));
    EXPECT_TRUE(world.Logged("given up, the file on the disk stays as it was"));
    EXPECT_EQ(PersistentMaster::GetJSONData<Sample>("PlayerData")->name, "old");
}

TEST_F(PersistentMasterTest, BytesAndDelete) {
    PersistentMaster::Save("Blob", std::vector<uint8_t>{0, 255, 7}, false);
    EXPECT_EQ(*PersistentMaster::GetByteData("Blob"), (std::vector<uint8_t>{0, 255, 7}));
    PersistentMaster::Save("Gone", std::string("x"), false);
    PersistentMaster::Delete("Gone");
    PersistentMaster::Delete("NeverThere");
    EXPECT_EQ(PersistentMaster::GetData("Gone"), "");
}

TEST(JsonHelperTest, WrapsArraysInPrivateAd) {
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{1, 2, 3}), R"({"private_ad":[1,2,3]})");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{}), R"({"private_ad":[]})");
    EXPECT_EQ(*JsonHelper::FromJson<int>(R"({"private_ad":[]})"), std::vector<int>{});
    EXPECT_EQ(*JsonHelper::FromJson<int>(R"({"private_ad":[4,5]})"), (std::vector<int>{4, 5}));
    EXPECT_EQ(JsonHelper::ToJson(std::vector<Sample>{{1, 0.25f, "a"}}),
              R"({"private_ad":[{"mGold":1,"mCash":0.25,"name":"a"}]})");
    for (const char* bad : {"[1,2]", "{}", "{\"private_ad\":[\"x\"]}", "junk"})
        EXPECT_FALSE(JsonHelper::FromJson<int>(bad)) << bad;
}

}  // namespace

// Deleting a record takes its text file and nothing else: not its byte record, not another
// record, not the preferences.
TEST_F(PersistentMasterTest, DeleteRemovesOnlyTheRecordsOwnFile) {
    const fs::path dir = world.dataDir();
    ASSERT_TRUE(PersistentMaster::Save("PlayerData", std::string("{\"mGold\":1}"), false));
    ASSERT_TRUE(PersistentMaster::Save("TaskData", std::string("{}"), false));
    ASSERT_TRUE(PersistentMaster::Save("PlayerData", std::vector<uint8_t>{1, 2}, false));
    records::Drain();
    WriteFile(dir / "prefs.json", "{}");
    WriteFile(dir / "PlayerData.dat.corrupt", "kept");
    PersistentMaster::Delete("PlayerData");
    records::Drain();
    EXPECT_FALSE(fs::exists(dir / "PlayerData.dat"));
    for (const char* kept : {"TaskData.dat", "PlayerData.bdat", "prefs.json", "PlayerData.dat.corrupt"})
        EXPECT_TRUE(fs::exists(dir / kept)) << kept;
    EXPECT_EQ(PersistentMaster::GetData("TaskData"), "{}");
}

// An infinite or NaN amount cannot be written as JSON: the save fails loudly and the last good
// record stays, instead of a record that the next start refuses.
TEST_F(PersistentMasterTest, ANonFiniteFloatIsNeverWrittenAndTheOldRecordStays) {
    ASSERT_TRUE(PersistentMaster::SaveJSON(Sample{5, 1.5f, "old"}, "PlayerData", false));
    const std::string old = PersistentMaster::GetData("PlayerData");
    for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()}) {
        world.ClearLog();
        EXPECT_FALSE(PersistentMaster::SaveJSON(Sample{6, bad, "new"}, "PlayerData", false));
        EXPECT_TRUE(world.Logged("保存-PlayerData-数据失败！：mCash")) << bad;
        EXPECT_EQ(PersistentMaster::GetData("PlayerData"), old);
    }
    EXPECT_EQ(PersistentMaster::GetJSONData<Sample>("PlayerData")->mGold, 5);
}

// Notes every call an atomic write makes, by the name of the file or folder it touches, and passes
// it on to the system (or fails the calls named in `failing`).
class CallLog {
public:
    explicit CallLog(std::string failing = "") : failing_(std::move(failing)) {}

    files::FileCalls Calls() {
        files::FileCalls sys = files::FileCalls::System();
        files::FileCalls c = sys;
        c.open = [this, sys](const char* path, int flags, mode_t mode) {
            int fd = sys.open(path, flags, mode);
            if (fd >= 0) names_[fd] = fs::path(path).filename().string();
            Note("open", fd);
            return fd;
        };
        c.write = [this, sys](int fd, const void* data, size_t size) {
            if (calls.empty() || calls.back() != "write " + names_[fd]) Note("write", fd);
            return sys.write(fd, data, size);
        };
        c.fsync = [this, sys](int fd) {
            Note("fsync", fd);
            if (failing_ == "fsync " + names_[fd]) {
                errno = EIO;
                return -1;
            }
            return sys.fsync(fd);
        };
        c.close = [this, sys](int fd) {
            Note("close", fd);
            return sys.close(fd);
        };
        c.rename = [this, sys](const char* from, const char* to) {
            calls.push_back("rename " + fs::path(from).filename().string() + " " +
                            fs::path(to).filename().string());
            return sys.rename(from, to);
        };
        c.unlink = [this, sys](const char* path) {
            calls.push_back("unlink " + fs::path(path).filename().string());
            return sys.unlink(path);
        };
        return c;
    }

    std::vector<std::string> calls;

private:
    void Note(const std::string& what, int fd) { calls.push_back(what + " " + names_[fd]); }
    std::map<int, std::string> names_;
    std::string failing_;
};

// A save reaches the disk in the order that survives a power cut: the new text is flushed before
// it takes the record's name, and the folder is flushed after, so the new name is kept too. Before
// the record, the round's journal is written and flushed with its folder (it carries its own
// checksums, so it takes its name first); after the record, the journal goes.
TEST_F(PersistentMasterTest, ASaveFlushesTheFileThenRenamesThenFlushesTheFolder) {
    CallLog log;
    const std::string folder = world.dataDir().filename().string();
    {
        files::ScopedFileCalls scoped(log.Calls());
        ASSERT_TRUE(PersistentMaster::SaveJSON(Sample{7, 0, "x"}, "PlayerData", false));
        records::Drain();
    }
    const std::vector<std::string> expected = {
        "open records.journal.tmp",
        "write records.journal.tmp",
        "rename records.journal.tmp records.journal",
        "fsync records.journal.tmp",
        "close records.journal.tmp",
        "open " + folder,
        "fsync " + folder,
        "close " + folder,
        "open PlayerData.dat.tmp",
        "write PlayerData.dat.tmp",
        "fsync PlayerData.dat.tmp",
        "close PlayerData.dat.tmp",
        "rename PlayerData.dat.tmp PlayerData.dat",
        "open " + folder,
        "fsync " + folder,
        "close " + folder,
        "unlink records.journal",
    };
    EXPECT_EQ(log.calls, expected);
    EXPECT_EQ(PersistentMaster::GetJSONData<Sample>("PlayerData")->mGold, 7);
}

// A flush that fails is a failed save, said in the log; every descriptor opened is closed again,
// and a file that never reached the disk is not given the record's name. A folder that cannot be
// flushed fails the round's journal already, so the record is not touched either.
TEST_F(PersistentMasterTest, AFailedFlushIsAFailedSaveAndLeavesNothingOpen) {
    const std::string folder = world.dataDir().filename().string();
    struct Case {
        std::string failing;
        bool renamed;
    };
    for (const Case& c : {Case{"fsync PlayerData.dat.tmp", false}, Case{"fsync " + folder, false}}) {
        ASSERT_TRUE(PersistentMaster::SaveJSON(Sample{1, 0, "old"}, "PlayerData", false));
        records::Drain();
        world.ClearLog();
        CallLog log(c.failing);
        {
            files::ScopedFileCalls scoped(log.Calls());
            EXPECT_TRUE(PersistentMaster::SaveJSON(Sample{2, 0, "new"}, "PlayerData", false)) << c.failing;
            EXPECT_FALSE(records::Drain()) << c.failing;
        }
        EXPECT_TRUE(world.Logged("保存-PlayerData-数据失败！：cannot flush")) << c.failing;
        int opened = 0, closed = 0;
        for (const std::string& call : log.calls) {
            opened += call.rfind("open ", 0) == 0;
            closed += call.rfind("close ", 0) == 0;
        }
        EXPECT_EQ(opened, closed) << c.failing;
        EXPECT_EQ(PersistentMaster::GetJSONData<Sample>("PlayerData")->mGold, c.renamed ? 2 : 1) << c.failing;
        EXPECT_FALSE(fs::exists(world.dataDir() / "PlayerData.dat.tmp")) << c.failing;
    }
}
