#pragma once
// The headless world for tests: a fixed frame time, frame stepping, a temporary data folder and
// the log lines written while it lives. Nothing sleeps; a 20-second flow runs in milliseconds.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/world.h"

class TestWorld {
public:
    explicit TestWorld(double frameSeconds = 1.0 / 60.0);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of game time have passed.
    void RunFor(double seconds);
    // Steps until `done` holds or `maxFrames` ran; returns whether it held.
    template <class F>
    bool StepUntil(F done, int maxFrames = 100000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    void SetFrameTime(double seconds);

    World& world() { return *world_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    struct LogLine {
        LogLevel level;
        std::string text;
    };
    const std::vector<LogLine>& logLines() const { return *lines_; }
    bool Logged(const std::string& fragment) const;
    void ClearLog() { lines_->clear(); }

private:
    std::filesystem::path dataDir_;
    FixedFrameClock* clock_;
    std::unique_ptr<World> world_;
    std::shared_ptr<std::vector<LogLine>> lines_;
    int sink_ = 0;
};
