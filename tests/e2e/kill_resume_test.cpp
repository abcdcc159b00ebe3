// A run killed at any moment leaves on the disk the last preferences file it wrote, and the next
// start must come back to that game. The moments that matter are those while cards still move:
// the rules engine is already past the move, the cards on the screen are not. Every preferences
// file written while the table was not at rest is taken as the folder a kill would have left, and
// the next start from it must resume the game and undo it back to the deal.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_main.h"
#include "drivers/autoplay.h"
#include "drivers/autoplay_plan.h"
#include "engine/solitaire.h"
#include "engine/utils.h"
#include "platform/file_util.h"
#include "platform/record_writer.h"
#include "platform/runner.h"
#include "platform/world.h"
#include "table/continue_match_link.h"
#include "table/game_settings.h"
#include "table/stage_manager.h"
#include "view/stage_view_helper.h"

namespace fs = std::filesystem;

namespace {

constexpr int kGestures = 40;   // into the deal: moves that uncover cards, draws and a recycle
constexpr size_t kFolders = 8;  // folders a kill could have left, spread over the run

fs::path Fresh(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("solitaire_kill_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string Log(const fs::path& dir) {
    return files::ReadAll(dir / "log.txt").value_or("");
}

// The program on `dir`, taking its saved game back to the deal; the exit code.
int UndoRun(const fs::path& dir) {
    const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                            std::string(SOLITAIRE_BINARY_DIR) +
                            "/solitaire --headless --frames 8000 --seed 7 --autoplay undo --data-dir " +
                            dir.string() + " > /dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Once the autoplayer has paused, taps the stock until the game has left the deal's solution, as
// a player taking over would.
class LeaveTheSolution : public Component {
public:
    static inline int taps = 0;
    void Update() override {
        StageManager* sm = StageManager::Instance();
        GameObject* player = GameObject::Find("Autoplayer");
        Autoplayer* a = player ? player->GetComponent<Autoplayer>() : nullptr;
        auto* helper = SolitaireStageViewHelperClass::Instance();
        if (!sm || !sm->GetSolitaire() || !a || !a->finished() || !helper || !helper->IsSettled()) return;
        const auto plan =
            BuildAutoplayPlan(sm->GetSolitaire()->GetSolution(), GameSettings::Instance().isOneCardSet);
        const size_t at = size_t(a->stepsPlayed() + taps);
        if (taps > 0 && (at > plan.size() || plan[at - 1].kind != AutoplayStep::Kind::TapStock)) return;
        // A tap on an empty stock turns the waste over.
        if (sm->GetSolitaire()->IsDeckEmpty()) {
            sm->OnTurnDeck();
        } else {
            sm->OnClickDeck();
        }
        ++taps;
    }
};

int RunInProcess(const fs::path& dir, int frames, const std::string& autoplay, bool leave) {
    GameSettings::Reset();
    Utils::SetGlobalSeed(7);
    RegisterGameScenes();
    RunOptions options;
    options.headless = true;
    options.frames = frames;
    options.dataDir = dir.string();
    const int status = RunGame(options, [&](World& world) {
        StartSolitaire();
        Autoplayer::Install(world, autoplay, true);
        if (!leave) return;
        GameObject* watcher = GameObject::Create("Watcher");
        watcher->DontDestroyOnLoad();
        watcher->AddComponent<LeaveTheSolution>();
    });
    GameSettings::Reset();
    return status;
}

}  // namespace

TEST(KillResume, EveryPreferencesFileWrittenWhileCardsMoveResumes) {
    const fs::path dir = Fresh("run");
    const fs::path kept = Fresh("kept");
    std::vector<fs::path> folders;
    // Each preferences file handed to the record writer in a frame where the table is not at
    // rest: once the writer has put it on the disk, the folder as it stands, with the new file in
    // it, is what a kill right after would leave. Looked at on the frame thread at the end of each
    // frame, after the frame's hand-overs.
    std::string lastPrefs;
    auto capture = [&] {
        auto* helper = SolitaireStageViewHelperClass::Instance();
        const bool moving = helper && !helper->IsDealing() && !helper->IsSettled();
        if (!moving || !ContinueMatchLink::LoadSuccess()) return;
        records::Drain();
        const std::string prefs = files::ReadAll(dir / "prefs.json").value_or("");
        if (prefs == lastPrefs) return;
        lastPrefs = prefs;
        const fs::path copy = kept / std::to_string(folders.size());
        fs::copy(dir, copy, fs::copy_options::recursive);
        for (const auto& e : fs::directory_iterator(copy))
            if (e.path().extension() == ".tmp") fs::remove(e.path());
        folders.push_back(copy);
    };
    {
        GameSettings::Reset();
        Utils::SetGlobalSeed(7);
        RegisterGameScenes();
        RunOptions options;
        options.headless = true;
        options.frames = 4000;
        options.dataDir = dir.string();
        ASSERT_EQ(RunGame(options,
                          [&](World& world) {
                              StartSolitaire();
                              world.AddHook(FramePhase::EndOfFrame, capture);
                              Autoplayer::Install(world, "solution:" + std::to_string(kGestures), true);
                          }),
                  0);
        GameSettings::Reset();
    }
    ASSERT_NE(Log(dir).find("autoplay: paused after " + std::to_string(kGestures)), std::string::npos)
        << Log(dir);
    ASSERT_GE(folders.size(), kFolders);
    for (size_t i = 0; i < kFolders; ++i) {
        const fs::path& folder = folders[i * folders.size() / kFolders];
        SCOPED_TRACE(folder.string());
        const size_t before = Log(folder).size();
        ASSERT_EQ(UndoRun(folder), 0);
        const std::string log = Log(folder).substr(before);
        EXPECT_EQ(log.find("does not fit"), std::string::npos) << log;
        EXPECT_EQ(log.find("Cards not equal"), std::string::npos) << log;
        EXPECT_NE(log.find("autoplay: resumed: "), std::string::npos) << log;
        EXPECT_NE(log.find("autoplay: back at the deal after "), std::string::npos) << log;
        EXPECT_EQ(log.find(": engine and view differ"), std::string::npos) << log;
    }
    fs::remove_all(dir);
    fs::remove_all(kept);
}

// The autoplayer on a resumed game goes on from where the saved steps left the deal's solution
// and wins it, rather than replaying the solution from the deal on a table that is past it.
TEST(KillResume, TheAutoplayerPlaysAResumedGameOnFromWhereItWasLeft) {
    const fs::path dir = Fresh("onward");
    const std::string game = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                             std::string(SOLITAIRE_BINARY_DIR) +
                             "/solitaire --headless --seed 7 --data-dir " + dir.string();
    ASSERT_EQ(std::system((game + " --frames 3000 --autoplay solution:" + std::to_string(kGestures) +
                           " > /dev/null 2>&1")
                              .c_str()),
              0);
    const size_t before = Log(dir).size();
    ASSERT_EQ(std::system((game + " --frames 20000 --autoplay solution > /dev/null 2>&1").c_str()), 0);
    const std::string log = Log(dir).substr(before);
    EXPECT_EQ(log.find("does not fit"), std::string::npos) << log;
    EXPECT_NE(log.find("autoplay: resumed after " + std::to_string(kGestures) + " gestures"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("refused"), std::string::npos) << log;
    EXPECT_NE(log.find("autoplay: won after"), std::string::npos) << log;
    fs::remove_all(dir);
}

// A resumed game whose steps left the solution (a player went on by hand) cannot be played on by
// the solution: the autoplayer deals it again and wins it from the deal.
TEST(KillResume, TheAutoplayerDealsAgainAResumedGameThatLeftTheSolution) {
    const fs::path dir = Fresh("off");
    LeaveTheSolution::taps = 0;
    ASSERT_EQ(RunInProcess(dir, 6000, "solution:" + std::to_string(kGestures), true), 0);
    ASSERT_GT(LeaveTheSolution::taps, 0);
    const size_t before = Log(dir).size();
    const std::string game = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                             std::string(SOLITAIRE_BINARY_DIR) +
                             "/solitaire --headless --seed 7 --data-dir " + dir.string();
    ASSERT_EQ(std::system((game + " --frames 20000 --autoplay solution > /dev/null 2>&1").c_str()), 0);
    const std::string log = Log(dir).substr(before);
    EXPECT_EQ(log.find("does not fit"), std::string::npos) << log;
    EXPECT_NE(log.find("autoplay: the resumed game left the solution; restarting the deal"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("refused"), std::string::npos) << log;
    EXPECT_NE(log.find("autoplay: won after"), std::string::npos) << log;
    fs::remove_all(dir);
}
