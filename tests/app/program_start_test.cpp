// The program itself: a headless run shows the loading cover first and the table once it is gone.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/renderer.h"

namespace fs = std::filesystem;

namespace {

// Samples the middle column three quarters of the way down and drops the alpha byte. An unreadable
// picture gives 0xFFFFFFFF, a value no masked pixel can have.
uint32_t CentrePixel(const fs::path& png) {
    SpriteImage img;
    if (!ReadPng(png.string(), img)) return 0xFFFFFFFF;
    return img.At(img.width / 2, img.height * 3 / 4) & 0xFFFFFF;
}

// Runs the built program in a shell and waits for it to end. Runs with the same `dir` share one
// data directory, so a later run sees whatever an earlier one stored there.
uint32_t ShotAfter(int frames, const fs::path& dir) {
    fs::path shot = dir / ("shot" + std::to_string(frames) + ".png");
    std::string cmd = std::string(SOLITAIRE_BINARY_DIR) + "/solitaire --headless --frames " +
                      std::to_string(frames) + " --screenshot " + shot.string() + " --data-dir " +
                      (dir / "data").string() + " 2>/dev/null";
    int st = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << cmd;
    return CentrePixel(shot);
}

TEST(ProgramStart, TheLoadingCoverComesFirstAndGoesOnceTheTableIsReady) {
    // The process id keeps test runs at the same time apart; a leftover directory of an earlier
    // process with the same id is cleared first.
    fs::path dir = fs::temp_directory_path() / ("solitaire_frame_start_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const uint32_t coverGreen = 0x0D542E;  // the cover's felt colour (0.05, 0.33, 0.18)
    // Compares channel by channel with a tolerance of 3, so the red 0x0D (13, from 0.05 * 255 =
    // 12.75) may read 10 to 16.
    auto near = [](uint32_t a, uint32_t b) {
        for (int shift : {0, 8, 16})
            if (std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)) > 3) return false;
        return true;
    };
    EXPECT_TRUE(near(ShotAfter(5, dir), coverGreen));
    EXPECT_FALSE(near(ShotAfter(240, dir), coverGreen));
    fs::remove_all(dir);
}

}  // namespace
