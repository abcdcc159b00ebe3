// The settings tour of the real program (`--autoplay settings`), headless and in a real window
// under Xvfb: the pointer opens the settings with the HUD's options button, switches to draw three
// and confirms it in the dialog window, a new deal's first stock tap draws three, and the card back
// bought and applied in the shop is on the table.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/render/renderer.h"
#include "platform/testing/picture_checks.h"

namespace fs = std::filesystem;
using namespace picturetest;

namespace {

int Shell(const std::string& cmd) {
    int st = std::system((cmd + " >/dev/null 2>&1").c_str());
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A copy of the build settings with one-second videos, so the tour's three ads pass quickly.
fs::path ShortAds(const fs::path& dir) {
    std::string text = ReadAll(fs::path(SOLITAIRE_SOURCE_DIR) / "assets/settings/build.json");
    const std::string from = "\"adVideoSeconds\": 5";
    if (auto at = text.find(from); at != std::string::npos)
        text.replace(at, from.size(), "\"adVideoSeconds\": 1");
    fs::path out = dir / "build.json";
    std::ofstream(out) << text;
    return out;
}

void ExpectTour(const fs::path& dir) {
    const std::string log = ReadAll(dir / "data" / "log.txt");
    for (const char* line : {"tour: the options button", "tour: settings open", "tour: draw three set",
                             "tour: the stock drew 3", "tour: card back 0 applied", "tour: done"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    // Both choices were kept on the way out.
    EXPECT_NE(ReadAll(dir / "data" / "prefs.json").find("\\\"isOneCardSet\\\":false"), std::string::npos);
    EXPECT_NE(ReadAll(dir / "data" / "PlayerData.dat").find("\"mCardBackSet\":0"), std::string::npos);
    // The stock at the upper right shows back 0, a blue lattice.
    SpriteImage img;
    ASSERT_TRUE(ReadPng((dir / "shot.png").string(), img));
    const uint32_t p = PixelAt(img, {984, 1640});
    EXPECT_GT(B(p), R(p) + 40) << std::hex << p;
}

fs::path Fresh(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("solitaire_tour_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string Tour(const fs::path& dir) {
    return std::string(SOLITAIRE_BINARY_DIR) + "/solitaire --autoplay settings --frames 4000 --settings " +
           ShortAds(dir).string() + " --data-dir " + (dir / "data").string() + " --screenshot " +
           (dir / "shot.png").string();
}

}  // namespace

TEST(E2eSettingsTour, Headless) {
    fs::path dir = Fresh("headless");
    ASSERT_EQ(Shell("SDL_AUDIODRIVER=dummy " + Tour(dir) + " --headless"), 0);
    ExpectTour(dir);
    fs::remove_all(dir);
}

TEST(E2eSettingsTour, RealWindowUnderXvfb) {
    if (Shell("command -v xvfb-run") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    fs::path dir = Fresh("xvfb");
    ASSERT_EQ(Shell("SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x1024x24' " +
                    Tour(dir)),
              0);
    ExpectTour(dir);
    // The picture of the README.
    fs::copy_file(dir / "shot.png", fs::path(SOLITAIRE_BINARY_DIR) / "settings_tour_table.png",
                  fs::copy_options::overwrite_existing);
    fs::remove_all(dir);
}
