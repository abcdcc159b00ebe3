// Whole runs of the game in this process, through the real frame loop and the real data managers:
// however a run ends, what the player earned is in the player record, and the next start reads
// it back.
#include <gtest/gtest.h>

#include <csignal>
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
#include "hud/dialog_window_screen.h"
#include "hud/result_button_initer.h"
#include "platform/file_util.h"
#include "platform/input_queue.h"
#include "platform/log.h"
#include "platform/runner.h"
#include "platform/testing/test_world.h"
#include "platform/ui/screen.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "table/game_settings.h"
#include "table/stage_manager.h"
#include "table/stage_shortcuts.h"
#include "view/card_item.h"
#include "view/stage_view_helper.h"

namespace fs = std::filesystem;

namespace {

struct Wallet {
    int64_t gold = -1;
    int score = -1;
    bool operator==(const Wallet&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Wallet& w) {
    return os << "{gold " << w.gold << ", score " << w.score << "}";
}

// Watches the run from outside the game: counts frames, notes the player's wallet at the end of
// every frame (after every update and tween), and ends the run its own way at a chosen frame.
class RunWatcher : public Component {
public:
    static inline int frames = 0;
    static inline Wallet last, first;
    static inline int endAt = -1;
    static inline std::function<void(World&)> end;
    // A question the end asked is answered this many frames later.
    static constexpr int kAnswerAfter = 3;
    static inline std::function<void(World&)> answer;

