// When a window's loop may drop to its idle rate: a still picture rests it, a countdown's tick
// once a second keeps it resting, and anything that moves brings the full rate back.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/runner.h"

namespace {

using namespace std::chrono_literals;

// A run of frames at 45 fps: '.' the picture stayed the same, '|' it changed; each character is
// one frame of `frame` length. Returns whether the loop rests after each frame.
std::string Rests(const std::string& frames, std::chrono::milliseconds frame = 22ms) {
    IdleRest rest;
    std::chrono::steady_clock::time_point now{};
    int unchanged = 0;
    std::string out;
    for (char c : frames) {
        now += frame;
        unchanged = c == '|' ? 0 : unchanged + 1;
        out += rest.Update(unchanged, 45, now) ? 'r' : '-';
    }
    return out;
}

}  // namespace

TEST(IdleRest, AStillPictureRestsATickASecondKeepsItAndMotionEndsIt) {
    const std::string still(45, '.');
    struct Case {
        const char* name;
        std::string frames;
        char afterLast;  // rest or not after the last frame
    };
    const std::vector<Case> cases = {
        {"a second unchanged", "|" + still, 'r'},
        {"not quite a second", "|" + still.substr(1), '-'},
        // A countdown: one changed frame every 46 frames (a second), for a while.
        {"a tick a second", "|" + still + "|" + still + "|" + still + "|", 'r'},
        {"a tick and motion right after", "|" + still + "|..|", '-'},
        {"motion that stops again", "|" + still + "|.|.|" + still, 'r'},
        {"changes every half second never rest",
         "|" + std::string(22, '.') + "|" + std::string(22, '.') + "|", '-'},
    };
    for (const Case& c : cases) EXPECT_EQ(Rests(c.frames).back(), c.afterLast) << c.name;
}

// At the idle rate a frame lasts 100 ms: ten unchanged frames and a tick still rest.
TEST(IdleRest, AtTheIdleRateATickASecondStillRests) {
    EXPECT_EQ(Rests("|" + std::string(45, '.') + "|" + std::string(9, '.') + "|", 100ms).back(), 'r');
    EXPECT_EQ(Rests("|" + std::string(45, '.') + "|" + std::string(3, '.') + "|", 100ms).back(), '-');
}
