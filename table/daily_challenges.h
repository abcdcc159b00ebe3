#pragma once
// Daily challenges: one deal a day from the shipped libraries, chosen by the date alone so that every
// player meets the same deal on the same day, with a medal for how fast it was won.
//
// The deal of a date: the date is counted as days since 1970-01-01; even days are draw one, odd days
// draw three; the deal number is 1 + (a 64-bit mix of the day count) modulo the size of that draw
// mode's library. Every deal of both libraries is proven winnable within Vegas's two waste turns,
// so a challenge can be won in every scoring mode.
//
// Medals by the time of the win, against the settings' `calendarRankLevelUp` (seconds for gold,
// silver and bronze, ascending): a win within the first is gold, within the second silver, within
// the third bronze; a slower win still counts as won. Time is the measure because it means the same
// in every scoring mode and rewards playing the day's deal again. A replay keeps the best medal.
// A day's gold medal is a crown; a month with every day won is a trophy.
//
// The record of medals, trophies and the rewards already paid lives under the preferences key
// "CalendarMedals": loaded once, saved at every change, kept aside when unreadable.
#include <string>
#include <tuple>
#include <vector>

#include "platform/record_fields.h"
#include "table/game_settings.h"

// A day of the calendar.
struct CalendarDate {
    int year = 0, month = 0, day = 0;

    bool operator==(const CalendarDate&) const = default;
    auto operator<=>(const CalendarDate&) const = default;
    bool Valid() const;
    // Days since 1970-01-01.
    long DayNumber() const;
    static CalendarDate FromDayNumber(long days);
    // "2027-01-03".
    std::string Text() const;
    static int DaysInMonth(int year, int month);
};

// A day's challenge: its deal and draw mode.
struct DailyChallenge {
    CalendarDate date;
    bool isOneCard = true;
    int dealNumber = 0;
};

// One day of the record: the best medal won, and the medal whose reward was paid.
struct DayMedal {
    std::string date;  // CalendarDate::Text()
    int medal = 0;     // MedalType
    int paidMedal = 0;
    bool won = false;

    static constexpr auto Fields() {
        return std::make_tuple(JsonField("date", &DayMedal::date), JsonField("medal", &DayMedal::medal),
                               JsonField("paidMedal", &DayMedal::paidMedal),
                               JsonField("won", &DayMedal::won));
    }
};

// A month won in full: "2027-01", and whether its reward was paid.
struct MonthTrophy {
    std::string month;
    bool paid = false;

    static constexpr auto Fields() {
        return std::make_tuple(JsonField("month", &MonthTrophy::month),
                               JsonField("paid", &MonthTrophy::paid));
    }
};

struct CalendarRecord {
    std::vector<DayMedal> days;
    std::vector<MonthTrophy> trophies;

    static constexpr auto Fields() {
        return std::make_tuple(JsonField("days", &CalendarRecord::days),
                               JsonField("trophies", &CalendarRecord::trophies));
    }
};

class DailyChallenges {
public:
    static constexpr const char* kKey = "CalendarMedals";
    static constexpr size_t kMaxDays = 20000;  // far beyond any real calendar: refused past it
    // Coins paid the first time a day reaches a medal (bronze, silver, gold), and for a trophy.
    static constexpr int kMedalCoins[4] = {0, 50, 100, 200};
    static constexpr int kTrophyCoins = 1000;

    // The challenge of a date, by the date alone (the libraries' sizes are those shipped).
    static DailyChallenge ForDate(CalendarDate date);
    // The draw mode and deal of a date, given the sizes of the two libraries.
    static DailyChallenge ForDate(CalendarDate date, int oneCardLibrary, int threeCardLibrary);

    // Today on the local clock of the game (the pinned device clock in tests).
    static CalendarDate Today();
    // The first month shown: the month of the settings' start date ("StartCallendarDate").
    static CalendarDate FirstDay();
    // Whether a date may be played: from the first month shown up to today.
    static bool Playable(CalendarDate date);

    // Deals the challenge of `date` as a fresh game through the flow's calendar entry. False (and
    // nothing changes) for a date that cannot be played or a deal that cannot be read.
    static bool Start(CalendarDate date);

    // The medal a win of `seconds` earns under the thresholds.
    static MedalType MedalFor(int seconds, const std::vector<int>& thresholds);
    // Called with every counted win: in a challenge, the day is marked won and its medal kept when
    // better. Returns the medal of this win (None outside a challenge).
    static MedalType OnWin(int seconds);

    static MedalType Medal(CalendarDate date);
    static bool Won(CalendarDate date);
    // Gold medals and months won in full.
    static int Crowns();
    static int Trophies();
    static bool HasTrophy(int year, int month);

    // Coins earned by medals and trophies and not yet paid.
    static int UnpaidCoins();
    // Marks every unpaid medal and trophy as paid, saves, and returns the coins they make. The
    // caller pays them; a second call returns 0.
    static int TakeUnpaidCoins();

    static const CalendarRecord& Record();
    static void Load();
    static void Save();
    // Forgets the loaded record (tests start over from the stored key).
    static void Unload();
};