    void Update() override {
        ++frames;
        if (frames == endAt && end) end(*World::Current());
        if (frames == endAt + kAnswerAfter && answer) answer(*World::Current());
    }
    void LateUpdate() override {
        auto& m = GameDataManager::Instance();
        if (!m.mPlayerData) return;
        last = {m.mPlayerData->mGold, m.mPlayerData->mScore};
        if (first.gold < 0) first = last;
    }
    static void Reset() {
        frames = 0;
        last = first = {};
        endAt = -1;
        end = nullptr;
        answer = nullptr;
    }
};

struct Run {
    int frames;
    bool autoplay;
};

// One program run in `dir`, as `solitaire --headless --seed 7 --data-dir dir` would make it.
void RunOnce(const fs::path& dir, Run run) {
    GameSettings::Reset();
    Utils::SetGlobalSeed(7);
    RegisterGameScenes();
    RunOptions options;
    options.headless = true;
    options.frames = run.frames;
    options.dataDir = dir.string();
    int status = RunGame(options, [&](World& world) {
        StartSolitaire();
        if (run.autoplay) Autoplayer::Install(world, "solution", true);
        GameObject* watcher = GameObject::Create("RunWatcher");
        watcher->DontDestroyOnLoad();
        watcher->AddComponent<RunWatcher>();
    });
    EXPECT_EQ(status, 0);
    GameSettings::Reset();
}

Wallet StoredWallet(const fs::path& dir) {
    auto text = files::ReadAll(dir / "PlayerData.dat");
    if (!text) return {};
    auto j = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (j.is_discarded()) return {};
    return {j.value("mGold", int64_t(-1)), j.value("mScore", -1)};
}

void PushEvent(World& world, InputEvent::Type type, int key = 0) {
    InputEvent e;
    e.type = type;
    e.key = key;
    world.Service<InputQueue>().Push(e);
}

class QuitSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "solitaire-quit-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) FAIL() << "no temporary folder";
        dir = tmpl;
        RunWatcher::Reset();
        Log::SetEcho(std::getenv("SOLITAIRE_TEST_ECHO") != nullptr);
    }
    void TearDown() override {
        RunWatcher::Reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

// The run is cut mid-game, while the autoplayer is still moving cards home (it wins at about frame
// 1500): by the frame count, Esc, the window's close and SIGTERM.
TEST_F(QuitSaveTest, EveryWayOfEndingSavesWhatWasEarnedAndTheNextStartReadsItBack) {
    constexpr int kEndFrame = 1000;
    struct Case {
        const char* name;
        int frames;  // the run's frame limit
        std::function<void(World&)> end;
        std::function<void(World&)> answer = nullptr;
    };
    // Esc asks first: its "Quit" is pressed with the pointer.
    auto pressQuit = [](World& w) {
        DialogWindowScreen* dialog = GUIManager::Instance().GetTheTopUI<DialogWindowScreen>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->headText->text(), StageShortcuts::kQuitTitle);
        for (auto& ch : dialog->buttonsRT->children())
            if (auto* b = ch->GetComponent<ResultButtonIniter>();
                b && b->data.Name() == StageShortcuts::kQuitButton) {
                InputEvent e;
                e.position = Screen::WorldToScreen(TestWorld::WorldCenter(ch.get()));
                e.type = InputEvent::Type::PointerDown;
                w.Service<InputQueue>().Push(e);
                e.type = InputEvent::Type::PointerUp;
                w.Service<InputQueue>().Push(e);
            }
    };
    const Case cases[] = {
        {"the frames run out", kEndFrame, nullptr},
        {"Esc", 100000, [](World& w) { PushEvent(w, InputEvent::Type::KeyDown, Key::Escape); }, pressQuit},
        {"the window is closed", 100000, [](World& w) { PushEvent(w, InputEvent::Type::Quit); }},
        {"SIGTERM", 100000, [](World&) { std::raise(SIGTERM); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        RunWatcher::Reset();
        RunWatcher::endAt = kEndFrame;
        RunWatcher::end = c.end;
        RunWatcher::answer = c.answer;
        RunOnce(dir, {c.frames, true});
        // The run ended where it was told to (a key or a close takes effect on the next frame, a
        // question once it is answered), plus the one frame that lands input the autoplayer had
        // already queued, when it had (that depends on where its solution stands at the end).
        const int endFrame = kEndFrame + (c.answer ? RunWatcher::kAnswerAfter : 0);
        EXPECT_GE(RunWatcher::frames, endFrame);
        EXPECT_LE(RunWatcher::frames, endFrame + 2);
        const Wallet earned = RunWatcher::last;
        ASSERT_GT(earned.gold, 0) << "nothing earned by frame " << kEndFrame;
        ASSERT_GT(earned.score, 0);
        EXPECT_EQ(StoredWallet(dir), earned);

        // The next start logs in with the stored record.
        RunWatcher::Reset();
        RunOnce(dir, {5, false});
        EXPECT_EQ(RunWatcher::first, earned);
    }
}

// Watches every frame from the first: ends the run once a held card's release is queued.
struct DropWatch : Component {
    static inline int* moves = nullptr;
    void Update() override {
        auto* helper = SolitaireStageViewHelperClass::Instance();
        auto& m = GameDataManager::Instance();
        if (!helper || !helper->clickedLast || !m.mPlayerData || *moves >= 0) return;
        InputQueue& queue = World::Current()->Service<InputQueue>();
        bool release = false;
        for (const InputEvent& e : queue.Take()) {
            release |= e.type == InputEvent::Type::PointerUp;
            queue.Push(e);
        }
        if (!release || m.mPlayerData->mMoves < 3) return;
        *moves = m.mPlayerData->mMoves;
        World::Current()->quitRequested = true;  // as the window's close does
    }
};

// The run ends (its frames, the window's close) right after the autoplayer lets go of a dragged
// card: the release is still queued. The drop lands and the saved game keeps it.
TEST_F(QuitSaveTest, ADropLetGoInTheLastFrameIsKept) {
    int movesAtEnd = -1;
    RunWatcher::endAt = 1;
    RunWatcher::end = nullptr;
    RunWatcher::answer = nullptr;
    DropWatch::moves = &movesAtEnd;
    GameSettings::Reset();
    Utils::SetGlobalSeed(7);
    RegisterGameScenes();
    RunOptions options;
    options.headless = true;
    options.frames = 3000;
    options.dataDir = dir.string();
    ASSERT_EQ(RunGame(options,
                      [](World& world) {
                          StartSolitaire();
                          Autoplayer::Install(world, "solution", true);
                          GameObject* go = GameObject::Create("DropWatch");
                          go->DontDestroyOnLoad();
                          go->AddComponent<DropWatch>();
                      }),
              0);
    GameSettings::Reset();
    ASSERT_GE(movesAtEnd, 3) << "no drag was let go";
    auto text = files::ReadAll(dir / "PlayerData.dat");
    ASSERT_TRUE(text);
    const int saved = nlohmann::ordered_json::parse(*text).value("mMoves", -1);
    EXPECT_EQ(saved, movesAtEnd + 1);
    auto prefs = files::ReadAll(dir / "prefs.json");
    ASSERT_TRUE(prefs);
    const auto steps =
        nlohmann::json::parse(nlohmann::json::parse(*prefs).value("ClickCard", std::string("{}")));
    EXPECT_EQ(int(steps.value("dataCardResumes", nlohmann::json::array()).size()), saved);
}

// The window's close request comes in one batch with the release of a tap on the stock: the draw
// the player made is in the saved game and in the player record, and the next start has it.
TEST_F(QuitSaveTest, ATapThatCameWithTheWindowsCloseIsKept) {
    constexpr int kTapFrame = 400;  // the first deal is laid out and at rest
    RunWatcher::endAt = kTapFrame;
    RunWatcher::end = [](World& w) {
        StageManager* sm = StageManager::Instance();
        auto* helper = SolitaireStageViewHelperClass::Instance();
        ASSERT_TRUE(sm && helper && sm->GetSolitaire());
        CardItem* stock = helper->FindCard(sm->GetSolitaire()->GetStackHolderId().DECK_STACK_HOLDER());
        ASSERT_NE(stock, nullptr);
        // The first start's guide and gifts are out of the way.
        GUIManager::Instance().CloseAllUI();
        InputEvent e;
        e.position = Screen::WorldToScreen(TestWorld::WorldCenter(stock->gameObject()));
        e.type = InputEvent::Type::PointerDown;
        w.Service<InputQueue>().Push(e);
        e.type = InputEvent::Type::PointerUp;
        w.Service<InputQueue>().Push(e);
        // What the loop does when the window manager asks it to close.
        w.quitRequested = true;
    };
    RunOnce(dir, {100000, false});
    EXPECT_EQ(RunWatcher::frames, kTapFrame + 1);

    auto text = files::ReadAll(dir / "PlayerData.dat");
    ASSERT_TRUE(text);
    EXPECT_EQ(nlohmann::ordered_json::parse(*text).value("mMoves", -1), 1);
    auto prefs = files::ReadAll(dir / "prefs.json");
    ASSERT_TRUE(prefs);
    const auto steps =
        nlohmann::json::parse(nlohmann::json::parse(*prefs).value("ClickCard", std::string("{}")));
    ASSERT_EQ(steps.value("dataCardResumes", nlohmann::json::array()).size(), 1u);
    EXPECT_EQ(steps["dataCardResumes"][0].value("id", 0), -99);  // a draw from the stock
}

}  // namespace
