// The daily challenges: the deal of a date, the medals and trophies kept in their record, and the
// calendar screen reached by its key and by the pointer, over the whole table with the real HUD.
#include <gtest/gtest.h>

#include "engine/deal_library.h"
#include "frame/gui_manager.h"
#include "frame/time_manager.h"
#include "platform/input_queue.h"
#include "platform/json_record.h"
#include "platform/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "screens/calendar/calendar_screen.h"
#include "screens/reward/register_reward_screens.h"
#include "screens/settings/register_settings_screens.h"
#include "screens/settings/settings_screen.h"
#include "screens/stats/stats_screen.h"
#include "table/daily_challenges.h"
#include "table/player_pref_api.h"
#include "tests/hud/hud_world.h"

using hudtest::HudWorld;

namespace {

constexpr int64_t kJan3Noon = 1798977600000;  // 2027-01-03 12:00 UTC

// The table with the calendar's clock pinned to a day and the first month set.
struct CalendarWorld : HudWorld {
    explicit CalendarWorld(int64_t now = kJan3Noon) {
        TimeManager::PinDeviceClock([now] { return now; });
        DailyChallenges::Unload();
        CalendarScreen::RegisterLayout();
        GameObject::Create("CalendarScreenKey")->AddComponent<CalendarScreenKey>();  // as the game's scene
        RegisterRewardScreens();
        ConnectRewardScreens();
        settings().startYear = 2026;
        settings().startMonth = 12;
        settings().startDay = 20;
        world.Step();
    }
    ~CalendarWorld() override {
        TimeManager::PinDeviceClock({});
        DailyChallenges::Unload();
    }
    CalendarScreen* Calendar() { return GUIManager::Instance().GetTopUI<CalendarScreen>(); }
    CalendarScreen* OpenByKey() {
        world.KeyPress('d');
        world.Step(2);
        return Calendar();
    }
    void Press(GameObject* go) {
        world.ClickAt(TestWorld::WorldCenter(go));
        world.Step();
    }
    // A cell of the shown month by its day.
    GameObject* Cell(CalendarScreen* c, int day) {
        for (int i = 0; i < CalendarScreen::kCells; ++i)
            if (c->CellDate(i).day == day) return c->cells[size_t(i)].root;
        return nullptr;
    }
    // A challenge of `date` won in `seconds`.
    void WinChallenge(CalendarDate date, int seconds) {
        settings().isCalendarGame = true;
        settings().calendarGameYear = date.year;
        settings().calendarGameMonth = date.month;
        settings().calendarGameDay = date.day;
        DailyChallenges::OnWin(seconds);
        settings().isCalendarGame = false;
    }
};

TEST(DailyChallenge, TheDealOfADateComesFromTheDateAlone) {
    struct Case {
        CalendarDate date;
        bool oneCard;
        int deal;
    };
    // Pinned: a change of the choice would give players on the same day different deals.
    for (Case c :
         {Case{{2027, 1, 3}, false, 467}, Case{{2027, 1, 2}, true, 0}, Case{{2026, 12, 31}, true, 0}}) {
        const DailyChallenge a = DailyChallenges::ForDate(c.date, 2000, 2000);
        const DailyChallenge b = DailyChallenges::ForDate(c.date, 2000, 2000);
        EXPECT_EQ(a.isOneCard, c.oneCard) << c.date.Text();
        EXPECT_EQ(a.dealNumber, b.dealNumber);
        if (c.deal) {
            EXPECT_EQ(a.dealNumber, c.deal) << c.date.Text();
        }
        EXPECT_GE(a.dealNumber, 1);
        EXPECT_LE(a.dealNumber, 2000);
    }
    // Neighbouring days alternate the draw mode and rarely share a deal.
    int same = 0;
    for (long d = 20000; d < 20400; ++d) {
        const DailyChallenge x = DailyChallenges::ForDate(CalendarDate::FromDayNumber(d), 2000, 2000);
        const DailyChallenge y = DailyChallenges::ForDate(CalendarDate::FromDayNumber(d + 2), 2000, 2000);
        EXPECT_NE(x.isOneCard,
                  DailyChallenges::ForDate(CalendarDate::FromDayNumber(d + 1), 2000, 2000).isOneCard);
        same += x.dealNumber == y.dealNumber;
    }
    EXPECT_LT(same, 3);
    EXPECT_EQ(CalendarDate::FromDayNumber(CalendarDate{2027, 1, 3}.DayNumber()), (CalendarDate{2027, 1, 3}));
    EXPECT_EQ(CalendarDate::DaysInMonth(2028, 2), 29);
    EXPECT_FALSE((CalendarDate{2027, 2, 29}).Valid());
}

TEST(DailyChallenge, TheSameDateGivesTheSameChallengeWhateverTheMachinesClockAndRecords) {
    // Two players on the same date: different devices, start dates and records.
    DailyChallenge first, second;
    {
        CalendarWorld w;
        first = DailyChallenges::ForDate({2027, 1, 3});
    }
    {
        CalendarWorld w(kJan3Noon + 6 * 3600 * 1000LL);
        w.settings().startYear = 2027;
        w.settings().startMonth = 1;
        w.WinChallenge({2027, 1, 1}, 100);
        second = DailyChallenges::ForDate({2027, 1, 3});
    }
    EXPECT_EQ(first.isOneCard, second.isOneCard);
    EXPECT_EQ(first.dealNumber, second.dealNumber);
}

TEST(DailyChallenge, AMedalIsKeptImprovedAndNeverLowered) {
    CalendarWorld w;
    w.settings().calendarRankLevelUp = {240, 480, 900};
    const CalendarDate day{2027, 1, 2};
    struct Step {
        int seconds;
        MedalType thisWin, best;
    };
    for (Step s :
         {Step{700, MedalType::Bronze, MedalType::Bronze}, Step{2000, MedalType::None, MedalType::Bronze},
          Step{300, MedalType::Silver, MedalType::Silver}, Step{800, MedalType::Bronze, MedalType::Silver},
          Step{240, MedalType::Gold, MedalType::Gold}, Step{241, MedalType::Silver, MedalType::Gold}}) {
        w.settings().isCalendarGame = true;
        w.settings().calendarGameYear = day.year;
        w.settings().calendarGameMonth = day.month;
        w.settings().calendarGameDay = day.day;
        EXPECT_EQ(DailyChallenges::OnWin(s.seconds), s.thisWin) << s.seconds;
        EXPECT_EQ(DailyChallenges::Medal(day), s.best) << s.seconds;
        EXPECT_TRUE(DailyChallenges::Won(day));
    }
    EXPECT_EQ(DailyChallenges::Crowns(), 1);
    // Kept through a new start.
    DailyChallenges::Unload();
    EXPECT_EQ(DailyChallenges::Medal(day), MedalType::Gold);
    // Outside a challenge a win changes nothing.
    w.settings().isCalendarGame = false;
    EXPECT_EQ(DailyChallenges::OnWin(10), MedalType::None);
    EXPECT_EQ(DailyChallenges::Record().days.size(), 1u);
}

TEST(DailyChallenge, AMonthWonInFullGivesItsTrophyOnceAndItsCoinsArePaidOnce) {
    CalendarWorld w;
    w.settings().calendarRankLevelUp = {240, 480, 900};
    for (int d = 1; d <= 31; ++d) {
        if (d == 17) continue;
        w.WinChallenge({2026, 12, d}, 1000);  // won, no medal
    }
    EXPECT_EQ(DailyChallenges::Trophies(), 0);
    w.WinChallenge({2026, 12, 17}, 100);  // the last day, gold
    EXPECT_EQ(DailyChallenges::Trophies(), 1);
    EXPECT_TRUE(DailyChallenges::HasTrophy(2026, 12));
    w.WinChallenge({2026, 12, 17}, 100);
    w.WinChallenge({2026, 12, 5}, 300);
    EXPECT_EQ(DailyChallenges::Trophies(), 1);
    // Gold paid as bronze + silver + gold, silver as bronze + silver, and the trophy.
    const int expected = 50 + 100 + 200 + 50 + 100 + DailyChallenges::kTrophyCoins;
    EXPECT_EQ(DailyChallenges::UnpaidCoins(), expected);
    EXPECT_EQ(DailyChallenges::TakeUnpaidCoins(), expected);
    EXPECT_EQ(DailyChallenges::TakeUnpaidCoins(), 0);
    DailyChallenges::Unload();  // and not again after a restart
    EXPECT_EQ(DailyChallenges::UnpaidCoins(), 0);
}

TEST(DailyChallenge, TheRecordRoundTripsAndABadOneIsKeptAside) {
    CalendarWorld w;
    w.WinChallenge({2027, 1, 1}, 100);
    const std::string stored = PlayerPrefs::GetString(DailyChallenges::kKey);
    DailyChallenges::Unload();
    EXPECT_EQ(DailyChallenges::Medal({2027, 1, 1}), MedalType::Gold);
    EXPECT_EQ(ToJsonText(DailyChallenges::Record()), stored);

    struct Case {
        const char* name;
        std::string text;
    };
    for (const Case& c : {Case{"not json", "{\"days\":["},
                          Case{"medal out of range", R"({"days":[{"date":"2027-01-01","medal":7}]})"},
                          Case{"no date", R"({"days":[{"date":"2027-13-01","medal":1}]})"},
                          Case{"wrong type", R"({"days":"many"})"}}) {
        PlayerPrefs::SetString(DailyChallenges::kKey, c.text);
        DailyChallenges::Unload();
        EXPECT_EQ(DailyChallenges::Record().days.size(), 0u) << c.name;
        EXPECT_FALSE(PlayerPrefs::HasKey(DailyChallenges::kKey)) << c.name;  // moved aside, not overwritten
        bool logged = false;
        for (auto& line : w.world.logLines())
            logged |= line.text.find("CalendarMedals unreadable") != std::string::npos;
        EXPECT_TRUE(logged) << c.name;
    }
}

TEST(CalendarScreen, TheKeyOpensTodaysMonthWithDaysToComeLockedAndPlayDealsTheChosenDay) {
    CalendarWorld w;
    CalendarScreen* c = w.OpenByKey();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->monthText->text(), "JANUARY 2027");
    EXPECT_EQ(c->Selected(), (CalendarDate{2027, 1, 3}));
    // 1 January 2027 is a Friday: the fifth cell of a week that starts on Monday.
    EXPECT_EQ(c->CellDate(4), (CalendarDate{2027, 1, 1}));
    EXPECT_FALSE(c->CellDate(3).Valid());
    GameObject* tomorrow = w.Cell(c, 4);
    ASSERT_NE(tomorrow, nullptr);
    EXPECT_FALSE(tomorrow->GetComponent<Button>()->interactable());
    w.Press(tomorrow);
    EXPECT_EQ(c->Selected(), (CalendarDate{2027, 1, 3}));  // locked days are not chosen
    // The arrow keys turn the months as the arrows do.
    w.world.KeyPress(Key::Left);
    ASSERT_EQ(w.Calendar(), c);
    EXPECT_EQ(c->Month(), 12);
    w.world.KeyPress(Key::Right);
    EXPECT_EQ(c->Month(), 1);
    // The month before is the first one shown; the one after is still to come.
    w.Press(c->next->gameObject());
    EXPECT_EQ(c->Month(), 1);
    w.Press(c->previous->gameObject());
    EXPECT_EQ(c->Month(), 12);
    EXPECT_EQ(c->Year(), 2026);
    w.Press(c->previous->gameObject());
    EXPECT_EQ(c->Month(), 12);
    w.Press(w.Cell(c, 2));
    EXPECT_EQ(c->Selected(), (CalendarDate{2026, 12, 2}));

