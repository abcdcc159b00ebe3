// A start that owes the player two windows at once, in a real window under Xvfb: the offline gift
// (ten minutes away) and the verdict's "NO WIN FROM HERE" about the resumed game. The first run,
// headless in this process, leaves a game in progress at a lost position; the two window runs then
// start from it. The gift shows first while the verdict's question waits; once the gift is taken
// (its coins paid) the question follows. SOLITAIRE_SHOTS_DIR keeps the two pictures.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/game_main.h"
#include "engine/solitaire.h"
#include "engine/utils.h"
#include "frame/gui_manager.h"
#include "platform/input_queue.h"
#include "platform/runner.h"
#include "platform/testing/test_world.h"
#include "platform/ui/screen.h"
#include "platform/world.h"
#include "table/game_settings.h"
#include "table/stage_manager.h"
#include "view/card_item.h"
#include "view/stage_view_helper.h"

namespace fs = std::filesystem;

namespace {

// The verdict tests' draw-one deal: the Five of Clubs on the Six of Hearts (on the Seven of Clubs)
// leaves no way to win.
constexpr const char* kTrapDeal =
    "52:13:3:0*40:1:3:0*44:5:3:0*45:6:3:0*6:6:0:0*33:7:2:0*24:11:1:0*12:12:0:0*27:1:2:0*28:2:2:0*"
    "25:12:1:0*50:11:3:0*35:9:2:0*4:4:0:0*41:2:3:0*46:7:3:0*14:1:1:0*26:13:1:0*43:4:3:0*51:12:3:0*"
    "2:2:0:0*17:4:1:0*34:8:2:0*47:8:3:0*37:11:2:0*42:3:3:0*1:1:0:0*15:2:1:0*19:6:1:0*31:5:2:0*20:7:1:0*"
    "21:8:1:0*22:9:1:0*30:4:2:0*10:10:0:0*9:9:0:0*29:3:2:0*18:5:1:0*49:10:3:0*48:9:3:0*7:7:0:0*5:5:0:0*"
    "39:13:2:0*11:11:0:0*38:12:2:0*13:13:0:0*3:3:0:0*8:8:0:0*32:6:2:0*23:10:1:0*16:3:1:0*36:10:2:0";

// Deals the trap once the table is up, then plays the stock, the Six of Hearts, the stock and the
// Five of Clubs with the pointer, and ends the run.
class TrapPlayer : public Component {
public:
    void Update() override {
        StageManager* sm = StageManager::Instance();
        auto* helper = SolitaireStageViewHelperClass::Instance();
        if (!sm || !sm->GetSolitaire() || !helper || helper->IsDealing() || !helper->IsSettled()) return;
        if (++restFrames < 20) return;
        restFrames = 0;
        GUIManager::Instance().CloseAllUI();  // the first start's guide and gifts
        if (step == 0) {
            GameSettings::Instance().calendarData = {kTrapDeal, "3:-1:-1"};
            dealt = sm->GetSolitaire();
            sm->OnNewGame();
            ++step;
            return;
        }
        if (sm->GetSolitaire() == dealt) return;
        const int stock = sm->GetSolitaire()->GetStackHolderId().DECK_STACK_HOLDER();
        const int taps[] = {stock, 19, stock, 31};
        if (step <= 4) {
            tap(helper->FindCard(taps[step - 1]));
            ++step;
            return;
        }
        World::Current()->quitRequested = true;
    }

private:
    static void tap(CardItem* card) {
        if (!card) return;
        InputEvent e;
        e.position = Screen::WorldToScreen(TestWorld::WorldCenter(card->gameObject()));
        e.type = InputEvent::Type::PointerDown;
        World::Current()->Service<InputQueue>().Push(e);
        e.type = InputEvent::Type::PointerUp;
        World::Current()->Service<InputQueue>().Push(e);
    }
    int step = 0;
    int restFrames = 0;
    const Solitaire* dealt = nullptr;
};

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int RunShell(const std::string& cmd) {
    const int st = std::system((cmd + " >/dev/null 2>&1").c_str());
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

int64_t Coins(const fs::path& data) {
    auto j = nlohmann::json::parse(ReadAll(data / "PlayerData.dat"), nullptr, false);
    return j.is_discarded() ? -1 : j.value("mGold", int64_t(-1));
}

TEST(WindowsUnderXvfb, TheOfflineGiftAndTheVerdictsQuestionComeOneAfterTheOther) {
    if (RunShell("command -v xvfb-run") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const fs::path dir = fs::temp_directory_path() / ("solitaire_e2e_windows_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path seed = dir / "seed";

    // The game in progress at the lost position.
    GameSettings::Reset();
    Utils::SetGlobalSeed(3);
    RegisterGameScenes();
    RunOptions options;
    options.headless = true;
    options.frames = 45 * 60;
    options.dataDir = seed.string();
    ASSERT_EQ(RunGame(options,
                      [](World&) {
                          StartSolitaire();
                          GameObject* go = GameObject::Create("TrapPlayer");
                          go->DontDestroyOnLoad();
                          go->AddComponent<TrapPlayer>();
                      }),
              0);
    GameSettings::Reset();
    {
        const auto prefs = nlohmann::json::parse(ReadAll(seed / "prefs.json"));
        const auto steps = nlohmann::json::parse(prefs.value("ClickCard", std::string("{}")));
        ASSERT_EQ(steps.value("dataCardResumes", nlohmann::json::array()).size(), 4u) << prefs.dump();
    }
    // Ten minutes away, past the first entries' guide, today's gift screen seen.
    {
        auto record = nlohmann::ordered_json::parse(ReadAll(seed / "PlayerData.dat"));
        const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
        record["mOffLineTime"] = now - 10 * 60 * 1000;
        record["mShowGuideCount"] = 3;
        record["mShowOnlieScreen"] = true;
        std::ofstream(seed / "PlayerData.dat") << record.dump();
    }
    const int64_t coins = Coins(seed);
    ASSERT_GE(coins, 0);

    const std::string game = std::string(SOLITAIRE_BINARY_DIR) + "/solitaire";
    auto windowRun = [&](const std::string& name, int frames, const std::string& autoplay) {
        const fs::path data = dir / name;
        fs::copy(seed, data, fs::copy_options::recursive);
        const std::string cmd =
            "SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x1024x24' " + game +
            " --frames " + std::to_string(frames) + " --screenshot " + (dir / (name + ".png")).string() +
            " --data-dir " + data.string() + (autoplay.empty() ? "" : " --autoplay " + autoplay);
        EXPECT_EQ(RunShell(cmd), 0) << cmd;
        return data;
    };

    // Left alone: the gift shows, the question waits behind it.
    const fs::path first = windowRun("gift", 420, "");
    const std::string log1 = ReadAll(first / "log.txt");
    EXPECT_NE(log1.find("verdict: no win from here"), std::string::npos) << log1;
    EXPECT_NE(log1.find("ShowTopUI waits: DialogWindowScreen"), std::string::npos) << log1;
    EXPECT_EQ(Coins(first), coins);  // not taken

    // The gift taken with its button: the coins are paid and the question comes next.
    const fs::path second = windowRun("verdict", 600, "rewards");
    const std::string log2 = ReadAll(second / "log.txt");
    EXPECT_NE(log2.find("ShowTopUI waits: DialogWindowScreen"), std::string::npos) << log2;
    EXPECT_EQ(Coins(second), coins + 50);
    // The question stayed up: it is on the top layer in the last frame (the picture shows it).
    EXPECT_EQ(log2.find("ShowTopUI dropped"), std::string::npos) << log2;

    if (const char* keep = std::getenv("SOLITAIRE_SHOTS_DIR"); keep && *keep) {
        fs::copy_file(dir / "gift.png", fs::path(keep) / "windows_offline_gift_first.png",
                      fs::copy_options::overwrite_existing);
        fs::copy_file(dir / "verdict.png", fs::path(keep) / "windows_verdict_after_gift.png",
                      fs::copy_options::overwrite_existing);
    } else {
        fs::remove_all(dir);
    }
}

}  // namespace
