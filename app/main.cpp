// The game's entry point: parses the command line and runs the frame loop.
#include <CLI/CLI.hpp>

#include "app/game_main.h"

int main(int argc, char** argv) {
    CLI::App cli{"Klondike solitaire"};
    GameLaunch launch;
    cli.add_flag("--headless", launch.run.headless, "Run without a window, with a fixed frame time");
    cli.add_option("--frames", launch.run.frames, "Stop after this many frames");
    cli.add_option("--data-dir", launch.run.dataDir, "Folder for saves, preferences and the log");
    cli.add_option("--screenshot", launch.run.screenshot, "Write the last frame to this PNG file");
    cli.add_option("--autoplay", launch.autoplay,
                   "Play by itself: 'solution' plays the deal's stored solution, 'settings' tours the "
                   "settings and the skin shop");
    uint64_t seed = 0;
    auto* seedOpt = cli.add_option("--seed", seed, "Seed for every random choice, for repeatable runs");
    cli.add_option("--width", launch.run.windowWidth, "Window width in pixels")->check(CLI::Range(120, 8192));
    cli.add_option("--height", launch.run.windowHeight, "Window height in pixels")
        ->check(CLI::Range(200, 8192));
    cli.add_flag("--benchmark", launch.run.benchmark, "Print frames per second and CPU time per frame");
    cli.add_option("--renderer", launch.run.renderer, "window, offscreen (software, every frame) or null")
        ->check(CLI::IsMember({"window", "offscreen", "null"}));
    cli.add_option("--scene", launch.run.firstScene, "Start in this registered scene instead of the game");
    cli.add_option("--settings", launch.buildSettings,
                   "Build settings JSON (default assets/settings/build.json)");
    CLI11_PARSE(cli, argc, argv);
    if (*seedOpt) launch.run.seed = seed;
    return RunSolitaire(launch);
}
