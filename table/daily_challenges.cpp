#include "table/daily_challenges.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <exception>
#include <optional>

#include "economy/game_data_manager.h"
#include "engine/deal_library.h"
#include "frame/time_manager.h"
#include "platform/json_record.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "table/continue_match_link.h"
#include "table/deal_numbers.h"
#include "table/game_flow_dispatcher.h"
#include "table/player_pref_api.h"
#include "table/stage_manager.h"

SOLITAIRE_JSON_RECORD(CalendarRecord);

namespace {
using namespace std::chrono;

struct Loaded {
    bool loaded = false;
    CalendarRecord record;
};

Loaded& state() {
    static Loaded s;
    return s;
}

CalendarRecord& record() {
    if (!state().loaded) DailyChallenges::Load();
    return state().record;
}

// SplitMix64's finaliser: neighbouring days land far apart in the library.
uint64_t mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

DayMedal* findDay(const CalendarDate& date) {
    const std::string key = date.Text();
    for (DayMedal& d : record().days)
        if (d.date == key) return &d;
    return nullptr;
}

std::string monthText(int year, int month) {
    return CalendarDate{year, month, 1}.Text().substr(0, 7);
}

bool readDate(const std::string& text, CalendarDate& out) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    auto number = [&](size_t at, size_t n) {
        int v = 0;
        for (size_t i = at; i < at + n; ++i) {
            if (text[i] < '0' || text[i] > '9') return -1;
            v = v * 10 + (text[i] - '0');
        }
        return v;
    };
    out = {number(0, 4), number(5, 2), number(8, 2)};
    return out.Valid();
}

// A month is won in full when every one of its days is won.
bool monthWon(int year, int month) {
    const int days = CalendarDate::DaysInMonth(year, month);
    for (int d = 1; d <= days; ++d)
        if (!DailyChallenges::Won({year, month, d})) return false;
    return true;
}
}  // namespace

bool CalendarDate::Valid() const {
    return year >= 1970 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

long CalendarDate::DayNumber() const {
    const sys_days d =
        std::chrono::year{year} / std::chrono::month{unsigned(month)} / std::chrono::day{unsigned(day)};
    return long(d.time_since_epoch().count());
}

CalendarDate CalendarDate::FromDayNumber(long days) {
    const year_month_day ymd{sys_days{std::chrono::days{days}}};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

std::string CalendarDate::Text() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return buf;
}

int CalendarDate::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    const year_month_day_last last{std::chrono::year{year} / std::chrono::month{unsigned(month)} /
                                   std::chrono::last};
    return int(unsigned(last.day()));
}

DailyChallenge DailyChallenges::ForDate(CalendarDate date, int oneCardLibrary, int threeCardLibrary) {
    DailyChallenge c;
    c.date = date;
    if (!date.Valid()) return c;
    const long day = date.DayNumber();
    c.isOneCard = day % 2 == 0;
    const int size = c.isOneCard ? oneCardLibrary : threeCardLibrary;
    if (size > 0) c.dealNumber = 1 + int(mix(uint64_t(day)) % uint64_t(size));
    return c;
}

DailyChallenge DailyChallenges::ForDate(CalendarDate date) {
    return ForDate(date, DealNumbers::LibrarySize(true), DealNumbers::LibrarySize(false));
}

