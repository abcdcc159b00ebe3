#pragma once
// What a frame spent its time on, for --benchmark: the costly kinds of work (a scene or layout
// built, sprites painted, texts laid out, a file written, the drawing) time themselves with a
// Scope, and the frame loop keeps the few slowest frames with what they did. Off unless a
// benchmark asks for it; a Scope then costs one test of a flag.
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace frame_probe {

struct Mark {
    std::string what;  // the kind of work and, where it has one, its name: "layout GUI/UIShop"
    int count = 0;     // how many times it ran in the frame
    double ms = 0;     // wall-clock milliseconds, nested work included
};

void SetEnabled(bool on);
bool Enabled();

// Adds one run of `kind` (named `name`, or not) lasting `ms` to the current frame.
void Add(std::string_view kind, std::string_view name, double ms);
// The marks of the frame so far, slowest first; the next frame starts empty.
std::vector<Mark> Take();

class Scope {
public:
    Scope(const char* kind, std::string_view name = {});
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    const char* kind_;
    std::string name_;
    bool on_;
    std::chrono::steady_clock::time_point start_;
};

struct SlowFrame {
    int frame = 0;
    double ms = 0;
    std::vector<Mark> marks;
};

// The `keep` slowest frames seen, slowest first.
class SlowFrames {
public:
    explicit SlowFrames(size_t keep) : keep_(keep) {}
    void Offer(int frame, double ms, std::vector<Mark> marks);
    const std::vector<SlowFrame>& frames() const { return frames_; }

private:
    size_t keep_;
    std::vector<SlowFrame> frames_;
};

// One line a frame: "frame 3203: 31.20 ms (draw 25.00 ms; layout GUI/Wheel 5.10 ms; ...)".
std::string Format(const std::vector<SlowFrame>& frames);

}  // namespace frame_probe
