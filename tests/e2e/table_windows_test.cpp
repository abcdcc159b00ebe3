// The table with every real piece above it: the stage manager, the HUD, the screen manager, the
// dialog window, the reward, task, gift, settings and new-game screens. Windows wait for each other
// instead of destroying each other, the keys follow what is shown, Esc asks before it quits, the
// HUD reaches the tasks and the gifts and lights their dots, and the score starts from the rule's
// value after a restart or the solution's new deal.
#include <gtest/gtest.h>

#include "app/frame_setup.h"
#include "economy/game_data.h"
#include "economy/table_data_manager.h"
#include "economy/task_data_manager.h"
#include "economy/tip_panel.h"
#include "frame/time_manager.h"
#include "hud/dialog_window_screen.h"
#include "hud/hud_controller.h"
#include "hud/pop_up_manager.h"
#include "hud/result_button_initer.h"
#include "platform/ads/ad_service.h"
#include "platform/application.h"
#include "platform/input_queue.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "screens/cashout/draw_gold_to_money_screen.h"
#include "screens/reward/register_reward_screens.h"
#include "screens/reward/show_reward_screen.h"
#include "screens/settings/register_settings_screens.h"
#include "screens/settings/settings_screen.h"
#include "screens/tasks/register_task_screens.h"
#include "table/stage_shortcuts.h"
#include "table/stage_verdict.h"
#include "table/verdict_worker.h"
#include "tests/e2e/stage_world.h"
#include "view/art/game_art.h"
#include "view/stage_key_focus.h"

namespace stagetest {
namespace {

// The draw-one deal of the verdict's own tests: the Five of Clubs put on the Six of Hearts (once
// that lies on the Seven of Clubs) leaves no way to win.
constexpr const char* kTrapDeal =
    "52:13:3:0*40:1:3:0*44:5:3:0*45:6:3:0*6:6:0:0*33:7:2:0*24:11:1:0*12:12:0:0*27:1:2:0*28:2:2:0*"
    "25:12:1:0*50:11:3:0*35:9:2:0*4:4:0:0*41:2:3:0*46:7:3:0*14:1:1:0*26:13:1:0*43:4:3:0*51:12:3:0*"
    "2:2:0:0*17:4:1:0*34:8:2:0*47:8:3:0*37:11:2:0*42:3:3:0*1:1:0:0*15:2:1:0*19:6:1:0*31:5:2:0*20:7:1:0*"
    "21:8:1:0*22:9:1:0*30:4:2:0*10:10:0:0*9:9:0:0*29:3:2:0*18:5:1:0*49:10:3:0*48:9:3:0*7:7:0:0*5:5:0:0*"
    "39:13:2:0*11:11:0:0*38:12:2:0*13:13:0:0*3:3:0:0*8:8:0:0*32:6:2:0*23:10:1:0*16:3:1:0*36:10:2:0";
constexpr int kSixHearts = 19, kFiveClubs = 31;

void RegisterScreens() {
    RegisterGameArt();
    FrameSetup::RegisterLayouts();
    RegisterTaskScreens();
    RegisterRewardScreens();
    RegisterSettingsScreens();
    PopUpManager::RegisterLayouts();
}

// The table world with the real HUD and windows in place of the probes.
struct FullWorld : StageWorld {
    explicit FullWorld(Mode mode = {}, const std::function<void()>& beforeTable = {})
        : StageWorld(mode, [beforeTable] {
              RegisterScreens();
              if (beforeTable) beforeTable();
          }) {
        ConnectRewardScreens();
        popUps = PopUpManager::Create();
        hud = HUDController::instance();
        world.Step(2);
    }
    ~FullWorld() override { TimeManager::PinDeviceClock({}); }

    GUIManager& gui() { return GUIManager::Instance(); }
    DialogWindowScreen* Dialog() { return gui().GetTheTopUI<DialogWindowScreen>(); }
    std::string DialogTitle() { return Dialog() ? Dialog()->headText->text() : ""; }
    ShowRewardScreen* Reward() { return gui().GetTheTopUI<ShowRewardScreen>(); }
    // Presses a dialog button by its caption, through the pointer.
    void PressDialog(const std::string& caption) {
        ASSERT_NE(Dialog(), nullptr);
        for (auto& ch : Dialog()->buttonsRT->children())
            if (auto* b = ch->GetComponent<ResultButtonIniter>();
                b && !ch->destroyPending() && b->data.Name() == caption) {
                Press(ch.get());
                return;
            }
        FAIL() << "no button " << caption << " in " << DialogTitle();
    }
    void Press(GameObject* go) {
        world.ClickAt(TestWorld::WorldCenter(go));
        world.Step(2);
    }
    std::string Tip() {
        TipPanel* tip = TipPanel::Instance();
        return tip && tip->gameObject()->activeInHierarchy() ? tip->text->text() : "";
    }
    // A HUD button by name; the task and gift openers lie under the cards, on the felt.
    GameObject* HudButton(const std::string& name) {
        if (GameObject* b = GameObject::Find("HUD")->FindDeep(name)) return b;
        return GameObject::Find("Canvas Cards")->FindDeep(name);
    }