    // Two presses of PLAY in one frame deal the challenge once.
    const int serial = w.stage().DealSerial();
    const Solitaire* before = w.stage().GetSolitaire();
    const Vector2 play = TestWorld::WorldCenter(c->play->gameObject());
    w.world.ClickTwiceInOneFrame(play);
    w.DealSettled(before);
    EXPECT_EQ(w.stage().DealSerial(), serial + 1);
    EXPECT_EQ(w.Calendar(), nullptr);
    EXPECT_TRUE(w.settings().isCalendarGame);
    EXPECT_EQ(w.settings().calendarGameDay, 2);
    EXPECT_EQ(w.settings().calendarGameMonth, 12);
    EXPECT_EQ(w.settings().calendarIsOneCardSet, DailyChallenges::ForDate({2026, 12, 2}).isOneCard);
    EXPECT_EQ(w.settings().isOneCardSet, w.settings().calendarIsOneCardSet);
    EXPECT_EQ(w.settings().dealNumber, DailyChallenges::ForDate({2026, 12, 2}).dealNumber);
}

TEST(CalendarScreen, DuringAChallengeTheDrawModeIsRefusedAndTheStatisticsShowCrownsAndTrophies) {
    CalendarWorld w;
    RegisterSettingsScreens();
    ASSERT_TRUE(DailyChallenges::Start({2027, 1, 2}));
    w.DealSettled();
    const std::string deal = w.settings().calendarData[0];
    GUIManager::Instance().ShowUI<SettingsScreen>("SettingsScreen", false, false, nullptr);
    w.world.Step(2);
    auto* s = GUIManager::Instance().GetTopUI<SettingsScreen>();
    ASSERT_NE(s, nullptr);
    s->OnNumberOfSuits(!w.settings().isOneCardSet);
    w.world.Step();
    ASSERT_FALSE(w.dialogs.empty());
    EXPECT_EQ(w.dialogs.back(), "Can not be changed!");
    EXPECT_EQ(w.settings().isOneCardSet, w.settings().calendarIsOneCardSet);
    EXPECT_EQ(w.settings().calendarData[0], deal);
    // A change of scoring deals the same challenge again under the new rules, from its start.
    const std::vector<ContractCommand> solution = w.engine().GetSolution();
    w.rules().AddMoves();
    s->OnScoring(1);
    ASSERT_EQ(w.dialogRequests.back().title, "GAME MODE CHANGED");
    s->OnOkChange();  // as once its video has been watched
    w.world.Step(30);
    w.Settle();
    EXPECT_TRUE(w.settings().isVegasSet);
    EXPECT_TRUE(w.settings().isCalendarGame);
    EXPECT_EQ(w.engine().GetSolution(), solution);
    EXPECT_EQ(w.player().mMoves, 0);
    ASSERT_FALSE(w.hud->playModes.empty());
    for (Text* t : w.hud->playModes) {
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->text(), "DAILY");
    }

    for (int d = 1; d <= 31; ++d) w.WinChallenge({2026, 12, d}, 100);
    StatsScreen::Open();
    w.world.Step(2);
    auto* stats = GUIManager::Instance().GetTopUI<StatsScreen>();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->textCrowns->text(), "Crowns 31");
    EXPECT_EQ(stats->textTropy->text(), "Trophies 1");
}

}  // namespace
