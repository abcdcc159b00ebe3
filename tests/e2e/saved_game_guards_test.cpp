// Whole runs of the game in this process around the saved game in progress: a won game quit on
// its win screens is never offered again; a resumed game is the same game played on (its first
// move counts no second game), and the HUD built after its deal shows its moves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/game_main.h"
#include "drivers/autoplay.h"
#include "economy/game_data_manager.h"
#include "engine/solitaire.h"
#include "engine/utils.h"
#include "frame/gui_manager.h"
#include "hud/hud_controller.h"
#include "hud/status_bar.h"
#include "platform/file_util.h"
#include "platform/log.h"
#include "platform/runner.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "table/continue_match_link.h"
#include "table/deal_numbers.h"
#include "table/game_settings.h"
#include "table/stage_manager.h"
#include "table/stats_settings.h"
#include "view/stage_view_helper.h"

namespace fs = std::filesystem;

namespace {

// Calls `watch` at the end of every frame's updates.
class Watcher : public Component {
public:
    static inline std::function<void(World&)> watch;
    void Update() override {
        if (watch) watch(*World::Current());
    }
};

void RunOnce(const fs::path& dir, int frames, const std::string& autoplay,
             std::function<void(World&)> watch) {
    GameSettings::Reset();
    Utils::SetGlobalSeed(7);
    RegisterGameScenes();
    RunOptions options;
    options.headless = true;
    options.frames = frames;
    options.dataDir = dir.string();
    Watcher::watch = std::move(watch);
    const int status = RunGame(options, [&](World& world) {
        StartSolitaire();
        if (!autoplay.empty()) Autoplayer::Install(world, autoplay, true);
        GameObject* go = GameObject::Create("Watcher");
        go->DontDestroyOnLoad();
        go->AddComponent<Watcher>();
    });
    Watcher::watch = nullptr;
    EXPECT_EQ(status, 0);
    GameSettings::Reset();
}

nlohmann::json Prefs(const fs::path& dir) {
    auto text = files::ReadAll(dir / "prefs.json");
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

size_t SavedSteps(const fs::path& dir) {
    const nlohmann::json p = Prefs(dir);
    if (!p.is_object() || !p.contains("ClickCard")) return 0;
    auto log = nlohmann::json::parse(p["ClickCard"].get<std::string>(), nullptr, false);
    return log.is_object() && log["dataCardResumes"].is_array() ? log["dataCardResumes"].size() : 0;
}

std::string SavedTable(const fs::path& dir) {
    const nlohmann::json p = Prefs(dir);
    return p.is_object() && p.contains("DataInMatch") ? p["DataInMatch"].get<std::string>() : "";
}

bool TableAtRest() {
    auto* helper = SolitaireStageViewHelperClass::Instance();
    StageManager* sm = StageManager::Instance();
    return sm && sm->GetSolitaire() && helper && !helper->IsDealing() && helper->IsSettled() &&
           ContinueMatchLink::LoadSuccess() && !ContinueMatchLink::IsLoadingContinueMatchData();
}

class SavedGameGuards : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("solitaire_guards_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        Log::SetEcho(std::getenv("SOLITAIRE_TEST_ECHO") != nullptr);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// The run quit while the win window, then the result window, is up: nothing to resume.
TEST_F(SavedGameGuards, AWonGameQuitOnItsWinScreensIsNotOfferedAgain) {
    for (const char* screen : {"WinWindowsScreen", "ResultWindowScreen"}) {
        SCOPED_TRACE(screen);
        fs::remove_all(dir);
        bool quitOnIt = false;
        RunOnce(dir, 45 * 600, "solution", [&](World& w) {
            if (GUIManager::Instance().FindUI(screen) && !quitOnIt) {
                quitOnIt = true;
                w.quitRequested = true;
            }
        });
        ASSERT_TRUE(quitOnIt) << "the run never showed " << screen;
        EXPECT_EQ(SavedTable(dir), "");
        EXPECT_EQ(SavedSteps(dir), 0u);
        // The next start deals a fresh game.
        bool resumed = false;
        RunOnce(dir, 300, "", [&](World&) { resumed |= ContinueMatchLink::HasDataInMatch(); });
        EXPECT_FALSE(resumed);
    }
}

// A game left after a few moves and played on at the next start: the games played stay one, and
// the HUD, built after the resumed deal, shows the moves the game had.
TEST_F(SavedGameGuards, AResumedGameCountsNoSecondGameAndItsMovesShow) {
    int playedFirst = -1;
    int movesFirst = -1;
    RunOnce(dir, 1500, "solution:6", [&](World&) {
        StageManager* sm = StageManager::Instance();
        if (!sm || !TableAtRest()) return;
        playedFirst = StatsSettings::Instance().gamesPlayed[size_t(sm->GetManagerLogic().GetGameTypeIndex())];
        movesFirst =
            GameDataManager::Instance().mPlayerData ? GameDataManager::Instance().mPlayerData->mMoves : -1;
    });
    ASSERT_EQ(playedFirst, 1);
    ASSERT_GE(movesFirst, 5);
    ASSERT_GT(SavedSteps(dir), 0u);

    std::string shownMoves;
    int played = -1;
    bool sawResume = false;
    RunOnce(dir, 45 * 600, "solution", [&](World& w) {
        StageManager* sm = StageManager::Instance();
        if (!sm || !TableAtRest()) return;
        sawResume |= ContinueMatchLink::HasDataInMatch();
        PlayerData* p = GameDataManager::Instance().mPlayerData.get();
        if (!p) return;
        if (shownMoves.empty() && HUDController::Exists() && p->mMoves == movesFirst)
            shownMoves = HUDController::instance()->statusBars.at(1)->moveText->text();
        if (p->mMoves >= movesFirst + 3) {
            played = StatsSettings::Instance().gamesPlayed[size_t(sm->GetManagerLogic().GetGameTypeIndex())];
            w.quitRequested = true;
        }
    });
    EXPECT_TRUE(sawResume);
    EXPECT_EQ(shownMoves, std::to_string(movesFirst));
    EXPECT_EQ(played, 1);
}

// A game whose only move is the wand's (a face-down ace pulled out from under a card and sent
// home) comes back at the next start as it was left, not dealt anew.
TEST_F(SavedGameGuards, AGameWithAWandMoveResumes) {
    DealNumbers::SetStartDeal(34);  // a face-down ace under a face-up card
    RunOnce(dir, 600, "keys:down,down,right,enter,w", nullptr);
    ASSERT_EQ(SavedSteps(dir), 2u);  // the pull and the move
    const auto steps = nlohmann::json::parse(Prefs(dir)["ClickCard"].get<std::string>())["dataCardResumes"];
    const int card = steps[1].value("id", 0);
    const int home = steps[1].value("bestPlaceId", 0);
    ASSERT_EQ(steps[0].value("id", 0), card);
    ASSERT_LE(home, -101);  // an ace sent to its foundation
    bool resumed = false;
    int parent = 0;
    RunOnce(dir, 600, "", [&](World& w) {
        StageManager* sm = StageManager::Instance();
        if (!sm || !TableAtRest() || !ContinueMatchLink::HasDataInMatch()) return;
        resumed = true;
        parent = sm->GetSolitaire()->GetParentID(card);
        w.quitRequested = true;
    });
    EXPECT_TRUE(resumed);
    EXPECT_EQ(parent, home);
    EXPECT_EQ(SavedSteps(dir), 2u);  // laying the game out again adds no step of its own
    const std::string log = files::ReadAll(dir / "log.txt").value_or("");
    EXPECT_EQ(log.find("does not fit"), std::string::npos) << log;
}

}  // namespace
