// The win dance inside the win sequence: between the win window and the result, its tap, and a
// new deal made while it runs.
#include <gtest/gtest.h>

#include "platform/player_prefs.h"
#include "stage_world.h"
#include "table/player_pref_api.h"
#include "view/dance_initer.h"
#include "view/dance_manager.h"

namespace stagetest {
namespace {

struct DanceWin {
    explicit DanceWin(StageWorld& w) : w(w) {
        w.windows.showWinWindow = [](std::function<void()> onLoaded) { onLoaded(); };
        w.hud.showTriggerFullWithTap = [this](std::function<void()> f) { tap = std::move(f); };
    }
    DanceManager& dance() { return *w.view().dance->danceManager; }

    StageWorld& w;
    std::function<void()> tap;
};

TEST(StageDance, TheDanceRunsBetweenTheWinWindowAndTheResultAndATapEndsItOnce) {
    for (bool tapped : {false, true}) {
        SCOPED_TRACE(tapped ? "tapped" : "danced to its end");
        StageWorld w;
        DanceWin win(w);
        ASSERT_TRUE(w.PlayToWin());
        ASSERT_TRUE(w.world.StepUntil([&] { return win.dance().IsDancing(); }, 45 * 2));
        const auto cues = w.Cues();
        EXPECT_EQ(std::count(cues.begin(), cues.end(), "Claps"), 1);
        // The first win dances figure 0 and keeps the next one for the next win.
        EXPECT_EQ(win.dance().dancerData.track, DanceIniter::MakeFigure(0).track);
        auto stored = PlayerPrefAPI::ParseSetting(PlayerPrefs::GetString("Setting"));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->settings.danceCurrentCounter, 1);

        w.world.RunFor(tapped ? 3 : 20);
        EXPECT_EQ(w.resultWindows, 0);
        if (tapped) {
            ASSERT_TRUE(win.tap);
            win.tap();
            EXPECT_EQ(w.resultWindows, 1);  // at once, not after the cards have flown off
            EXPECT_TRUE(win.dance().isOutsideFlying);
        }
        w.world.RunFor(tapped ? 1 : 3.5);
        EXPECT_FALSE(win.dance().IsDancing());
        if (win.tap) win.tap();  // a late second tap
        EXPECT_EQ(w.resultWindows, 1);
        EXPECT_EQ(w.Ads(), std::vector<std::string>{"WinAD"});
    }
}

TEST(StageDance, ANewDealDuringTheDanceDropsItAndTheWonGameShowsNoResult) {
    StageWorld w;
    DanceWin win(w);
    ASSERT_TRUE(w.PlayToWin());
    ASSERT_TRUE(w.world.StepUntil([&] { return win.dance().IsDancing(); }, 45 * 2));
    w.world.RunFor(4);
    const Solitaire* won = w.stage().GetSolitaire();
    w.stage().OnNewGamePressed();
    w.DealSettled(won);
    EXPECT_FALSE(win.dance().IsDancing());
    ASSERT_TRUE(win.tap);
    win.tap();  // the old overlay's tap, late
    w.world.RunFor(25);
    EXPECT_EQ(w.resultWindows, 0);
    EXPECT_FALSE(w.rules().isGameWin);
}

}  // namespace
}  // namespace stagetest
