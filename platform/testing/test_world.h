#pragma once
// The headless world for tests: a fixed frame time, frame stepping, a temporary data folder and
// the log lines written while it lives. Nothing sleeps; a 20-second flow runs in milliseconds.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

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

    // ---- Input, through the world's InputQueue like the window's own events. ----
    // Positions are world units (reference pixels); a path names an active object
    // ("Canvas/Buttons/Deal") whose world centre is used. Each call queues one event and steps
    // one frame. The path forms throw std::logic_error when the object is missing or inactive.
    void PressAt(Vector2 world, int pointerId = 0);
    void PressAt(std::string_view path, int pointerId = 0);
    void MoveTo(Vector2 world, int pointerId = 0);
    void ReleaseAt(Vector2 world, int pointerId = 0);
    void ReleaseAt(std::string_view path, int pointerId = 0);
    void ClickAt(Vector2 world, int pointerId = 0);  // press, then release at the same place
    void ClickAt(std::string_view path, int pointerId = 0);
    // Two whole clicks queued into one frame, as a fast double tap delivers them: one step.
    void ClickTwiceInOneFrame(Vector2 world, int pointerId = 0);
    // Press at `from`, move in `steps` equal moves to `to`, release there.
    void Drag(Vector2 from, Vector2 to, int steps = 4, int pointerId = 0);
    void Drag(std::string_view path, Vector2 to, int steps = 4, int pointerId = 0);
    void Scroll(Vector2 world, Vector2 amount);
    void KeyPress(int key, int mods = 0);  // key down and up
    // Queues a raw event without stepping.
    void Push(const struct InputEvent& e);
    // The world centre of an object: the centre of its rectangle, or its position.
    static Vector2 WorldCenter(const class GameObject* go);
    static Vector2 WorldCenter(std::string_view path);
    // Sets the game view size for this test; restored to 540 x 960 when the world ends.
    void SetScreenSize(int widthPixels, int heightPixels);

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
