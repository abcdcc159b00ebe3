// The first window fits the display it opens on, and a remembered place is kept on the screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/player_prefs.h"
#include "platform/render/renderer.h"
#include "platform/render/window_placement.h"
#include "platform/runner.h"

namespace {

WindowPlacement At(int x, int y, int w, int h, bool positioned = true) {
    return {x, y, w, h, positioned};
}

TEST(WindowPlacement, AWindowFitsTheUsableAreaAndStaysOnIt) {
    const DisplayArea laptop{0, 0, 1366, 740};  // a 768-pixel screen less its panel
    const DisplayArea tall{0, 0, 1080, 1920};
    struct Case {
        const char* what;
        WindowPlacement wanted;
        DisplayArea area;
        WindowPlacement fitted;
    } cases[] = {
        {"too tall: shrinks, keeping its shape", At(0, 0, 540, 960, false), laptop,
         At(0, 0, 393, 700, false)},
        {"fits: unchanged", At(0, 0, 540, 960, false), tall, At(0, 0, 540, 960, false)},
        {"off to the right: moved back", At(5000, 100, 400, 600), laptop, At(966, 100, 400, 600)},
        {"above the screen: under the title bar", At(10, -300, 400, 600), laptop, At(10, 40, 400, 600)},
        {"a second display left of this one", At(-2000, 50, 400, 600), DisplayArea{-1920, 0, 1920, 1080},
         At(-1920, 50, 400, 600)},
        {"no area known: unchanged", At(5000, 5000, 540, 960), DisplayArea{}, At(5000, 5000, 540, 960)},
        {"a tiny screen: never below the smallest window", At(0, 0, 540, 960, false),
         DisplayArea{0, 0, 100, 150}, At(0, 0, 120, 200, false)},
    };
    for (const auto& c : cases) EXPECT_EQ(FitWindow(c.wanted, c.area, 120, 200), c.fitted) << c.what;
}

// The dummy video driver has a display and windows, so the round trip runs through SDL.
TEST(WindowPlacement, TheWindowsPlaceAndSizeAreRememberedForTheNextRun) {
    const auto dir = std::filesystem::temp_directory_path() / ("window_place_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    RunOptions first;
    first.renderer = "window";
    first.frames = 2;
    first.windowWidth = 300;
    first.windowHeight = 500;
    first.windowSizeGiven = true;
    first.dataDir = dir.string();
    ASSERT_EQ(RunGame(first, [](World&) {}), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("WindowWidth"), 300);
    EXPECT_EQ(PlayerPrefs::GetInt("WindowHeight"), 500);
    ASSERT_TRUE(PlayerPrefs::HasKey("WindowX"));

    // Next time, without a size given, the window comes back as it was left.
    PlayerPrefs::SetInt("WindowWidth", 320);
    PlayerPrefs::Save();
    RunOptions second = first;
    second.windowSizeGiven = false;
    ASSERT_EQ(RunGame(second, [](World&) {}), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("WindowWidth"), 320);
    EXPECT_EQ(PlayerPrefs::GetInt("WindowHeight"), 500);

    // A stored size no window could have is ignored.
    PlayerPrefs::SetInt("WindowWidth", 100000);
    PlayerPrefs::Save();
    ASSERT_EQ(RunGame(second, [](World&) {}), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("WindowWidth"), 300);
    std::filesystem::remove_all(dir);
}

}  // namespace
