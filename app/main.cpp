// The game's entry point: parses the command line and runs the frame loop.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "app/game_main.h"
#include "drivers/autoplay.h"
#include "table/deal_numbers.h"
#include "table/game_settings.h"

namespace {
// Every refused command line ends with this status, whatever CLI11 calls the mistake.
constexpr int kUsageError = 2;

// By CLI11's convention a validator returns an empty string to accept the value and the error text
// to refuse it.
const CLI::Validator kNotEmpty(
    [](std::string& value) { return value.empty() ? std::string("must not be empty") : std::string(); },
    "DIR", "not empty");

// Checks the text itself, before CLI11 converts it to a number.
const CLI::Validator kSeedRange(
    [](std::string& value) {
        uint64_t parsed = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
        // The whole text must be used up: "12x" stops at the x and is refused. "-1" fails because
        // from_chars takes no sign for an unsigned type, and 18446744073709551616 fails as out of
        // range.
        if (value.empty() || ec != std::errc() || end != value.data() + value.size())
            return std::string("must be a whole number from 0 to 18446744073709551615");
        return std::string();
    },
    "0..2^64-1", "seed range");
// Both libraries hold the same number of deals; a number valid in either draw mode is asked for.
int DealCount() {
    const int count = std::min(DealNumbers::LibrarySize(true), DealNumbers::LibrarySize(false));
    GameSettings::Reset();  // read before the game's world: it reads its settings afresh
    return count;
}

const CLI::Validator kDealNumber(
    [](std::string& value) {
        const int count = DealCount();
        int parsed = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
        if (value.empty() || ec != std::errc() || end != value.data() + value.size() || parsed < 1 ||
            parsed > count)
            return "must be a deal number from 1 to " + std::to_string(count);
        return std::string();
    },
    "1..deals", "deal number");
const CLI::Validator kAutoplayMode(
    [](std::string& value) {
        return Autoplayer::KnownMode(value) ? std::string() : "unknown autoplay mode '" + value + "'";
    },
    "", "autoplay mode");
}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Klondike solitaire"};
    cli.set_version_flag("--version", std::string("solitaire ") + SOLITAIRE_VERSION);
    cli.footer(
        "Environment:\n"
        "  SOLITAIRE_ASSETS   folder of the game's assets (deals/, settings/, Xml/); by default the\n"
        "                     assets beside the program, then PREFIX/share/solitaire/assets\n"
        "  SDL_VIDEODRIVER, SDL_AUDIODRIVER   SDL's drivers, e.g. dummy for a machine without a display\n"
        "  XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_STATE_HOME   the folders below, instead of ~/.local/share,\n"
        "                     ~/.config and ~/.local/state\n"
        "\n"
        "Files (without --data-dir):\n"
        "  ~/.local/share/solitaire    the saves (PlayerData.dat, TaskData.dat)\n"
        "  ~/.config/solitaire         the preferences (prefs.json: settings, game in progress, statistics)\n"
        "  ~/.local/state/solitaire    the log (log.txt) and the services' records\n");
    GameLaunch launch;
    cli.add_flag("--headless", launch.run.headless, "Run without a window, with a fixed frame time");
    cli.add_option("--frames", launch.run.frames, "Stop after this many frames (1 or more)")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    cli.add_option("--data-dir", launch.run.dataDir,
                   "Keep every file (saves, preferences, log) in this folder")
        ->check(kNotEmpty);
    cli.add_option("--screenshot", launch.run.screenshot, "Write the last frame to this PNG file");
    cli.add_option("--autoplay", launch.autoplay, Autoplayer::kModesHelp)
        ->type_name("MODE")
        ->check(kAutoplayMode);
    uint64_t seed = 0;
    auto* seedOpt = cli.add_option("--seed", seed, "Seed for every random choice, for repeatable runs")
                        ->check(kSeedRange);
    cli.add_option("--deal", launch.deal, "Start with this deal of the draw mode's library, by its number")
        ->check(kDealNumber);
    cli.add_option("--width", launch.run.windowWidth, "Window width in pixels")->check(CLI::Range(120, 8192));
    cli.add_option("--height", launch.run.windowHeight, "Window height in pixels")
        ->check(CLI::Range(200, 8192));
    cli.add_flag("--benchmark", launch.run.benchmark, "Print frames per second and CPU time per frame");
    cli.add_option("--renderer", launch.run.renderer, "window, offscreen (software, every frame) or null")
        ->check(CLI::IsMember({"window", "offscreen", "null"}));
    cli.add_option("--scene", launch.run.firstScene,
                   "Start in this registered scene instead of the game (an unknown name lists them)");
    cli.add_option("--export-icons", launch.exportIcons,
                   "Write the game's icon at 48, 128 and 256 px into this folder and stop")
        ->check(kNotEmpty);
    cli.add_option("--settings", launch.buildSettings,
                   "Build settings JSON (default assets/settings/build.json)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = cli.exit(e);  // prints the help or the message
        return code == 0 ? 0 : kUsageError;
    }
    if (*seedOpt) launch.run.seed = seed;
    launch.run.windowSizeGiven = cli.count("--width") > 0 || cli.count("--height") > 0;
    return RunSolitaire(launch);
}
