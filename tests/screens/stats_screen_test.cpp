// The statistics screen over the real statistics record, its win rate and its reset dialog.
#include <gtest/gtest.h>

#include "frame/gui_manager.h"
#include "hud/dialog_window_screen.h"
#include "hud/result_button_initer.h"
#include "platform/input_queue.h"
#include "platform/player_prefs.h"
#include "platform/testing/test_world.h"
#include "platform/ui/text.h"
#include "screens/stats/stats_group.h"
#include "screens/stats/stats_screen.h"
#include "table/game_settings.h"
#include "table/stats_settings.h"

namespace {

// The world is a member, so it exists before the constructor body creates objects in it. Settings
// are reset and the manager is made first, then the record and the component that listens for the
// key.
class StatsScreenTest : public ::testing::Test {
protected:
    StatsScreenTest() {
        GameSettings::Reset();
        GUIManager::Instance();
        stats = GameObject::Create("StatsSettings")->AddComponent<StatsSettings>();
        GameObject::Create("StatsScreenKey")->AddComponent<StatsScreenKey>();
        world.Step();
    }
    // Gives null if the screen on top is not a StatsScreen, so callers can check that it opened.
    StatsScreen* open() {
        StatsScreen::Open();
        world.Step();
        return GUIManager::Instance().GetTopUI<StatsScreen>();
    }

    TestWorld world{1.0 / 45.0};
    StatsSettings* stats = nullptr;
};

TEST_F(StatsScreenTest, AFreshInstallShowsZeroEverywhere) {
    StatsScreen* s = open();
    ASSERT_NE(s, nullptr);
    for (StatsGroup* g : s->statsGroups) {
        ASSERT_NE(g, nullptr);
        for (Text* t : {g->HighScores, g->GamesPlayed, g->GamesWon, g->currentWinning, g->currentLosingStreak,
                        g->maxWinningStreak})
            EXPECT_EQ(t->text(), "0");
        EXPECT_EQ(g->WinRate->text(), "0%");
        EXPECT_EQ(g->ShortestTime->text(), "00:00");
    }
}

TEST_F(StatsScreenTest, TheWinRateIsWorkedOutWhenShown) {
    // Type 1: 3 played, 1 won; type 4: more won than played (a broken record) keeps its rate.
    stats->UpdateStats(1, StatsType::gamesPlayed, 3);
    // 1 of 3 is 33.3 percent, shown as 33%.
    stats->UpdateStats(1, StatsType::gamesWon, 1);
    // 2 won of 1 played would give 200%, so the stored 7 has to be shown instead.
    stats->UpdateStats(4, StatsType::gamesPlayed, 1);
    stats->UpdateStats(4, StatsType::gamesWon, 2);
    stats->UpdateStats(4, StatsType::winRate, 7);
    // 75 seconds are 1 minute and 15 seconds.
    stats->UpdateStats(2, StatsType::shortestTime, 75);
    StatsScreen* s = open();
    EXPECT_EQ(s->statsGroups[1]->WinRate->text(), "33%");
    // The rate worked out for display is also written back to the record.
    EXPECT_EQ(stats->winRate[1], 33);
    EXPECT_EQ(s->statsGroups[1]->GamesPlayed->text(), "3");
    EXPECT_EQ(s->statsGroups[4]->WinRate->text(), "7%");
    // Nothing was played in this type, so the rate must come out as 0 without a division by the
    // games played.
    EXPECT_EQ(s->statsGroups[0]->WinRate->text(), "0%");
    EXPECT_EQ(s->statsGroups[2]->ShortestTime->text(), "01:15");
}

TEST_F(StatsScreenTest, OkOfTheResetDialogZeroesTheRecordAndCancelKeepsIt) {
    stats->UpdateStats(0, StatsType::gamesPlayed, 3);
    stats->UpdateStats(0, StatsType::gamesWon, 2);
    StatsScreen* s = open();
    EXPECT_EQ(s->statsGroups[0]->GamesWon->text(), "2");

    world.ClickAt(TestWorld::WorldCenter(s->gameObject()->FindDeep("Reset")));
    auto* dialog = GUIManager::Instance().GetTheTopUI<DialogWindowScreen>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->headText->text(), "RESET STATS");
    EXPECT_EQ(dialog->infoText->text(), "Delete all stats data.\nAre you sure?");
    ASSERT_EQ(dialog->buttons.size(), 2u);
    EXPECT_EQ(dialog->buttonData[0].Name(), "Ok");
    EXPECT_EQ(dialog->buttonData[0].Color(), 2);
    EXPECT_EQ(dialog->buttonData[1].Name(), "Cancel");
    EXPECT_EQ(dialog->buttonData[1].Color(), 0);

    // The buttons stand in the order of buttonData, so index 1 is Cancel and index 0 is Ok.
    world.ClickAt(TestWorld::WorldCenter(dialog->buttons[1]));
    world.Step();
    // Null means that the dialog is gone; the statistics screen is still open, as the next click
    // on its Reset button needs it.
    EXPECT_EQ(GUIManager::Instance().topScreen(), nullptr);
    EXPECT_EQ(stats->gamesWon[0], 2);

    world.ClickAt(TestWorld::WorldCenter(s->gameObject()->FindDeep("Reset")));
    // Looked up again, because the first dialog was closed and its pointer must not be used any
    // more.
    dialog = GUIManager::Instance().GetTheTopUI<DialogWindowScreen>();
    world.ClickAt(TestWorld::WorldCenter(dialog->buttons[0]));
    world.Step();
    EXPECT_EQ(GUIManager::Instance().topScreen(), nullptr);
    EXPECT_EQ(stats->gamesPlayed[0], 0);
    EXPECT_EQ(stats->gamesWon[0], 0);
    // An emptied record of moves holds kNoMoves, unlike the counters, which go back to 0.
    EXPECT_EQ(stats->moves[0], StatsSettings::kNoMoves);
    // The open screen has to refresh itself after the reset; the test does not open it again.
    EXPECT_EQ(s->statsGroups[0]->GamesWon->text(), "0");
    // A second object that loads the record shows that the reset was saved and not only made in
    // memory.
    StatsSettings reread;
    reread.Load();
    EXPECT_EQ(reread.gamesPlayed[0], 0);
}

TEST_F(StatsScreenTest, TheKeySOpensItOnceAndTheCloseButtonClosesIt) {
    world.KeyPress('s');
    world.Step();
    StatsScreen* s = GUIManager::Instance().GetTopUI<StatsScreen>();
    ASSERT_NE(s, nullptr);
    world.KeyPress('s');
    world.Step();
    // The same pointer as before: the second press neither replaced the screen nor put another on
    // top.
    EXPECT_EQ(GUIManager::Instance().GetTopUI<StatsScreen>(), s);
    world.ClickAt(TestWorld::WorldCenter(s->gameObject()->FindDeep("Close")));
    world.Step();
    EXPECT_EQ(GUIManager::Instance().GetTopUI<StatsScreen>(), nullptr);
}

}  // namespace
