// The benchmark's account of its slowest frames: which frames are kept, what each one did, and
// that nothing is counted unless a benchmark asked for it.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/application.h"
#include "platform/file_util.h"
#include "platform/frame_probe.h"
#include "platform/testing/test_world.h"

namespace {

// Tests the probe that explains slow frames: work is added under a name, taken once per frame as a
// list of marks, and offered with the frame's time to a list that keeps the slowest. The probe's
// switch is global, so this guard turns it on for one scope and off again even when an ASSERT
// leaves the test early. Counting is tested both with hand-made entries and with a real file
// write.
struct ProbeOn {
    ProbeOn() { frame_probe::SetEnabled(true); }
    ~ProbeOn() { frame_probe::SetEnabled(false); }
};

TEST(FrameProbe, KeepsTheSlowestFramesSlowestFirst) {
    struct Case {
        std::vector<double> offered;
        std::vector<int> kept;  // frame numbers, slowest first
    };
    // The list holds three frames, and a frame's number is its index in the offered times. For 3,
    // 8, 3, 9, 3 the result is frame 3 (9 ms), frame 1 (8 ms) and frame 0, the first of the equal
    // ones.
    const Case cases[] = {
        {{}, {}},
        {{4, 9, 1}, {1, 0, 2}},
        {{1, 2, 3, 4, 5, 6, 7}, {6, 5, 4}},
        {{7, 6, 5, 4, 3, 2, 1}, {0, 1, 2}},
        {{3, 8, 3, 9, 3}, {3, 1, 0}},  // a tie does not push out the frame seen first
    };
    for (const Case& c : cases) {
        frame_probe::SlowFrames slow(3);
        for (size_t i = 0; i < c.offered.size(); ++i) slow.Offer(int(i), c.offered[i], {});
        std::vector<int> kept;
        for (const auto& f : slow.frames()) kept.push_back(f.frame);
        EXPECT_EQ(kept, c.kept) << ::testing::PrintToString(c.offered);
    }
}

TEST(FrameProbe, SumsTheWorkOfAFrameByNameAndStartsTheNextEmpty) {
    ProbeOn on;
    frame_probe::Add("file write", "prefs.json", 2.0);
    frame_probe::Add("sprite paint", "", 0.5);
    frame_probe::Add("file write", "prefs.json", 3.0);
    frame_probe::Add("file write", "PlayerData.dat", 1.0);
    // Entries with the same name and detail are merged: the two prefs.json writes give a count of
    // 2 and 2 + 3 = 5 ms. The marks come out by falling time, 5, 1 and 0.5, not in the order they
    // were added. Taking them also empties the probe.
    const auto marks = frame_probe::Take();
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].what, "file write prefs.json");
    EXPECT_EQ(marks[0].count, 2);
    EXPECT_DOUBLE_EQ(marks[0].ms, 5.0);
    EXPECT_EQ(marks[1].what, "file write PlayerData.dat");
    EXPECT_EQ(marks[2].what, "sprite paint");
    EXPECT_TRUE(frame_probe::Take().empty());

    frame_probe::SlowFrames slow(5);
    slow.Offer(891, 11.0, marks);
    // The count is printed only for work done more than once, hence x2 on the first mark alone.
    EXPECT_EQ(frame_probe::Format(slow.frames()),
              "frame 891: 11.00 ms (file write prefs.json x2 5.00 ms; file write PlayerData.dat 1.00 ms; "
              "sprite paint 0.50 ms)\n");
}

TEST(FrameProbe, CountsNothingUnlessABenchmarkAsks) {
    TestWorld world;
    const std::filesystem::path file = Application::persistentDataPath() / "probe.txt";
    // Switched off explicitly, so the result does not depend on which test ran before.
    frame_probe::SetEnabled(false);
    ASSERT_TRUE(files::WriteAtomic(file, "one"));
    { frame_probe::Scope scope("layout", "GUI/Nothing"); }
    frame_probe::Add("file write", "prefs.json", 1.0);
    EXPECT_TRUE(frame_probe::Take().empty());

    ProbeOn on;
    ASSERT_TRUE(files::WriteAtomic(file, "two"));
    const auto marks = frame_probe::Take();
    // The names are searched instead of comparing the whole list, since a real write may leave
    // further marks.
    std::vector<std::string> names;
    for (const auto& m : marks) names.push_back(m.what);
    EXPECT_NE(std::find(names.begin(), names.end(), "file write probe.txt"), names.end())
        << ::testing::PrintToString(names);
    EXPECT_NE(std::find(names.begin(), names.end(), "fsync"), names.end()) << ::testing::PrintToString(names);
}

}  // namespace
