// The program's pictures: a headless run and a real window under Xvfb both write a 540 x 960
// PNG showing the cards; --benchmark prints its figures; a screenshot that cannot be written
// fails the run.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "platform/render/renderer.h"
#include "platform/testing/picture_checks.h"
#include "view/art/art_showcase.h"

namespace fs = std::filesystem;
using namespace picturetest;

namespace {
struct ShellRun {
    int status = -1;
    std::string out;
};

ShellRun RunShell(const std::string& cmd) {
    ShellRun r;
    FILE* f = popen((cmd + " 2>/dev/null").c_str(), "r");
    if (!f) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) r.out.append(buf, n);
    int st = pclose(f);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

std::string Game() {
    return std::string(SOLITAIRE_BINARY_DIR) + "/solitaire";
}

fs::path Fresh(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("solitaire_e2e_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The art showcase shows the 52 faces: check the picture is the table with its cards.
void ExpectCardTable(const SpriteImage& img) {
    ASSERT_EQ(img.width, 540);
    ASSERT_EQ(img.height, 960);
    std::set<uint32_t> colours;
    for (uint32_t p : img.pixels) colours.insert(p & 0xFFFFFF);
    EXPECT_GT(colours.size(), 200u);
    for (int suit = 0; suit < 4; ++suit) {
        // The king ends each row uncovered; its face is light beside the picture's frame.
        uint32_t p = PixelAt(img, showcase::CardCentre(suit, 13) + Vector2{60, -80});
        SCOPED_TRACE(suit);
        EXPECT_GT(R(p), 220);
        EXPECT_GT(G(p), 220);
        EXPECT_GT(B(p), 220);
    }
    uint32_t table = PixelAt(img, {1060, 1100});
    EXPECT_GT(G(table), R(table) + 30);
    // The ace of spades' corner holds a dark "A": plenty of ink in the rank's box.
    Vector2 c = showcase::CardCentre(3, 1);
    int ink = 0;
    for (float y = c.y + 40; y < c.y + 95; y += 2)
        for (float x = c.x - 62; x < c.x - 20; x += 2) {
            uint32_t p = PixelAt(img, {x, y});
            ink += R(p) < 80 && G(p) < 80 && B(p) < 80;
        }
    EXPECT_GT(ink, 40);
}
}  // namespace

TEST(E2eScreenshot, HeadlessRunWritesTheCardTable) {
    fs::path dir = Fresh("headless");
    fs::path shot = dir / "shot.png";
    ShellRun r = RunShell(Game() + " --headless --scene ArtShowcase --frames 30 --screenshot " +
                          shot.string() + " --data-dir " + (dir / "data").string());
    ASSERT_EQ(r.status, 0);
    SpriteImage img;
    ASSERT_TRUE(ReadPng(shot.string(), img));
    ExpectCardTable(img);
    fs::remove_all(dir);
}

TEST(E2eScreenshot, RealWindowUnderXvfb) {
    if (RunShell("command -v xvfb-run").status != 0) GTEST_SKIP() << "xvfb-run is not installed";
    fs::path dir = Fresh("xvfb");
    fs::path shot = dir / "shot.png";
    // The sanitizer suite names libraries to keep loaded until exit (the GL driver): memory they
    // hold would read as leaked once they are unloaded. Only the game gets them, not xvfb-run.
    std::string game = Game();
    if (const char* keep = std::getenv("SOLITAIRE_XVFB_PRELOAD"); keep && *keep)
        game = "env LD_PRELOAD=" + std::string(keep) + " " + game;
    ShellRun r = RunShell("SDL_VIDEODRIVER=x11 xvfb-run -a -s '-screen 0 1280x1024x24' " + game +
                          " --scene ArtShowcase --frames 120 --screenshot " + shot.string() + " --data-dir " +
                          (dir / "data").string());
    ASSERT_EQ(r.status, 0);
    SpriteImage img;
    ASSERT_TRUE(ReadPng(shot.string(), img));
    ExpectCardTable(img);
    fs::remove_all(dir);
}

// A wide window is the landscape table edge to edge: the picture is the whole window and its
// edges are felt, not the black bars of a portrait strip.
TEST(E2eScreenshot, AWideWindowIsTheTableWithoutBars) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(w);
        fs::path dir = Fresh("wide");
        fs::path shot = dir / "shot.png";
        ShellRun r = RunShell(Game() + " --headless --width " + std::to_string(w) + " --height " +
                              std::to_string(h) + " --frames 150 --screenshot " + shot.string() +
                              " --data-dir " + (dir / "data").string());
        ASSERT_EQ(r.status, 0);
        SpriteImage img;
        ASSERT_TRUE(ReadPng(shot.string(), img));
        ASSERT_EQ(img.width, w);
        ASSERT_EQ(img.height, h);
        // Down both side edges, in the middle third (below the status band, above the tabs):
        // the table's green, however dark the vignette.
        for (int x : {2, w - 3})
            for (int y = h / 3; y < 2 * h / 3; y += 17) {
                const uint32_t p = img.At(x, y);
                ASSERT_GT(G(p), R(p)) << x << "," << y;
                ASSERT_GT(G(p), 12) << x << "," << y;
            }
        fs::remove_all(dir);
    }
}

TEST(E2eScreenshot, BenchmarkPrintsFramesPerSecondAndCpuTime) {
    fs::path dir = Fresh("bench");
    for (const char* renderer : {"null", "offscreen"}) {
        ShellRun r = RunShell(Game() + " --headless --frames 200 --benchmark --renderer " + renderer +
                              " --data-dir " + (dir / "data").string());
        SCOPED_TRACE(renderer);
        ASSERT_EQ(r.status, 0);
        EXPECT_NE(r.out.find("benchmark: 200 frames in "), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(" frames per second, "), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(" ms CPU per frame (" + std::string(renderer) + " renderer)"), std::string::npos)
            << r.out;
        // The slowest frames of play follow, each with its number and what it spent its time on.
        const size_t slowest = r.out.find("slowest frames:\nframe ");
        ASSERT_NE(slowest, std::string::npos) << r.out;
        EXPECT_NE(r.out.find("render ", slowest), std::string::npos) << r.out;
    }
    fs::remove_all(dir);
}

TEST(E2eScreenshot, UnwritableScreenshotFailsTheRun) {
    fs::path dir = Fresh("unwritable");
    ShellRun r =
        RunShell(Game() + " --headless --frames 5 --screenshot " +
                 (dir / "no_such_dir" / "shot.png").string() + " --data-dir " + (dir / "data").string());
    EXPECT_NE(r.status, 0);
    fs::remove_all(dir);
}
