// Log lines: outside text stays inside its one line and keeps the file valid UTF-8, and a line the
// disk had no room for is written once there is room again.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/file_util.h"
#include "platform/log.h"
#include "platform/testing/test_world.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Lines(const fs::path& p) {
    std::vector<std::string> out;
    std::istringstream in(files::ReadAll(p).value_or(""));
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(LogText, ControlCharactersAndInvalidUtf8AreEscapedAndValidTextKept) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"plain text", "plain text"},
        {"a\nb\rc\td", "a\\nb\\rc\\td"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"esc\x1b[31mred\x7f", "esc\\x1b[31mred\\x7f"},
        {"读取失败----PlayerData é", "读取失败----PlayerData é"},  // UTF-8 stays as it is
        {"lone \xff and \xc3", "lone \\xff and \\xc3"},
        {"overlong \xc0\x80 slash", "overlong \\xc0\\x80 slash"},
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
        {"past U+10FFFF \xf4\x90\x80\x80", "past U+10FFFF \\xf4\\x90\\x80\\x80"},
        {"cut \xe2\x82", "cut \\xe2\\x82"},
        // Characters some readers take for a line end.
        {"next line \xc2\x85 and \xe2\x80\xa8 and \xe2\x80\xa9",
         "next line \\xc2\\x85 and \\xe2\\x80\\xa8 and \\xe2\\x80\\xa9"},
        {"\xf0\x9f\x82\xa1 ace", "\xf0\x9f\x82\xa1 ace"},
    };
    for (const Case& c : cases) EXPECT_EQ(Log::Clean(c.in), c.out) << c.in;
}

TEST(LogText, ALongLineIsCutOnACharacterWithItsSizeNoted) {
    EXPECT_EQ(Log::Clean(std::string(10, 'x'), 10), std::string(10, 'x'));
    EXPECT_EQ(Log::Clean(std::string(11, 'x'), 10), std::string(10, 'x') + "... (11 bytes)");
    EXPECT_EQ(Log::Clean(std::string(9, 'x') + "é", 10), std::string(9, 'x') + "é");
    EXPECT_EQ(Log::Clean(std::string(9, 'x') + "éé", 10), std::string(9, 'x') + "é... (13 bytes)");
    const std::string huge(size_t(10) << 20, 'h');
    EXPECT_EQ(Log::Clean(huge).size(), Log::kMaxLineBytes + std::string("... (10485760 bytes)").size());
}

// A server's answer (the time service, say) that holds line ends and bytes of no character: the
// log file gets one line per call, valid UTF-8, and no line that looks like the game's own.
TEST(LogFile, OutsideTextCannotAddLinesToTheFile) {
    TestWorld world;
    const fs::path log = world.dataDir() / "log.txt";
    Log::SetFile(log.string());
    Log::Info("answer:{\"t\":1}\n[error] saved game does not fit\n[info] autoplay: 1000 games won\xff\xfe");
    Log::SetFile("");
    auto lines = Lines(log);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0],
              "[info] answer:{\"t\":1}\\n[error] saved game does not fit\\n[info] autoplay: 1000 games "
              "won\\xff\\xfe");
    EXPECT_TRUE(world.Logged("\\n[error] saved game"));  // what the sinks see is the same line
    // Owner only, as the records.
    EXPECT_EQ(fs::status(log).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// A link planted at the log's name is not written through: there is no log file then.
TEST(LogFile, ALinkAtTheLogsNameIsNotFollowed) {
    TestWorld world;
    const fs::path log = world.dataDir() / "log.txt";
    const fs::path other = world.dataDir() / "other.txt";
    std::ofstream(other) << "another file";
    Log::SetFile("");
    fs::remove(log);
    fs::create_symlink(other, log);
    Log::SetFile(log.string());
    Log::Info("not for the other file");
    Log::SetFile("");
    EXPECT_EQ(files::ReadAll(other).value_or(""), "another file");
}

// A disk with no room: the lines wait in memory and go out, in order, with the first line written
// once there is room. Only so much waits; what had to be dropped is counted in the file.
TEST(LogFile, LinesTheFullDiskRefusedAreWrittenWhenThereIsRoomAgain) {
    TestWorld world;
    const fs::path log = world.dataDir() / "log.txt";
    Log::SetFile(log.string());
    bool full = true;
    size_t refused = 0;
    {
        Log::ScopedFileWrite diskFull([&](int fd, const void* data, size_t size) -> ssize_t {
            if (full) {
                ++refused;
                errno = ENOSPC;
                return -1;
            }
            return ::write(fd, data, size);
        });
        Log::Error("保存-PlayerData-数据失败！：cannot write: No space left on device");
        Log::Error("preferences not saved: No space left on device");
        EXPECT_GT(refused, 0u);
        EXPECT_EQ(fs::file_size(log), 0u);
        full = false;
        Log::Info("room again");
    }
    auto lines = Lines(log);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[error] 保存-PlayerData-数据失败！：cannot write: No space left on device",
                         "[error] preferences not saved: No space left on device", "[info] room again"}));

    // A part of a line written before the disk filled is not left in the file.
    fs::resize_file(log, 0);
    {
        size_t calls = 0;
        Log::ScopedFileWrite halfThenFull([&](int fd, const void* data, size_t size) -> ssize_t {
            if (++calls == 1) return ::write(fd, data, size / 2);
            if (calls == 2) {
                errno = ENOSPC;
                return -1;
            }
            return ::write(fd, data, size);
        });
        Log::Warn("first");
        Log::Info("second");
    }
    EXPECT_EQ(Lines(log), (std::vector<std::string>{"[warn] first", "[info] second"}));

    // Long full: the oldest lines go, the latest wait, and the file says how many went.
    fs::resize_file(log, 0);
    full = true;
    {
        Log::ScopedFileWrite diskFull([&](int fd, const void* data, size_t size) -> ssize_t {
            if (full) {
                errno = ENOSPC;
                return -1;
            }
            return ::write(fd, data, size);
        });
        for (int i = 0; i < 10000; ++i) Log::Info("line " + std::to_string(i));
        full = false;
        Log::Info("back");
    }
    Log::SetFile("");
    lines = Lines(log);
    ASSERT_GT(lines.size(), 2u);
    EXPECT_LE(fs::file_size(log), Log::kMaxPendingBytes + 200);
    EXPECT_NE(lines.front().find(" log lines lost while the log file could not be written"),
              std::string::npos)
        << lines.front();
    EXPECT_EQ(lines[lines.size() - 2], "[info] line 9999");
    EXPECT_EQ(lines.back(), "[info] back");
}

}  // namespace
