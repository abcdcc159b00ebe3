#include "platform/runner.h"

#include "platform/render/sprite_registry.h"
#include "platform/resources.h"

#include <time.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "platform/application.h"
#include "platform/audio/audio_output.h"
#include "platform/frame_probe.h"
#include "platform/input_queue.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/record_writer.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_registry.h"
#include "platform/scene.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/screen.h"
#include "platform/world.h"

std::string FormatBenchmark(const BenchmarkFigures& f, const std::string& renderer, bool lastFrameOnly) {
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "benchmark: %d frames in %.3f s, %.1f frames per second, %.3f ms CPU per frame (%s "
                  "renderer%s), slowest frame %.2f ms; frame thread's own CPU, all threads %.3f ms per "
                  "frame",
                  f.frames, f.wallSeconds, f.fps(), f.cpuMsPerFrame(), renderer.c_str(),
                  lastFrameOnly ? ", last frame only" : "", f.worstFrameMs, f.processCpuMsPerFrame());
    return buf;
}

namespace {
// The CPU time of the calling thread alone: the record writer and the verdict's worker run on
// threads of their own and are not the frame's cost.
double FrameThreadCpuSeconds() {
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return 0;
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Frames left out of the slowest-frame figure: three seconds of start-up at 30 fps.
constexpr int kStartUpFrames = 90;

// Set by the SIGTERM handler; the loop ends at the next frame and the game quits as usual.
volatile std::sig_atomic_t g_terminate = 0;

extern "C" void OnTerminateSignal(int) {
    g_terminate = 1;
}

// Installs the handler for the life of one run and puts the old one back afterwards.
class TerminateSignal {
public:
    TerminateSignal() {
        g_terminate = 0;
        struct sigaction action {};
        action.sa_handler = OnTerminateSignal;
        sigemptyset(&action.sa_mask);
        installed_ = ::sigaction(SIGTERM, &action, &previous_) == 0;
    }
    ~TerminateSignal() {
        if (installed_) ::sigaction(SIGTERM, &previous_, nullptr);
    }
    TerminateSignal(const TerminateSignal&) = delete;
    TerminateSignal& operator=(const TerminateSignal&) = delete;

private:
    struct sigaction previous_ {};
    bool installed_ = false;
};
// The window's place and size are kept in the preferences between runs.
constexpr const char* kWindowKeys[] = {"WindowX", "WindowY", "WindowWidth", "WindowHeight"};

WindowPlacement RememberedPlacement(const RunOptions& o) {
    WindowPlacement p;
    p.width = o.windowWidth;
    p.height = o.windowHeight;
    if (o.windowSizeGiven) return p;
    for (const char* key : kWindowKeys)
        if (!PlayerPrefs::HasKey(key)) return p;
    const int width = PlayerPrefs::GetInt("WindowWidth"), height = PlayerPrefs::GetInt("WindowHeight");
    // A stored size the window could not have had is no size.
    if (width < 120 || width > 8192 || height < 200 || height > 8192) return p;
    p.x = PlayerPrefs::GetInt("WindowX");
    p.y = PlayerPrefs::GetInt("WindowY");
    p.width = width;
    p.height = height;
    p.positioned = true;
    p.fullscreen = PlayerPrefs::GetInt("WindowFullscreen") != 0;
    return p;
}

void RememberPlacement(const Renderer& renderer) {
    WindowPlacement p;
    if (!renderer.CurrentPlacement(p)) return;
    const int values[] = {p.x, p.y, p.width, p.height};
    for (size_t i = 0; i < std::size(kWindowKeys); ++i) PlayerPrefs::SetInt(kWindowKeys[i], values[i]);
    PlayerPrefs::SetInt("WindowFullscreen", p.fullscreen ? 1 : 0);
}

struct Backend {
    std::unique_ptr<Renderer> renderer;
    bool everyFrame = true;  // false: only the final picture is drawn
};

Backend MakeBackend(const RunOptions& o) {
    std::string kind = o.renderer;
    if (kind.empty())
        if (const char* env = std::getenv("SOLITAIRE_RENDERER"); env && *env) kind = env;
    Backend b;
    if (kind.empty()) {
        if (!o.headless) {
            kind = "window";
        } else if (!o.screenshot.empty()) {
            b.renderer = MakeOffscreenRenderer(o.windowWidth, o.windowHeight);
            b.everyFrame = false;
            return b;
        } else {
            kind = "null";
        }
    }
    if (kind == "window") {
        if (o.headless) {
            Log::Warn("headless runs open no window; drawing offscreen");
            kind = "offscreen";
        } else {
            b.renderer = MakeWindowRenderer(RememberedPlacement(o), o.title);
            return b;
        }
    }
    if (kind == "offscreen") {
        b.renderer = MakeOffscreenRenderer(o.windowWidth, o.windowHeight);
    } else {
        if (kind != "null") Log::Warn("unknown renderer '" + kind + "'; drawing nothing");
        b.renderer = MakeNullRenderer(o.windowWidth, o.windowHeight);
    }
    return b;
}
}  // namespace

void EndRun(World& world) {
    // The quit's saves go to the writer together, as one frame's do.
    records::BeginFrame();
    world.SendApplicationQuit();
    PlayerPrefs::Save();
    records::EndFrame();
    // Everything handed to the record writer is on the disk before the run returns.
    records::Drain();
}

bool TerminateRequested() {
    return g_terminate != 0;
}

namespace {
// Steps a second of a window where nothing changed on screen: enough for timers and the
// idle hint, which move the picture again and bring the full rate back.
constexpr int kIdleFrameRate = 10;
}  // namespace

bool IdleRest::Update(int unchangedFrames, int fps, std::chrono::steady_clock::time_point now) {
    if (unchangedFrames == 0) {
        // A picture that changes alone, a second or more after the one before (a countdown's
        // tick), keeps the loop at rest; changes closer together are motion.
        resting_ = resting_ && now - lastChange_ >= kTick;
        lastChange_ = now;
    } else if (unchangedFrames >= fps) {
        resting_ = true;
    }
    return resting_;
}

int RunGame(const RunOptions& options, const std::function<void(World&)>& start) {
    // Before the window exists, so the window library keeps this handler instead of its own.
    TerminateSignal terminateSignal;
    Application::ResetQuit();
    Application::SetHeadless(options.headless);
    // With no folder to keep the game in, nothing is saved anywhere else instead: Init has said
    // why (on stderr too) and the run stops.
    if (!Application::Init(options.dataDir)) return 1;
    // A save that a kill cut short is finished (or its journal kept aside) before any record is read.
    records::Recover();
    PlayerPrefs::Reload();
    Log::Info("data folder: " + Application::persistentDataPath().string());
    Log::Info("config folder: " + Application::configPath().string());
    Log::Info("state folder: " + Application::statePath().string());
    Log::Info("assets folder: " + Resources::AssetsDir().string());

    Backend backend = MakeBackend(options);
    if (!backend.renderer) {
        Log::Error(options.headless ? "cannot draw offscreen"
                                    : "cannot open the game window (try --headless)");
        return 1;
    }
    Renderer& renderer = *backend.renderer;
    Log::Info(std::string("renderer: ") + renderer.name());
    if (!options.windowIcon.empty())
        if (auto icon = SpriteRegistry::Get(options.windowIcon, 1)) renderer.SetWindowIcon(*icon);

    std::unique_ptr<FrameClock> clock;
    FixedFrameClock* fixedClock = nullptr;
    if (options.headless) {
        auto fixed = std::make_unique<FixedFrameClock>(1.0 / Application::targetFrameRate());
        fixedClock = fixed.get();
        clock = std::move(fixed);
    } else {
        clock = std::make_unique<SystemFrameClock>();
    }
    World world(std::move(clock));
    // Headless runs record every sample in game time (the "disk" driver writes them to a file).
    world.Service<AudioOutput>().SetDevice(OpenSdlAudioDevice(options.headless));
    renderer.SetViewResizeHandler([](int w, int h) { Screen::SetSize(w, h); });

    DrawList drawList;
    if (backend.everyFrame) {
        world.AddHook(FramePhase::Render, [&] {
            {
                frame_probe::Scope probe("draw list");
                BuildDrawList(world, drawList);
            }
            frame_probe::Scope probe("draw");
            renderer.Draw(drawList);
        });
    }

    try {
        if (!options.firstScene.empty()) {
            if (!SceneManager::BuildScene(options.firstScene)) return 1;
        } else {
            start(world);
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("start-up failed: ") + e.what());
        return 1;
    }

    using Clock = std::chrono::steady_clock;
    auto wallStart = Clock::now();
    std::clock_t cpuStart = std::clock();
    const double threadCpuStart = FrameThreadCpuSeconds();
    records::ResetFigures();
    auto deadline = Clock::now();
    InputQueue& input = world.Service<InputQueue>();
    int frame = 0;
    double worstFrameMs = 0;
    // The benchmark names the slowest frames of play and what they spent their time on.
    frame_probe::SetEnabled(options.benchmark);
    frame_probe::SlowFrames slowFrames(5);
    IdleRest rest;
    while (!world.quitRequested && !Application::quitRequested()) {
        if (options.frames >= 0 && frame >= options.frames) break;
        if (TerminateRequested()) {
            Log::Info("terminate signal: quitting");
            break;
        }
        WindowEvents ev = renderer.PumpEvents(input);
        // What the focus and the pause save goes to the writer together, like a frame's saves.
        records::BeginFrame();
        if (ev.focus != 0) world.SendApplicationFocus(ev.focus > 0);
        if (ev.minimize != 0) world.SendApplicationPause(ev.minimize > 0);
        records::EndFrame();
        if (ev.quit) {
            world.quitRequested = true;
            break;
        }
        // Headless frames last 1 / target frame rate, as a paced window's would; the game
        // changes its target during start-up and again when the table opens.
        if (fixedClock) fixedClock->SetStep(1.0 / std::max(1, Application::targetFrameRate()));
        const auto stepStart = Clock::now();
        records::BeginFrame();
        world.Step();
        records::EndFrame();
        // The first frames load the art and build the scenes; the slowest frame is that of play.
        if (frame >= kStartUpFrames) {
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - stepStart).count();
            worstFrameMs = std::max(worstFrameMs, ms);
            if (options.benchmark) slowFrames.Offer(frame, ms, frame_probe::Take());
        } else if (options.benchmark) {
            frame_probe::Take();
        }
        ++frame;
        if (!options.headless) {
            // Pace to the target frame rate against a running deadline, so short sleeps do not
            // add up to a slower game; a long stall starts a new schedule instead of racing.
            // When nothing has changed on screen for a second the loop steps at the idle rate
            // and wakes at once for input, so a table left alone costs next to nothing.
            const int fps = std::max(1, Application::targetFrameRate());
            const bool idle = rest.Update(renderer.unchangedFrames(), fps, Clock::now());
            auto budget = std::chrono::microseconds(1'000'000 / (idle ? std::min(fps, kIdleFrameRate) : fps));
            deadline += budget;
            auto now = Clock::now();
            if (deadline < now - budget) {
                deadline = now;
            } else if (deadline > now) {
                if (!idle) {
                    std::this_thread::sleep_until(deadline);
                } else {
                    auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
                    if (renderer.WaitForInput(int(wait.count()))) deadline = Clock::now();
                }
            }
        }
    }
    // Input that reached the game but not yet a frame (the release of a drag when the window is
    // closed, or in the last frame of a headless run) is a move the player has made and seen on
    // screen: one more frame lands it before the quit saves the game.
    if (!input.empty()) world.Step();
    BenchmarkFigures figures;
    figures.frames = frame;
    figures.wallSeconds = std::chrono::duration<double>(Clock::now() - wallStart).count();
    figures.cpuSeconds = FrameThreadCpuSeconds() - threadCpuStart;
    figures.processCpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    figures.worstFrameMs = worstFrameMs;

    int status = 0;
    if (!options.screenshot.empty()) {
        // The last frame again, kept this time; nothing stepped since, so it is the same picture.
        renderer.CaptureNextFrame();
        BuildDrawList(world, drawList);
        renderer.Draw(drawList);
        if (!renderer.SaveScreenshot(options.screenshot)) status = 1;
    }
    RememberPlacement(renderer);
    EndRun(world);
    Log::Info("frames run: " + std::to_string(frame));
    if (options.benchmark) {
        std::string line = FormatBenchmark(figures, renderer.name(), !backend.everyFrame);
        std::printf("%s\n", line.c_str());
        const std::string slowest = frame_probe::Format(slowFrames.frames());
        std::printf("slowest frames:\n%s", slowest.c_str());
        const std::string writer = records::Format(records::Take());
        std::printf("%s\n", writer.c_str());
        std::fflush(stdout);
        Log::Info(line);
        frame_probe::SetEnabled(false);
    }
    return status;
}