    PopUpManager* popUps = nullptr;
    HUDController* hud = nullptr;
};

void VerdictOn() {
    GameSettings::Instance().isVerdictSet = true;
}

// ---- 3. One window at a time

TEST(TableWindows, TheVerdictsDialogWaitsForTheOfflineGiftAndTheGiftIsPaid) {
    FullWorld w(Mode{}, VerdictOn);
    int64_t now = 1'800'000'000'000;
    TimeManager::PinDeviceClock([&now] { return now; });
    StageVerdict& verdict = *w.stage().gameObject()->GetComponent<StageVerdict>();
    auto awaitVerdict = [&] {
        w.world.Step();
        if (VerdictWorker* worker = verdict.Worker()) {
            ASSERT_TRUE(worker->WaitForAnswer(verdict.Serial()));
        }
        w.world.Step(2);
    };
    const Solitaire* before = w.stage().GetSolitaire();
    w.settings().calendarData = {kTrapDeal, "3:-1:-1"};
    w.stage().OnNewGame();
    w.DealSettled(before);
    w.TapStock();
    w.world.ClickAt(w.At(kSixHearts));
    w.Settle();
    w.TapStock();
    awaitVerdict();
    ASSERT_EQ(verdict.Verdict(), TableVerdict::Winnable);

    // The player comes back after ten minutes, as the last move buries the only way on.
    w.player().mOffLineTime = now - 10 * 60 * 1000;
    w.player().mShowOnlieScreen = true;  // today's gift screen has been shown already
    w.world.ClickAt(w.At(kFiveClubs));
    w.hud->CheckOffLineGift();
    w.Settle();
    awaitVerdict();
    ASSERT_EQ(verdict.Verdict(), TableVerdict::Lost);
    w.world.Step(5);
    ASSERT_NE(w.Reward(), nullptr) << "the offline gift was replaced";
    EXPECT_EQ(w.Dialog(), nullptr);
    EXPECT_EQ(w.gui().WaitingTopUI(), std::vector<std::string>{"DialogWindowScreen"});

    // The gift is taken with its button: 50 coins, then the verdict's question comes.
    const int64_t coins = w.player().mGold;
    w.Press(w.Reward()->_getBtn->gameObject());
    w.world.Step(60);
    EXPECT_EQ(w.player().mGold, coins + 50);
    EXPECT_EQ(w.Reward(), nullptr);
    EXPECT_EQ(w.DialogTitle(), StageVerdict::kOfferTitle);
    EXPECT_TRUE(w.gui().WaitingTopUI().empty());
}

TEST(TableWindows, AQuestionThatNoLongerAppliesIsDroppedWhileItWaits) {
    FullWorld w;
    // The quit question is shown; the settings' scoring question asked meanwhile waits, and is
    // dropped once the settings it speaks for have closed.
    w.world.KeyPress(Key::Escape);
    ASSERT_EQ(w.DialogTitle(), "QUIT GAME");
    w.world.KeyPress('o');
    auto* settings = w.gui().GetTopUI<SettingsScreen>();
    ASSERT_NE(settings, nullptr);
    settings->OnScoring(1);  // Vegas: asks whether to start over
    w.world.Step(2);
    EXPECT_EQ(w.DialogTitle(), "QUIT GAME");
    EXPECT_EQ(w.gui().WaitingTopUI(), std::vector<std::string>{"DialogWindowScreen"});
    w.gui().PopUI();  // the settings close under the question
    w.world.Step(2);
    w.PressDialog("Cancel");
    w.world.Step(3);
    EXPECT_EQ(w.Dialog(), nullptr);
    EXPECT_TRUE(w.gui().WaitingTopUI().empty());
    EXPECT_FALSE(Application::quitRequested());
}

// ---- 4. Keys follow what the player sees

TEST(TableWindows, AfterTheSettingsResetIsCancelledTheTableTakesKeysAgain) {
    FullWorld w;
    w.world.KeyPress('o');
    auto* settings = w.gui().GetTopUI<SettingsScreen>();
    ASSERT_NE(settings, nullptr);
    w.Press(settings->gameObject()->FindDeep("ResetScore"));
    ASSERT_EQ(w.DialogTitle(), "RESET CUMULATIVE SCORE");
    w.PressDialog("Cancel");
    // The settings screen is left on the stack, hidden; the table is what shows.
    ASSERT_FALSE(w.gui().stack().empty());
    EXPECT_FALSE(settings->gameObject()->activeInHierarchy());
    StageKeyFocus& focus = *w.scene.keyFocus;
    EXPECT_TRUE(focus.KeysAllowed());
    const int moves = w.player().mMoves;
    w.world.KeyPress(Key::Up);  // shows the ring
    for (int i = 0; i < 20 && focus.FocusPile() != StageKeyFocus::kStock; ++i)
        w.world.KeyPress(focus.FocusPile() >= StageKeyFocus::kFirstColumn ? Key::Up : Key::Right);
    ASSERT_EQ(focus.FocusPile(), StageKeyFocus::kStock);
    w.world.KeyPress(Key::Enter);
    w.Settle();
    EXPECT_EQ(w.player().mMoves, moves + 1);  // the stock drew
}

// ---- 5. Esc at the bare table asks first

TEST(TableWindows, EscAtTheTableAsksBeforeQuittingAndASecondEscKeepsPlaying) {
    FullWorld w;
    w.world.KeyPress(Key::Escape);
    EXPECT_FALSE(Application::quitRequested());
    ASSERT_EQ(w.DialogTitle(), "QUIT GAME");
    w.world.KeyPress(Key::Escape);
    w.world.Step(2);
    EXPECT_EQ(w.Dialog(), nullptr);
    EXPECT_FALSE(Application::quitRequested());
    // Asked again and answered: the game quits.
    w.world.KeyPress(Key::Escape);
    w.PressDialog(StageShortcuts::kQuitButton);
    EXPECT_TRUE(Application::quitRequested());
}

// ---- 6. Tasks and gifts from the HUD, and their dots

TEST(TableWindows, TheHudOpensTasksAndGiftsAndItsDotsShowWhatCanBeClaimed) {
    FullWorld w;
    TableDataManager::Instance().InitDataM();  // the game's own tables
    auto& tasks = TaskDataManager::Instance();
    tasks.InitDataM();  // the day's tasks from their table
    auto dot = [&](const char* button) {
        GameObject* d = w.HudButton(button)->FindDeep("RedPoint");
        return d && d->activeSelf();
    };
    // Nothing to claim: both dots dark.
    for (auto& t : tasks.GetAllDialyTaskList()) t.mProgress = 0;
    for (auto& t : tasks.GetAllAchivementTaskList()) t.mProgress = 0;
    tasks.GetOnlineGiftInfo().mProgress = -1;
    tasks.GetLoginGiftInfo().mGetedReward.assign(size_t(tasks.GetLoginPrograss() + 1), 0);
    tasks.GetOnlineGiftInfo().mGetedReward.clear();
    w.hud->UpdateAllRedPoint();
    EXPECT_FALSE(dot("TaskBtn"));
    EXPECT_FALSE(dot("OnlineTaskBtn"));
    // A daily task finished and not claimed lights the task dot; the report of a win reaches it.
    ASSERT_FALSE(tasks.GetAllDialyTaskList().empty());
    DailyTaskInfo& first = tasks.GetAllDialyTaskList()[0];
    first.mProgress = first.mBaseInfo.mNeedCount - 1;
    tasks.AppendTaskInfo(first.mBaseInfo.mTaskType, first.mBaseInfo.mTargetItemType, 1);
    w.world.Step();
    EXPECT_TRUE(first.IsFinish());
    EXPECT_TRUE(dot("TaskBtn"));
    // Every finished one claimed (the same event may have finished an achievement too).
    for (auto& t : tasks.GetAllDialyTaskList()) t.mGetOver = t.IsFinish();
    for (auto& t : tasks.GetAllAchivementTaskList()) t.mGetOver = t.IsFinish();
    w.hud->UpdateAllRedPoint();
    EXPECT_FALSE(dot("TaskBtn"));
    // A gift reached and not taken lights the gift dot.
    tasks.GetOnlineGiftInfo().mProgress = 0;
    w.hud->UpdateAllRedPoint();
    EXPECT_TRUE(dot("OnlineTaskBtn"));

    // The buttons and their keys open the screens.
    w.Press(w.HudButton("TaskBtn"));
    EXPECT_NE(w.gui().FindUI("TaskScreen"), nullptr);
    w.gui().PopUI();
    w.world.Step(2);
    w.world.KeyPress('g');
    w.world.Step();
    EXPECT_NE(w.gui().FindUI("OnlineTaskScreen"), nullptr);
    w.gui().PopUI();
    w.world.Step(2);
    w.world.KeyPress('t');
    w.world.Step();
    EXPECT_NE(w.gui().FindUI("TaskScreen"), nullptr);
}

// ---- 9. New goes through the new-game screen and its video

TEST(TableWindows, NewOpensTheNewGameScreenWhoseVideoDealsAFreshGame) {
    FullWorld w;
    w.TapStock();
    const Solitaire* before = w.stage().GetSolitaire();
    w.world.KeyPress('n');
    auto* screen = w.gui().GetTopUI<ChangeAgainScreen>();
    ASSERT_NE(screen, nullptr);
    // No video to be had: the game goes on.
    w.Press(screen->_yesBtn->gameObject());
    EXPECT_EQ(w.Tip(), GameData::VIDEO_NO_PLAY);
    w.world.RunFor(1);
    EXPECT_EQ(w.stage().GetSolitaire(), before);
    // Its return button keeps the game.
    w.Press(screen->_returnBtn->gameObject());
    EXPECT_EQ(w.gui().GetTopUI<ChangeAgainScreen>(), nullptr);
    EXPECT_EQ(w.stage().GetSolitaire(), before);

    // With a video to watch, the HUD's button: once it has been watched a fresh deal comes and the
    // counters start again.
    AdService::Current().Configure({1, 0.5, 0.1});
    AdService::Current().LoadDemandOnlyRewardedVideo("0");
    ASSERT_TRUE(w.world.StepUntil([] { return AdService::Current().IsRewardedVideoAvailable(); }, 45 * 60));
    w.Press(w.HudButton("NewGame"));
    screen = w.gui().GetTopUI<ChangeAgainScreen>();
    ASSERT_NE(screen, nullptr);
    w.Press(screen->_yesBtn->gameObject());
    ASSERT_TRUE(AdService::Current().IsShowing());
    ASSERT_TRUE(w.world.StepUntil([] { return !AdService::Current().IsShowing(); }, 45 * 10));
    w.DealSettled(before);
    EXPECT_EQ(w.player().mMoves, 0);
    EXPECT_EQ(w.gui().GetTopUI<ChangeAgainScreen>(), nullptr);
}

// ---- 10. The score after a restart and after the solution's new deal

TEST(TableWindows, ARestartAndTheSolutionsNewDealStartTheScoreFromTheRule) {
    for (Scoring scoring : {Scoring::Standard, Scoring::Vegas, Scoring::CumulativeVegas}) {
        SCOPED_TRACE(int(scoring));
        FullWorld w(Mode{true, scoring});
        w.settings().scoreComulativeVegasOne = 7;  // carried from earlier games
        w.stage().OnRestartPressed();              // the deal again, so cumulative Vegas takes its carry
        ASSERT_TRUE(
            w.world.StepUntil([&] { return !w.view().IsDealing() && w.view().IsSettled(); }, 45 * 30));
        const int start = scoring == Scoring::CumulativeVegas ? 7 : 0;
        EXPECT_EQ(w.player().mScore, start);
        // Some cards home, then the HUD's restart.
        auto earn = [&] {
            w.StartAutoplayer();
            ASSERT_TRUE(w.world.StepUntil([&] { return w.player().mScore >= start + 2; }, 45 * 300));
            w.autoplayer->Pause();
            w.Settle();
            w.world.Step(30);
        };
        earn();
        w.Press(w.HudButton("Restart"));
        ASSERT_TRUE(
            w.world.StepUntil([&] { return !w.view().IsDealing() && w.view().IsSettled(); }, 45 * 30));
        EXPECT_EQ(w.player().mScore, start);
        EXPECT_EQ(w.player().mMoves, 0);

        // Points again, then the solution played to its end and "New Game": the fresh deal starts
        // from the rule, and the carried score is what it was.
        earn();
        const Solitaire* before = w.stage().GetSolitaire();
        w.Press(w.HudButton("Solution"));
        ASSERT_TRUE(w.world.StepUntil([&] { return w.DialogTitle() == "DONE"; }, 45 * 600));
        w.PressDialog("New Game");
        w.DealSettled(before);
        EXPECT_EQ(w.player().mScore, start);
        EXPECT_EQ(w.settings().scoreComulativeVegasOne, 7);
    }
}

}  // namespace
}  // namespace stagetest
