// The dialog, result and win windows through the screen manager and the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/tip_panel.h"
#include "frame/gui_manager.h"
#include "hud/dialog_window_screen.h"
#include "hud/pop_up_manager.h"
#include "hud/result_button_initer.h"
#include "hud/result_window_screen.h"
#include "hud/win_windows_screen.h"
#include "platform/player_prefs.h"
#include "platform/render/painter.h"
#include "platform/render/renderer.h"
#include "platform/testing/test_world.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "table/game_settings.h"
#include "table/i_game_end_windows.h"
#include "view/art/game_art.h"

namespace {

// Drives the dialog, result and win windows the way the game does: a request goes in through
// GameEndWindowsLink or GUIManager, frames are stepped, and the test reads the texts, sprites and
// active flags of the screen on top. Clicks are sent to the world centre of a button, so they take
// the pointer's path instead of calling a handler directly. The fixture resets the settings and
// creates the pop-up manager before the first frame, so the link has a receiver when a test
// begins. Button callbacks append to a shared list or raise a local counter, which shows that a
// click arrived.
class WindowsTest : public ::testing::Test {
protected:
    WindowsTest() {
        GameSettings::Reset();
        GUIManager::Instance();
        popUps = PopUpManager::Create();
        world.Step();
    }

    DialogWindowScreen* dialog() const { return GUIManager::Instance().GetTheTopUI<DialogWindowScreen>(); }
    // The live buttons of the dialog's row, in drawing order.
    std::vector<ResultButtonIniter*> rowButtons() const {
        // A dialog has to be on top, because its pointer is used unchecked. Children already
        // marked for destruction are skipped: buttons of an earlier Init could otherwise be
        // counted while they still hang in the row.
        std::vector<ResultButtonIniter*> out;
        for (auto& ch : dialog()->buttonsRT->children())
            if (!ch->destroyPending())
                if (auto* b = ch->GetComponent<ResultButtonIniter>()) out.push_back(b);
        return out;
    }
    void click(GameObject* go) { world.ClickAt(TestWorld::WorldCenter(go)); }

    // As a member, the world is built before the constructor body runs, so it exists when the
    // managers are created there.
    TestWorld world{1.0 / 45.0};
    PopUpManager* popUps = nullptr;
    std::vector<std::string> pressed;
};

TEST_F(WindowsTest, TheTableReachesThePopUpManager) {
    // The cast gives the address of the manager's interface base, so both sides compare the same
    // subobject.
    EXPECT_EQ(&GameEndWindowsLink::Get(), static_cast<IGameEndWindows*>(popUps));
    EXPECT_EQ(PopUpManager::Instance(), popUps);
}

TEST_F(WindowsTest, DialogShowsItsTextsAndButtonsInOrderAndRebuildsThem) {
    StageDialogRequest request{"Done",
                               "Would you like to start a new game?",
                               {{"New Game", 2, [this] { pressed.push_back("new"); }},
                                {"Restart", 0, [this] { pressed.push_back("restart"); }},
                                {"Later", 1, [this] { pressed.push_back("later"); }}},
                               false,
                               {}};
    GameEndWindowsLink::Get().ShowDialog(request);
    world.Step();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->headText->text(), "DONE");
    EXPECT_EQ(dialog()->infoText->text(), "Would you like to start a new game?");
    auto buttons = rowButtons();
    ASSERT_EQ(buttons.size(), 3u);
    const char* skins[] = {"Sprites/btn_green", "Sprites/btn_gray", "Sprites/btn_blue"};
    const char* names[] = {"New Game", "Restart", "Later"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons[i]->text->text(), names[i]);
        EXPECT_EQ(buttons[i]->image->sprite(), skins[i]);
        EXPECT_TRUE(buttons[i]->text->gameObject()->activeSelf());
        EXPECT_FALSE(buttons[i]->_playRoot->activeSelf());
        // Left to right in list order.
        if (i > 0) {
            EXPECT_LT(TestWorld::WorldCenter(buttons[i - 1]->gameObject()).x,
                      TestWorld::WorldCenter(buttons[i]->gameObject()).x);
        }
    }
    click(buttons[1]->gameObject());
    EXPECT_EQ(pressed, std::vector<std::string>{"restart"});

    // Set up again with one button: exactly one is left.
    dialog()->Init("Store", "text", {ResultButtonData("Ok", 2, nullptr, false)}, false);
    world.Step();
    ASSERT_EQ(rowButtons().size(), 1u);
    EXPECT_EQ(rowButtons()[0]->text->text(), "Ok");
}