CalendarDate DailyChallenges::Today() {
    TimeManager* tm = TimeManager::Instance();
    const DateTime now = tm ? tm->LocalTime() : TimeManager::DeviceNow();
    const std::time_t t = system_clock::to_time_t(time_point_cast<system_clock::duration>(now));
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

CalendarDate DailyChallenges::FirstDay() {
    const GameSettings& s = GameSettings::Instance();
    CalendarDate first{s.startYear, s.startMonth, 1};
    const CalendarDate today = Today();
    if (!first.Valid() || first > today) first = {today.year, today.month, 1};
    return first;
}

bool DailyChallenges::Playable(CalendarDate date) {
    return date.Valid() && date >= FirstDay() && date <= Today();
}

bool DailyChallenges::Start(CalendarDate date) {
    if (!Playable(date)) {
        Log::Warn("daily challenge " + date.Text() + " cannot be played");
        return false;
    }
    const DailyChallenge c = ForDate(date);
    GameSettings& s = GameSettings::Instance();
    const bool drawBefore = s.isOneCardSet;
    s.isOneCardSet = c.isOneCard;
    if (c.dealNumber < 1 || !DealNumbers::Choose(c.dealNumber)) {
        s.isOneCardSet = drawBefore;
        return false;
    }
    s.calendarIsOneCardSet = c.isOneCard;
    s.calendarGameDay = date.day;
    s.calendarGameMonth = date.month;
    s.calendarGameYear = date.year;
    s.calendarTryEarnPoints = 0;
    // The game in progress is given up; the challenge starts with fresh counters.
    ContinueMatchLink::ClearAllDataCard(false);
    if (GameDataManager::Instance().mPlayerData) GameDataManager::Instance().RestSingleData();
    PlayerPrefAPI::Set();
    Log::Info("daily challenge " + date.Text() + ": deal " + std::to_string(c.dealNumber) +
              (c.isOneCard ? " draw 1" : " draw 3"));
    if (GameFlowDispatcher* flow = GameFlowDispatcher::Instance()) {
        flow->FromCalendarToGame();
    } else {
        s.isGameStarted = false;
        s.isCalendarGame = true;
        if (StageManager* stage = StageManager::Instance()) stage->OnNewGame();
    }
    return true;
}

MedalType DailyChallenges::MedalFor(int seconds, const std::vector<int>& thresholds) {
    // Gold, silver, bronze: the first threshold the time is within, from the strictest.
    static constexpr MedalType kByRank[3] = {MedalType::Gold, MedalType::Silver, MedalType::Bronze};
    for (size_t i = 0; i < thresholds.size() && i < 3; ++i)
        if (seconds <= thresholds[i]) return kByRank[i];
    return MedalType::None;
}

MedalType DailyChallenges::OnWin(int seconds) {
    GameSettings& s = GameSettings::Instance();
    if (!s.isCalendarGame) return MedalType::None;
    const CalendarDate date{s.calendarGameYear, s.calendarGameMonth, s.calendarGameDay};
    if (!date.Valid()) return MedalType::None;
    const MedalType medal = MedalFor(seconds, s.calendarRankLevelUp);
    DayMedal* day = findDay(date);
    if (!day) {
        record().days.push_back(DayMedal{date.Text(), 0, 0, false});
        day = &record().days.back();
    }
    day->won = true;
    day->medal = std::max(day->medal, int(medal));
    if (monthWon(date.year, date.month) && !HasTrophy(date.year, date.month))
        record().trophies.push_back(MonthTrophy{monthText(date.year, date.month), false});
    Save();
    Log::Info("daily challenge " + date.Text() + " won in " + std::to_string(seconds) + " s, medal " +
              std::to_string(int(medal)) + ", best " + std::to_string(day->medal));
    return medal;
}

MedalType DailyChallenges::Medal(CalendarDate date) {
    const DayMedal* d = findDay(date);
    return d ? MedalType(d->medal) : MedalType::None;
}

bool DailyChallenges::Won(CalendarDate date) {
    const DayMedal* d = findDay(date);
    return d && d->won;
}

int DailyChallenges::Crowns() {
    return int(std::count_if(record().days.begin(), record().days.end(),
                             [](const DayMedal& d) { return d.medal == int(MedalType::Gold); }));
}

int DailyChallenges::Trophies() {
    return int(record().trophies.size());
}

bool DailyChallenges::HasTrophy(int year, int month) {
    const std::string key = monthText(year, month);
    return std::any_of(record().trophies.begin(), record().trophies.end(),
                       [&](const MonthTrophy& t) { return t.month == key; });
}

int DailyChallenges::UnpaidCoins() {
    int coins = 0;
    for (const DayMedal& d : record().days)
        for (int m = d.paidMedal + 1; m <= d.medal && m <= 3; ++m) coins += kMedalCoins[m];
    for (const MonthTrophy& t : record().trophies)
        if (!t.paid) coins += kTrophyCoins;
    return coins;
}

int DailyChallenges::TakeUnpaidCoins() {
    const int coins = UnpaidCoins();
    if (coins == 0) return 0;
    for (DayMedal& d : record().days) d.paidMedal = std::max(d.paidMedal, d.medal);
    for (MonthTrophy& t : record().trophies) t.paid = true;
    Save();  // marked paid before the caller pays
    return coins;
}

const CalendarRecord& DailyChallenges::Record() {
    return record();
}

void DailyChallenges::Load() {
    Loaded& s = state();
    s.loaded = true;
    s.record = CalendarRecord{};
    if (!PlayerPrefs::HasKey(kKey)) return;
    std::optional<std::string> text = PlayerPrefs::FindString(kKey);
    std::string why;
    std::optional<CalendarRecord> rec;
    if (text) rec = FromJsonText<CalendarRecord>(*text, &why, true);
    if (rec && (rec->days.size() > kMaxDays || rec->trophies.size() > kMaxDays)) {
        rec.reset();
        why = "too many entries";
    }
    if (rec) {
        for (const DayMedal& d : rec->days) {
            CalendarDate date;
            if (!readDate(d.date, date) || d.medal < 0 || d.medal > 3 || d.paidMedal < 0 || d.paidMedal > 3) {
                rec.reset();
                why = "a day out of range";
                break;
            }
        }
    }
    if (!rec) {
        const std::string aside = PlayerPrefs::KeepAside(kKey);
        Log::Error(std::string(kKey) + " unreadable (" + (text ? why : std::string("not a text")) +
                   "), kept as " + aside + "; the calendar starts empty");
        return;
    }
    s.record = std::move(*rec);
}

void DailyChallenges::Save() {
    PlayerPrefs::SetString(kKey, ToJsonText(record()));
}

void DailyChallenges::Unload() {
    state() = Loaded{};
}
