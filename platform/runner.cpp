#include "platform/runner.h"

#include <chrono>
#include <thread>

#include "platform/application.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/world.h"

int RunGame(const RunOptions& options, const std::function<void(World&)>& start) {
    Application::SetHeadless(options.headless);
    Application::Init(options.dataDir);
    PlayerPrefs::Reload();
    Log::Info("data folder: " + Application::persistentDataPath().string());

    std::unique_ptr<FrameClock> clock;
    if (options.headless)
        clock = std::make_unique<FixedFrameClock>(1.0 / Application::targetFrameRate());
    else
        clock = std::make_unique<SystemFrameClock>();
    World world(std::move(clock));

    try {
        start(world);
    } catch (const std::exception& e) {
        Log::Error(std::string("start-up failed: ") + e.what());
        return 1;
    }

    using Clock = std::chrono::steady_clock;
    int frame = 0;
    while (!world.quitRequested && !Application::quitRequested()) {
        if (options.frames >= 0 && frame >= options.frames) break;
        auto begin = Clock::now();
        world.Step();
        ++frame;
        if (!options.headless) {
            // Pace to the target frame rate; the headless clock is virtual and never waits.
            auto budget = std::chrono::microseconds(1'000'000 / std::max(1, Application::targetFrameRate()));
            auto spent = Clock::now() - begin;
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }
    world.SendApplicationQuit();
    PlayerPrefs::Save();
    Log::Info("frames run: " + std::to_string(frame));
    return 0;
}
