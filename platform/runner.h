#pragma once
// The program's frame loop: sets up the data folder, the clock and the renderer, builds the
// first scene and steps frames until the frame count is reached or the game quits.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

struct RunOptions {
    bool headless = false;
    int frames = -1;         // stop after this many frames; -1 runs until quit
    std::string dataDir;     // empty: the default data folder
    std::string screenshot;  // PNG of the last frame, when set
    std::optional<uint64_t> seed;
    int windowWidth = 540;
    int windowHeight = 960;
    // The size was given on the command line: the one remembered from the last run is not used.
    bool windowSizeGiven = false;
    bool benchmark = false;  // print frames per second and CPU time per frame at the end
    // "window", "offscreen" (software, every frame) or "null". Empty picks a window, or headless
    // the null renderer (offscreen for the last frame only when a screenshot is asked for).
    // SOLITAIRE_RENDERER in the environment stands in for an empty value.
    std::string renderer;
    // A registered scene built instead of the game's own start, when set.
    std::string firstScene;
    std::string title = "Solitaire";
    // A registered sprite shown as the window's icon, when set.
    std::string windowIcon;
};

class World;

// Runs the loop; `start` builds the first scene once the world exists. Returns the exit status.
// However the loop ends (frames run out, the window is closed, the game quits, SIGTERM), the run
// ends through EndRun, so the game saves the same way every time.
int RunGame(const RunOptions& options, const std::function<void(World&)>& start);

// The end of a run: the quit notification to every component, the preferences handed over, and
// the wait until the record writer has put everything on the disk.
void EndRun(World& world);

// Whether SIGTERM arrived during the current run.
bool TerminateRequested();

// Whether a window's loop may rest at the idle rate: after a second of unchanged frames, and
// still while the only change is one frame every second or more (a countdown on the table), so a
// ticking clock does not keep the loop at its full rate. Any closer change ends the rest.
class IdleRest {
public:
    static constexpr std::chrono::milliseconds kTick{900};  // a second, less the steps' jitter
    // After each frame: how many frames in a row the picture has stayed the same (0: it changed).
    bool Update(int unchangedFrames, int fps, std::chrono::steady_clock::time_point now);

private:
    bool resting_ = false;
    std::chrono::steady_clock::time_point lastChange_{};
};

struct BenchmarkFigures {
    int frames = 0;
    double wallSeconds = 0;
    double cpuSeconds = 0;         // the frame thread's own
    double processCpuSeconds = 0;  // every thread of the process
    // Wall-clock milliseconds of the slowest frame after start-up (its step and its drawing).
    double worstFrameMs = 0;
    double fps() const { return wallSeconds > 0 ? frames / wallSeconds : 0; }
    double cpuMsPerFrame() const { return frames > 0 ? cpuSeconds * 1000.0 / frames : 0; }
    double processCpuMsPerFrame() const { return frames > 0 ? processCpuSeconds * 1000.0 / frames : 0; }
};
// The line --benchmark prints; `lastFrameOnly` when the frames ran without drawing but the last.
std::string FormatBenchmark(const BenchmarkFigures& f, const std::string& renderer,
                            bool lastFrameOnly = false);