// A dialog's title stays on one line inside its bar, the longest titles the game asks for too
// (at 56 px "GAME MODE CHANGED" is wider than the bar beside the close button).
TEST_F(WindowsTest, LongTitlesKeepToOneLineInTheTitleBar) {
    for (const char* title : {"Game Mode Changed", "CAN NOT BE CHANGED!", "Done"}) {
        SCOPED_TRACE(title);
        GameEndWindowsLink::Get().ShowDialog(
            StageDialogRequest{title, "text", {{"Ok", 2, [] {}}}, false, {}});
        world.Step();
        ASSERT_NE(dialog(), nullptr);
        Text* head = dialog()->headText;
        const float room = EnsureRectTransform(head->gameObject())->size().x;
        Painter measure(1, 1);
        const float width = measure.MeasureText(head->text(), Font{"DejaVu Sans", head->fontSize, true}).x;
        EXPECT_FALSE(head->wrap);
        EXPECT_LE(width, room);
        EXPECT_GE(head->fontSize, 40.f);  // shrunk a little at most, never to a footnote
        if (std::string(title) == "Game Mode Changed") {
            RegisterGameArt();
            world.RunFor(0.5);  // opened
            auto renderer = MakeOffscreenRenderer(540, 960);
            ASSERT_TRUE(renderer);
            DrawList list;
            BuildDrawList(world.world(), list);
            renderer->Draw(list);
            EXPECT_TRUE(
                renderer->SaveScreenshot(std::string(SOLITAIRE_BINARY_DIR) + "/dialog_mode_changed.png"));
        }
        GUIManager::Instance().PopTopUI();
        world.Step();
    }
}

TEST_F(WindowsTest, TheVideoLookOnlyChangesTheLook) {
    int calls = 0;
    // Init runs inside the setup callback, on the screen that has just been opened. The button
    // captures the counter by reference, so the counter has to outlive the click.
    GUIManager::Instance().ShowTopUI<DialogWindowScreen>([&](DialogWindowScreen* d) {
        d->Init("Store", "Watch a video?",
                {ResultButtonData(
                    "Free", 2, [&] { ++calls; }, true)},
                true);
    });
    world.Step();
    ResultButtonIniter* b = rowButtons().at(0);
    // With the button's last field true, the play root is shown and the caption sits in adtext,
    // while the plain text object is switched off.
    EXPECT_TRUE(b->_playRoot->activeSelf());
    EXPECT_FALSE(b->text->gameObject()->activeSelf());
    EXPECT_EQ(b->adtext->text(), "Free");

    const Vector2 at = TestWorld::WorldCenter(b->gameObject());
    // Press and release are sent apart so that the tint can be read while the pointer is down.
    // Releasing at the same point restores white and counts as one click.
    world.PressAt(at);
    EXPECT_EQ(b->image->color(), ResultButtonIniter::kPressedTint);
    world.ReleaseAt(at);
    EXPECT_EQ(b->image->color(), Color::White());
    EXPECT_EQ(calls, 1);
}

// A window never destroys another: the second waits, and opens once the first is closed by its
// own button; one that no longer applies by then is dropped. A toast is laid over a window.
TEST_F(WindowsTest, ASecondDialogWaitsForTheFirstAndOneThatNoLongerAppliesIsDropped) {
    auto& gui = GUIManager::Instance();
    auto closeButton = [](const char* name) {
        return StageDialogButton{name, 2, [] { GUIManager::Instance().PopTopUI(); }};
    };
    GameEndWindowsLink::Get().ShowDialog({"Store", "a", {closeButton("Ok")}, false, {}});
    Ref<GameObject> first(gui.topScreen());
    bool stillWanted = false;
    GameEndWindowsLink::Get().ShowDialog(
        {"Stale", "b", {closeButton("Ok")}, false, [&] { return stillWanted; }});
    GameEndWindowsLink::Get().ShowDialog({"Done", "c", {closeButton("Ok")}, false, {}});
    TipPanel::Instance()->ButtonOpen({"a toast"});
    world.Step(3);
    ASSERT_TRUE(first);
    EXPECT_EQ(gui.topScreen(), first.get());
    EXPECT_EQ(dialog()->headText->text(), "STORE");
    EXPECT_EQ(gui.WaitingTopUI(), (std::vector<std::string>{"DialogWindowScreen", "DialogWindowScreen"}));
    ASSERT_NE(TipPanel::Instance(), nullptr);
    EXPECT_TRUE(TipPanel::Instance()->gameObject()->activeInHierarchy());

    // The player closes the first: the stale one is dropped and the next one comes.
    click(rowButtons().at(0)->gameObject());
    world.Step(2);
    EXPECT_FALSE(first);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->headText->text(), "DONE");
    EXPECT_TRUE(gui.WaitingTopUI().empty());
    click(rowButtons().at(0)->gameObject());
    world.Step(2);
    EXPECT_EQ(gui.topScreen(), nullptr);
}

