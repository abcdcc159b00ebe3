// The game in progress across real restarts of the program: a run plays part of a deal through
// the pointer and is ended (its frames run out, SIGTERM, its window closed); the next run in the
// same data folder shows the same table with the same counters, and undoing it step by step, the
// rules engine and the view agree at every step until the deal is back. Untouched and won games
// are not offered; a restarted deal is dealt again; a cut saved game never breaks the start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_main.h"
#include "drivers/autoplay.h"
#include "drivers/table_report.h"
#include "engine/solitaire.h"
#include "engine/utils.h"
#include "platform/file_util.h"
#include "platform/render/renderer.h"
#include "platform/runner.h"
#include "platform/world.h"
#include "table/continue_match_link.h"
#include "table/game_settings.h"
#include "table/stage_manager.h"
#include "view/stage_view_helper.h"

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

constexpr int kGestures = 64;  // moves, draws, and the solution's first recycle (checked below)

std::string Game() {
    return std::string(SOLITAIRE_BINARY_DIR) + "/solitaire";
}

fs::path Fresh(const std::string& name) {
    fs::path dir =
        fs::temp_directory_path() / ("solitaire_resume_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The program started with `args`, its output thrown away.
pid_t Spawn(const std::vector<std::string>& args) {
    pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // The descriptors, not the stdio streams: after fork only plain system calls are safe.
        const int devNull = ::open("/dev/null", O_WRONLY);
        if (devNull < 0 || ::dup2(devNull, STDOUT_FILENO) < 0 || ::dup2(devNull, STDERR_FILENO) < 0)
            ::_exit(126);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

// The exit code, or -1 for a run that did not exit by itself (a crash).
int Wait(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> Headless(const fs::path& dir, int frames, const std::string& autoplay = "",
                                  int seed = 7) {
    std::vector<std::string> args = {Game(),   "--headless",         "--frames",   std::to_string(frames),
                                     "--seed", std::to_string(seed), "--data-dir", dir.string()};
    if (!autoplay.empty()) args.insert(args.end(), {"--autoplay", autoplay});
    return args;
}

int RunGameOnce(const std::vector<std::string>& args) {
    return Wait(Spawn(args));
}

std::string Log(const fs::path& dir) {
    return files::ReadAll(dir / "log.txt").value_or("");
}

// The text after `prefix` up to the end of its line, from the last line that has it.
std::string LineAfter(const std::string& log, const std::string& prefix) {
    size_t at = log.rfind(prefix);
    if (at == std::string::npos) return "";
    at += prefix.size();
    return log.substr(at, log.find('\n', at) - at);
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

ordered_json Prefs(const fs::path& dir) {
    auto text = files::ReadAll(dir / "prefs.json");
    return text ? ordered_json::parse(*text, nullptr, false) : ordered_json();
}

std::string PrefString(const fs::path& dir, const std::string& key) {
    ordered_json p = Prefs(dir);
    return p.is_object() && p.contains(key) && p[key].is_string() ? p[key].get<std::string>() : "";
}

size_t SavedSteps(const fs::path& dir) {
    ordered_json log = ordered_json::parse(PrefString(dir, "ClickCard"), nullptr, false);
    return log.is_object() && log["dataCardResumes"].is_array() ? log["dataCardResumes"].size() : 0;
}

struct Counters {
    int moves = -1, score = -1, time = -1, arrivals = -1;
    std::string table;
};

// "moves M, score S, time T, first arrivals F, table D" as the autoplay lines write it.
Counters Parse(const std::string& line) {
    static const std::regex re(
        R"(moves (-?\d+), score (-?\d+), time (-?\d+), first arrivals (\d+), table (\w+))");
    std::smatch m;
    Counters c;
    if (!std::regex_search(line, m, re)) return c;
    c = {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), m[5]};
    return c;
}

float StoredTimer(const fs::path& dir) {
    auto text = files::ReadAll(dir / "PlayerData.dat");
    ordered_json j = text ? ordered_json::parse(*text, nullptr, false) : ordered_json();
    return j.is_object() ? j.value("mTimer", -1.f) : -1.f;
}

// Waits (bounded) until the run has written `line` to its log.
bool WaitForLine(const fs::path& dir, const std::string& line, pid_t pid) {
    for (int i = 0; i < 6000; ++i) {
        if (Log(dir).find(line) != std::string::npos) return true;
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) return false;  // it ended first
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// The next start in `dir` undoes the resumed game to its deal. Checks that it resumed with
// `expected` (time at least `storedTime`), that engine and view agreed at every step, that it
// took `undos` undos, and returns the digest of the deal it ended at.
std::string ExpectResumedAndUndoneToTheDeal(const fs::path& dir, const Counters& expected, float storedTime,
                                            int undos) {
    const size_t before = Log(dir).size();
    EXPECT_EQ(RunGameOnce(Headless(dir, 8000, "undo")), 0);
    const std::string log = Log(dir).substr(before);
    EXPECT_EQ(log.find("does not fit"), std::string::npos) << log;
    const std::string resumed = LineAfter(log, "autoplay: resumed: ");
    const Counters got = Parse(resumed);
    EXPECT_EQ(got.moves, expected.moves) << resumed;
    EXPECT_EQ(got.score, expected.score) << resumed;
    EXPECT_EQ(got.arrivals, expected.arrivals) << resumed;
    EXPECT_EQ(got.table, expected.table) << resumed;
    // The clock goes on from where the game was left (the restore itself takes a second or two).
    EXPECT_GE(got.time, int(storedTime)) << resumed;
    EXPECT_LE(got.time, int(storedTime) + 5) << resumed;
    EXPECT_NE(resumed.find("engine and view agree"), std::string::npos) << resumed;
    EXPECT_EQ(Count(log, ": engine and view agree"), undos) << log;  // one line after each undo
    EXPECT_EQ(Count(log, ": engine and view differ"), 0) << log;
    const std::string back = LineAfter(log, "autoplay: back at the deal after ");
    EXPECT_EQ(back.substr(0, back.find(' ')), std::to_string(undos)) << back;
    return LineAfter(log, " undos: dealt ");
}

// Presses "restart" once the autoplayer has played its gestures, then notes the table the restart
// dealt once it is at rest.
class RestartWhenPaused : public Component {
public:
    static inline bool pressed = false;
    static inline std::string dealtAgain;
    static inline std::string pairAtRestart;
    void Update() override {
        StageManager* sm = StageManager::Instance();
        if (!sm || !sm->GetSolitaire() || !dealtAgain.empty()) return;
        if (!pressed) {
            GameObject* player = GameObject::Find("Autoplayer");
            Autoplayer* a = player ? player->GetComponent<Autoplayer>() : nullptr;
            if (!a || !a->finished()) return;
            pairAtRestart = GameSettings::Instance().calendarData[0];
            sm->OnRestartPressed();
            pressed = true;
            return;
        }
        auto* helper = SolitaireStageViewHelperClass::Instance();
        still = helper && !helper->IsDealing() && helper->IsSettled() ? still + 1 : 0;
        if (still < 3) return;
        dealtAgain = TableReport::Digest(*sm->GetSolitaire());
        if (GameSettings::Instance().calendarData[0] != pairAtRestart) dealtAgain += " (another deal pair)";
    }
    int still = 0;
};

// Notes, frame by frame, whether the resume cover is in the scene.
class CoverWatcher : public Component {
public:
    static inline int framesWithCover = 0;
    static inline bool coverAtEnd = false;
    static inline int framesLiveAndCovered = 0;
    void Update() override {
        const bool covered = GameObject::Find("LoadingScene") != nullptr;
        framesWithCover += covered ? 1 : 0;
        // Nothing is covered once the table is live.
        if (covered && ContinueMatchLink::LoadSuccess() && !ContinueMatchLink::IsLoadingContinueMatchData())
            ++framesLiveAndCovered;
        coverAtEnd = covered;
    }
};

// One in-process start in `dir` with a component of the test's own watching it.
template <typename Watcher>
int StartInProcess(const fs::path& dir, int frames) {
    GameSettings::Reset();
    Utils::SetGlobalSeed(7);
    RegisterGameScenes();
    RunOptions options;
    options.headless = true;
    options.frames = frames;
    options.dataDir = dir.string();
    const int status = RunGame(options, [](World&) {
        StartSolitaire();
        GameObject* watcher = GameObject::Create("Watcher");
        watcher->DontDestroyOnLoad();
        watcher->AddComponent<Watcher>();
    });
    GameSettings::Reset();
    return status;
}

}  // namespace

// Played to the same point by the solution's first gestures, then ended three ways. The table at
// rest when each run ends is the one the next run shows.
TEST(Resume, EveryWayOfQuittingBringsBackTheSameGameWithItsUndoHistory) {
    struct Case {
        const char* name;
        int gestures;
    };
    const bool hasXvfb = std::system("command -v xvfb-run > /dev/null 2>&1") == 0 &&
                         fs::exists(fs::path(SOLITAIRE_BINARY_DIR) / "tests" / "close_window");
    std::vector<Case> cases = {{"frames run out", kGestures}, {"SIGTERM", kGestures}};
    // A window keeps a pace a person can follow, so fewer gestures there (no recycle among them).
    if (hasXvfb) cases.push_back({"window closed", 20});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = Fresh("quit");
        const std::string mode = "solution:" + std::to_string(c.gestures);
        const std::string paused = "autoplay: paused after " + std::to_string(c.gestures) + " gestures: ";
        const std::string name = c.name;
        if (name == "frames run out") {
            auto args = Headless(dir, 3000, mode);
            args.insert(args.end(), {"--screenshot", (dir / "before.png").string()});
            ASSERT_EQ(RunGameOnce(args), 0);
        } else if (name == "SIGTERM") {
            pid_t pid = Spawn(Headless(dir, 10000000, mode));
            ASSERT_TRUE(WaitForLine(dir, paused, pid)) << Log(dir);
            ::kill(pid, SIGTERM);
            ASSERT_EQ(Wait(pid), 0);
        } else {
            // The sanitizer suite's libraries to keep loaded until exit, as for the window smoke test.
            std::string game = Game();
            if (const char* keep = std::getenv("SOLITAIRE_XVFB_PRELOAD"); keep && *keep)
                game = "env LD_PRELOAD=" + std::string(keep) + " " + game;
            const std::string script = "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy " + game +
                                       " --frames 10000000 --autoplay " + mode + " --seed 7 --data-dir " +
                                       dir.string() + " >/dev/null 2>&1 & pid=$!; i=0; until grep -q '" +
                                       paused + "' " + (dir / "log.txt").string() +
                                       " 2>/dev/null || [ $i -ge 3000 ]; do sleep 0.05; i=$((i+1)); done; " +
                                       std::string(SOLITAIRE_BINARY_DIR) +
                                       "/tests/close_window Solitaire; wait $pid";
            const std::string cmd =
                "xvfb-run -a -s '-screen 0 1280x1024x24' sh -c \"" + script + "\" > /dev/null 2>&1";
            ASSERT_EQ(std::system(cmd.c_str()), 0) << Log(dir);
        }
        const std::string log = Log(dir);
        ASSERT_NE(log.find(paused), std::string::npos) << log;
        const Counters left = Parse(LineAfter(log, paused));
        ASSERT_EQ(left.moves, c.gestures);
        if (c.gestures == kGestures) {
            ASSERT_GT(left.arrivals, 0);
        }
        ASSERT_EQ(SavedSteps(dir), size_t(c.gestures));
        if (c.gestures == kGestures) {
            // The game left holds all three kinds of step (this depends on the deal library).
            ordered_json steps = ordered_json::parse(PrefString(dir, "ClickCard"))["dataCardResumes"];
            int draws = 0, recycles = 0, moves = 0;
            for (const auto& step : steps) {
                const int id = step["id"], place = step["bestPlaceId"];
                draws += id == -99 && place == -99;
                recycles += id == 0 && place == 0;
                moves += id > 0;
            }
            ASSERT_GT(draws, 0);
            ASSERT_GT(recycles, 0);
            ASSERT_GT(moves, 0);
        }
        const std::string dealt = LineAfter(log, "autoplay: dealt ");

        if (name == "frames run out") {
            // The same table on the screen: the picture of the restored table, pixel for pixel.
            // No gesture: the autoplayer only closes the guide of the first starts, as the first run's did.
            auto args = Headless(dir, 300, "solution:0");
            args.insert(args.end(), {"--screenshot", (dir / "after.png").string()});
            ASSERT_EQ(RunGameOnce(args), 0);
            SpriteImage before, after;
            ASSERT_TRUE(ReadPng((dir / "before.png").string(), before));
            ASSERT_TRUE(ReadPng((dir / "after.png").string(), after));
            ASSERT_EQ(before.width, after.width);
            ASSERT_EQ(before.height, after.height);
            // Below the status band, whose next-login countdown runs on the device clock.
            const size_t band = size_t(before.height) * 170 / 1920 + 1;
            // Nor the verdict's mark at the hint button's upper left: it shows whatever the solver's
            // thread had answered by the last frame, which a headless run does not wait for.
            const size_t w = size_t(before.width), h = size_t(before.height);
            const auto inMark = [&](size_t i) {
                const size_t x = i % w, y = i / w;
                return x < w * 100 / 1080 && y >= h * 1600 / 1920 && y < h * 1710 / 1920;
            };
            int differ = 0;
            for (size_t i = band * w; i < before.pixels.size(); ++i)
                differ += !inMark(i) && (before.pixels[i] & 0xFFFFFF) != (after.pixels[i] & 0xFFFFFF);
            EXPECT_EQ(differ, 0);
        }
        EXPECT_EQ(ExpectResumedAndUndoneToTheDeal(dir, left, StoredTimer(dir), c.gestures), dealt);
        fs::remove_all(dir);
    }
}

// A run ended while a card is still flying (and the card it uncovered not yet turned) keeps that
// move: it was counted and paid already, so the saved game must hold it too.
TEST(Resume, ARunEndedMidMoveKeepsTheMoveItWasMaking) {
    const fs::path dir = Fresh("midmove");
    std::vector<int> ends;
    for (int frames = 500; frames <= 530; frames += 3) ends.push_back(frames);
    for (int frames : ends) {
        SCOPED_TRACE(frames);
        fs::remove_all(dir);
        ASSERT_EQ(RunGameOnce(Headless(dir, frames, "solution")), 0);
        const std::string dealt = LineAfter(Log(dir), "autoplay: dealt ");
        auto text = files::ReadAll(dir / "PlayerData.dat");
        ASSERT_TRUE(text);
        ordered_json record = ordered_json::parse(*text);
        const int moves = record.value("mMoves", -1);
        EXPECT_EQ(SavedSteps(dir), size_t(moves));
        Counters expected;
        const size_t before = Log(dir).size();
        ASSERT_EQ(RunGameOnce(Headless(dir, 8000, "undo")), 0);
        const std::string log = Log(dir).substr(before);
        EXPECT_EQ(log.find("does not fit"), std::string::npos);
        EXPECT_EQ(Parse(LineAfter(log, "autoplay: resumed: ")).moves, moves);
        EXPECT_EQ(Count(log, ": engine and view differ"), 0);
        EXPECT_EQ(LineAfter(log, " undos: dealt "), dealt);
    }
    fs::remove_all(dir);
}

// Nothing to come back to: a deal nobody touched, and a won game (the autoplayer goes on through
// the win windows to the next deal, which nobody touches). The next start deals with fresh counters.
TEST(Resume, UntouchedAndWonGamesAreNotOffered) {
    struct Case {
        const char* name;
        int frames;
        const char* autoplay;
    };
    const Case cases[] = {{"untouched", 300, ""}, {"won", 20000, "solution"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = Fresh("none");
        ASSERT_EQ(RunGameOnce(Headless(dir, c.frames, c.autoplay)), 0);
        EXPECT_EQ(PrefString(dir, "DataInMatch"), "");
        EXPECT_EQ(SavedSteps(dir), 0u);
        if (std::string(c.name) == "won") {
            ASSERT_NE(Log(dir).find("autoplay: won"), std::string::npos);
        }
        const size_t before = Log(dir).size();
        ASSERT_EQ(RunGameOnce(Headless(dir, 400, "undo")), 0);
        const std::string log = Log(dir).substr(before);
        EXPECT_EQ(log.find("does not fit"), std::string::npos) << log;
        const Counters fresh = Parse(LineAfter(log, "autoplay: resumed: "));
        EXPECT_EQ(fresh.moves, 0);
        EXPECT_EQ(fresh.score, 0);
        EXPECT_EQ(fresh.time, 0);
        EXPECT_EQ(fresh.arrivals, 0);
        EXPECT_NE(log.find("autoplay: back at the deal after 0 undos"), std::string::npos) << log;
        fs::remove_all(dir);
    }
}

// The stored strings cut at twenty points each: the start never breaks. It resumes the game, or it
// keeps the strings aside with its log line and deals anew with fresh counters.
TEST(Resume, ASavedGameCutAnywhereNeverBreaksTheStart) {
    const fs::path saved = Fresh("cut_saved");
    ASSERT_EQ(RunGameOnce(Headless(saved, 3000, "solution:" + std::to_string(kGestures))), 0);
    const ordered_json prefs = Prefs(saved);
    ASSERT_TRUE(prefs.is_object());
    const fs::path dir = Fresh("cut");
    for (const char* key : {"DataInMatch", "ClickCard"}) {
        const std::string whole = prefs[key].get<std::string>();
        ASSERT_FALSE(whole.empty());
        for (int i = 0; i < 20; ++i) {
            const size_t at = whole.size() * size_t(i) / 20;
            SCOPED_TRACE(std::string(key) + " cut at " + std::to_string(at));
            fs::remove_all(dir);
            fs::copy(saved, dir);
            ordered_json cut = prefs;
            cut[key] = whole.substr(0, at);
            ASSERT_TRUE(files::WriteAtomic(dir / "prefs.json", cut.dump()));
            const size_t before = Log(dir).size();
            ASSERT_EQ(RunGameOnce(Headless(dir, 400, "undo")), 0);
            const std::string log = Log(dir).substr(before);
            const Counters start = Parse(LineAfter(log, "autoplay: resumed: "));
            const bool keptAside = log.find(
                                       "saved game does not fit, kept aside as DataInMatch.corrupt and "
                                       "ClickCard.corrupt; dealing a new one") != std::string::npos;
            const bool noSnapshot = std::string(key) == "DataInMatch" && at == 0;  // no saved game at all
            if (keptAside) {
                EXPECT_EQ(start.moves, 0);
                EXPECT_EQ(PrefString(dir, std::string(key) + ".corrupt"), whole.substr(0, at));
            } else if (noSnapshot) {
                EXPECT_EQ(start.moves, 0);
            } else {
                EXPECT_EQ(start.moves, kGestures) << log;
            }
            EXPECT_EQ(Count(log, ": engine and view differ"), 0);
        }
    }
    fs::remove_all(dir);
    fs::remove_all(saved);
}

// "Restart" deals the same cards again and drops the saved game; the restarted deal, untouched,
// is not offered at the next start.
TEST(Resume, ARestartDealsTheSameDealAgainAndDropsTheSavedGame) {
    const fs::path dir = Fresh("restart");
    GameSettings::Reset();
    Utils::SetGlobalSeed(7);
    RegisterGameScenes();
    RestartWhenPaused::pressed = false;
    RestartWhenPaused::dealtAgain.clear();
    RunOptions options;
    options.headless = true;
    options.frames = 3000;
    options.dataDir = dir.string();
    const int status = RunGame(options, [](World& world) {
        StartSolitaire();
        Autoplayer::Install(world, "solution:20", true);
        GameObject* presser = GameObject::Create("RestartPresser");
        presser->DontDestroyOnLoad();
        presser->AddComponent<RestartWhenPaused>();
    });
    GameSettings::Reset();
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(RestartWhenPaused::pressed);
    const std::string dealt = LineAfter(Log(dir), "autoplay: dealt ");
    ASSERT_FALSE(dealt.empty());
    EXPECT_EQ(RestartWhenPaused::dealtAgain, dealt);
    EXPECT_EQ(PrefString(dir, "DataInMatch"), "");
    EXPECT_EQ(SavedSteps(dir), 0u);

    const size_t before = Log(dir).size();
    ASSERT_EQ(RunGameOnce(Headless(dir, 400, "undo")), 0);
    const std::string log = Log(dir).substr(before);
    EXPECT_EQ(log.find("does not fit"), std::string::npos) << log;
    EXPECT_EQ(Parse(LineAfter(log, "autoplay: resumed: ")).moves, 0) << log;
    EXPECT_NE(log.find("autoplay: back at the deal after 0 undos"), std::string::npos) << log;
    fs::remove_all(dir);
}

// The cover stands over the table while a saved game is laid out again and goes once the game is
// live; a start with nothing saved has none.
TEST(Resume, TheCoverStandsWhileASavedGameIsLaidOut) {
    const fs::path dir = Fresh("cover");
    for (bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "a saved game" : "nothing saved");
        fs::remove_all(dir);
        if (saved) {
            ASSERT_EQ(RunGameOnce(Headless(dir, 2000, "solution:20")), 0);
        }
        CoverWatcher::framesWithCover = CoverWatcher::framesLiveAndCovered = 0;
        CoverWatcher::coverAtEnd = false;
        ASSERT_EQ(StartInProcess<CoverWatcher>(dir, 300), 0);
        EXPECT_EQ(CoverWatcher::framesWithCover > 0, saved);
        EXPECT_FALSE(CoverWatcher::coverAtEnd);
        EXPECT_LE(CoverWatcher::framesLiveAndCovered, 1);  // it goes on the frame the game is live
    }
    fs::remove_all(dir);
}

// Undos made after a resume, before any card is tapped, are kept like any other step: a run cut
// in the middle of undoing comes back where it was cut, and undoes the rest to the deal.
TEST(Resume, UndosAfterAResumeAreKeptToo) {
    const fs::path dir = Fresh("undo_after_resume");
    ASSERT_EQ(RunGameOnce(Headless(dir, 3000, "solution:" + std::to_string(kGestures))), 0);
    const std::string dealt = LineAfter(Log(dir), "autoplay: dealt ");
    ASSERT_EQ(RunGameOnce(Headless(dir, 250, "undo")), 0);  // cut while undoing
    auto text = files::ReadAll(dir / "PlayerData.dat");
    ASSERT_TRUE(text);
    const int moves = ordered_json::parse(*text).value("mMoves", -1);
    const int undone = moves - kGestures;  // an undo counts as a move
    ASSERT_GT(undone, 0);
    ASSERT_LT(undone, kGestures);
    EXPECT_EQ(SavedSteps(dir), size_t(kGestures - undone));

    const size_t before = Log(dir).size();
    ASSERT_EQ(RunGameOnce(Headless(dir, 8000, "undo")), 0);
    const std::string log = Log(dir).substr(before);
    EXPECT_EQ(log.find("does not fit"), std::string::npos) << log;
    EXPECT_EQ(Parse(LineAfter(log, "autoplay: resumed: ")).moves, moves);
    EXPECT_EQ(Count(log, ": engine and view differ"), 0);
    EXPECT_NE(log.find("autoplay: back at the deal after " + std::to_string(kGestures - undone) +
                       " undos: dealt " + dealt),
              std::string::npos)
        << log;
    fs::remove_all(dir);
}
