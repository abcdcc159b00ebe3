// A daily challenge won through the pointer by its stored solution: the day keeps its medal, and
// the medal's coins are claimed once at the calendar, however fast CLAIM is pressed.
#include <gtest/gtest.h>

#include "frame/gui_manager.h"
#include "frame/time_manager.h"
#include "platform/ui/button.h"
#include "screens/calendar/calendar_screen.h"
#include "screens/reward/register_reward_screens.h"
#include "screens/reward/show_reward_screen.h"
#include "table/daily_challenges.h"
#include "tests/e2e/stage_world.h"

namespace {

constexpr int64_t kJan3Noon = 1798977600000;  // 2027-01-03 12:00 UTC

TEST(DailyChallengeGame, AWonChallengeKeepsItsMedalAndItsCoinsAreClaimedOnce) {
    TimeManager::PinDeviceClock([] { return kJan3Noon; });
    DailyChallenges::Unload();
    {
        stagetest::StageWorld w;
        CalendarScreen::RegisterLayout();
        RegisterRewardScreens();
        ConnectRewardScreens();
        w.settings().calendarRankLevelUp = {240, 480, 900};
        const Solitaire* before = w.stage().GetSolitaire();
        ASSERT_TRUE(DailyChallenges::Start({2027, 1, 3}));
        w.DealSettled(before);
        ASSERT_TRUE(w.settings().isCalendarGame);
        ASSERT_TRUE(w.PlayToWin());
        EXPECT_EQ(DailyChallenges::Medal({2027, 1, 3}), MedalType::Gold);  // the solution is quick
        EXPECT_TRUE(DailyChallenges::Won({2027, 1, 3}));
        const int unpaid = DailyChallenges::UnpaidCoins();
        EXPECT_EQ(unpaid, 50 + 100 + 200);

        // Later, at the calendar: two presses of CLAIM in one frame open one reward.
        w.autoplayer->gameObject()->SetActive(false);
        while (GUIManager::Instance().GetTopUIObj()) {
            GUIManager::Instance().PopUI();
            w.world.Step();
        }
        const long coins = w.player().mGold;
        CalendarScreen::Open();
        w.world.Step(2);
        CalendarScreen* c = GUIManager::Instance().GetTopUI<CalendarScreen>();
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->claim->gameObject()->activeSelf());
        w.world.ClickTwiceInOneFrame(TestWorld::WorldCenter(c->claim->gameObject()));
        w.world.Step();
        auto* reward = GUIManager::Instance().GetTheTopUI<ShowRewardScreen>();
        ASSERT_NE(reward, nullptr);
        reward->OnGetBtnTrigger();
        w.world.Step(3);
        EXPECT_EQ(GUIManager::Instance().GetTheTopUI<ShowRewardScreen>(), nullptr);  // there was only one
        EXPECT_EQ(w.player().mGold, coins + unpaid);
        EXPECT_EQ(DailyChallenges::UnpaidCoins(), 0);
        EXPECT_FALSE(c->claim->gameObject()->activeSelf());
    }
    TimeManager::PinDeviceClock({});
    DailyChallenges::Unload();
}

}  // namespace