TEST_F(WindowsTest, ResultWindowShowsTheThreeLinesAndSavesTheSettings) {
    GameSettings::Instance().isGameWon = true;
    // Each pair holds the current value, then the best one, in the order score, time, moves: 392
    // goes to the current score and 400 to the best.
    GameEndWindowsLink::Get().ShowResultWindow({{"392", "400"}, {"00:29", "00:25"}, {"112", "98"}}, true);
    auto* r = GUIManager::Instance().GetTopUI<ResultWindowScreen>();
    ASSERT_NE(r, nullptr);
    world.Step();
    EXPECT_TRUE(r->built);
    EXPECT_EQ(r->titleText->text(), "YOU WIN!");
    EXPECT_EQ(r->currentScoreText->text(), "392");
    EXPECT_EQ(r->bestScoreText->text(), "400");
    EXPECT_EQ(r->currentTimeText->text(), "00:29");
    EXPECT_EQ(r->bestTimeText->text(), "00:25");
    EXPECT_EQ(r->currentMovesText->text(), "112");
    EXPECT_EQ(r->bestMovesText->text(), "98");
    // Only the presence of the saved entry is checked, not what it holds.
    EXPECT_FALSE(PlayerPrefs::GetString("Setting").empty());

    int next = 0;
    // The callback is set after the window has been shown, so the button has to look it up at the
    // moment of the click.
    r->nextGame = [&] { ++next; };
    click(r->gameObject()->FindDeep("NewGame"));
    EXPECT_EQ(next, 1);
}

TEST_F(WindowsTest, ResultWindowWantsAllThreeLines) {
    auto* r = static_cast<ResultWindowScreen*>(nullptr);
    // The setup callback only hands out the pointer, which leaves the Init call to the test.
    GUIManager::Instance().ShowUI<ResultWindowScreen>("ResultWindowScreen", true, true,
                                                      [&](ResultWindowScreen* s) { r = s; });
    ASSERT_NE(r, nullptr);
    // One line in place of three is refused with an exception, not shown as a half-filled window.
    EXPECT_THROW(r->Init("", {ResultTextLineData("1", Color::White())}, false), std::logic_error);
}

TEST_F(WindowsTest, ResultWindowHalvesInLandscape) {
    GameEndWindowsLink::Get().ShowResultWindow({{"1", "2"}, {"00:01", "00:02"}, {"3", "4"}}, false);
    auto* r = GUIManager::Instance().GetTopUI<ResultWindowScreen>();
    world.Step(2);
    EXPECT_EQ(r->transform()->localScale().x, 1.0f);
    // Wider than tall counts as landscape, and the scale follows within one frame. Turning back to
    // 540 by 960 must restore 1, so the change may not build up from turn to turn.
    world.SetScreenSize(960, 540);
    world.Step();
    EXPECT_EQ(r->transform()->localScale().x, ResultWindowScreen::kLandscapeScale);
    world.SetScreenSize(540, 960);
    world.Step();
    EXPECT_EQ(r->transform()->localScale().x, 1.0f);
}

TEST_F(WindowsTest, WinWindowRunsItsContinuationAndClosesItselfAfterFourSeconds) {
    int loaded = 0;
    GameEndWindowsLink::Get().ShowWinWindow([&] { ++loaded; });
    // No frame has been stepped yet: the continuation runs inside the call and does not wait for
    // the window to close.
    EXPECT_EQ(loaded, 1);
    auto* w = GUIManager::Instance().GetTopUI<WinWindowsScreen>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isAnimating);
    // The window is still there after 3.8 s and gone after 4.2 s. The 0.2 s on each side of the
    // limit is far more than one step of 1/45 s, so rounding to whole frames cannot upset the
    // check.
    world.RunFor(3.8);
    EXPECT_NE(GUIManager::Instance().GetTopUI<WinWindowsScreen>(), nullptr);
    world.RunFor(0.4);
    EXPECT_EQ(GUIManager::Instance().GetTopUI<WinWindowsScreen>(), nullptr);
}

TEST_F(WindowsTest, FlayFrameShowsOneFrame) {
    // Going to 1 and back to 0 shows that choosing a frame also switches the other one off.
    popUps->SetFlayFrame(1);
    EXPECT_FALSE(popUps->flayFrame[0]->activeSelf());
    EXPECT_TRUE(popUps->flayFrame[1]->activeSelf());
    popUps->SetFlayFrame(0);
    EXPECT_TRUE(popUps->flayFrame[0]->activeSelf());
    EXPECT_FALSE(popUps->flayFrame[1]->activeSelf());
}

}  // namespace
