#include "frame/time_manager.h"

#include <charconv>
#include <cstdio>
#include <ctime>

#include <nlohmann/json.hpp>

#include "frame/app_facade.h"
#include "frame/singleton.h"
#include "frame/time_request.h"
#include "platform/json_record.h"
#include "platform/log.h"
#include "platform/time.h"

namespace {
using namespace std::chrono;

std::tm LocalTm(DateTime t) {
    // Floors rather than truncates, so instants before 1970 keep the right second: -1 ms becomes
    // second -1, not second 0.
    std::time_t secs = std::time_t(floor<seconds>(t).time_since_epoch().count());
    std::tm tm{};
    localtime_r(&secs, &tm);
    return tm;
}

std::string Format(const std::tm& tm) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

// The whole text must be one integer (surrounding blanks allowed).
bool ParseInt64(std::string_view s, int64_t& out) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops at the first character it cannot use, so "12x" parses as 12 without an
    // error; only the end test refuses it. Overflow is reported through ec.
    return ec == std::errc() && end == s.data() + s.size();
}

// The calendar the game reads dates in runs from 0001-01-01 to 9999-12-31 (UTC).
constexpr int64_t kEarliestStamp = -62135596800000;
constexpr int64_t kLatestStamp = 253402300799999;

float RealNow() {
    return float(Time::realtimeSinceStartup());
}
}  // namespace

TimeManager* TimeManager::Instance() {
    return AppFacade::Instance().GetManager<TimeManager>("TimeManager");
}

void TimeManager::GetSeverTime(std::function<void()> cb) {
    // The answer comes later, when this manager may be gone; the Ref is tested first, and such an
    // answer is dropped without calling cb.
    Ref<TimeManager> self(this);
    bool sent = TimeRequestLink::Get().RequestTime(
        [self, cb](const std::string& text) {
            if (self && self->OnTimeAnswer(text) && cb) cb();
        },
        kRequestTimeout);
    if (!sent) Log::Warn("TimeManager: no network manager for the time request");
}

bool TimeManager::OnTimeAnswer(const std::string& text) {
    if (text.empty()) return false;
    // Outside text: measured first, so a deep or huge answer costs nothing.
    if (!jsonrec::CheckShape(text)) return false;
    try {
        auto root = nlohmann::json::parse(text, nullptr, false);
        if (root.is_discarded() || !root.is_object()) return false;
        auto data = root.find("data");
        if (data == root.end() || !data->is_object()) return false;
        auto t = data->find("t");
        if (t == data->end()) return false;
        int64_t stamp = 0;
        if (t->is_string()) {
            if (!ParseInt64(t->get_ref<const std::string&>(), stamp)) return false;
        } else if (t->is_number_unsigned()) {
            uint64_t u = t->get<uint64_t>();
            if (u > uint64_t(kLatestStamp)) return false;
            stamp = int64_t(u);
        } else if (t->is_number_integer()) {
            stamp = t->get<int64_t>();
        } else {
            return false;
        }
        // A date the calendar cannot hold is no answer; it would also overflow the clock's sums.
        if (stamp < kEarliestStamp || stamp > kLatestStamp) return false;
        std::tm tm = LocalTm(TicksToDate(stamp));
        networkTimestamp = stamp;
        startScaledGameTime = RealNow();
        onlineTime = tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
        _saveTime = RealNow();
        return true;
    } catch (const std::exception&) {
        return false;  // a bad answer leaves the clock on device time
    }
}

void TimeManager::Update() {
    if (!IsNetworkTime()) return;
    float now = RealNow();
    // A long frame is caught up one second at a time, so 3.4 s since the last step gives three
    // rounds of events.
    int count = int(now - _saveTime);
    if (count < 1) return;
    for (int i = 0; i < count; ++i) {
        ++onlineTime;
        DoEvent(EVENT_TIMEFLOW_SECOND, {});
        // The tests nest because a full hour is also a full minute, and a full day a full hour.
        // onlineTime is not wrapped at midnight, hence the remainders: at 7200 the minute event
        // carries 0 and the hour event 2; at 86400 the hour event carries 0 and the day event
        // follows.
        if (onlineTime % 60 == 0) {
            DoEvent(EVENT_TIMEFLOW_MINUTE, {std::any(onlineTime / 60 % 60)});
            if (onlineTime % 3600 == 0) {
                DoEvent(EVENT_TIMEFLOW_HOUR, {std::any(onlineTime / 3600 % 24)});
                if (onlineTime % 86400 == 0) DoEvent(EVENT_TIMEFLOW_DAY, {});
            }
        }
    }
    // The leftover fraction of a second is dropped.
    _saveTime = now;
}

int64_t TimeManager::ServerTime() const {
    if (!IsNetworkTime()) return -1;
    // Whole milliseconds, in 64 bits: a 32-bit count would run out after 24.8 days of play.
    auto elapsed = int64_t((RealNow() - startScaledGameTime) * 1000.f);
    return networkTimestamp + elapsed;
}

DateTime TimeManager::Now() const {
    if (IsNetworkTime()) return TicksToDate(ServerTime());
    return DeviceNow();
}

int64_t TimeManager::GetTimeStamp() {
    auto* tm = Instance();
    // Without a manager the device clock answers, so this works before one exists.
    DateTime local = tm ? tm->LocalTime() : DeviceNow();
    return GetTimeStamp(local, false);
}

int64_t TimeManager::GetTimeStamp(DateTime time, bool allDay) {
    if (!allDay) return time.time_since_epoch().count();
    std::tm tm = LocalTm(time);
    tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    // -1 lets mktime work out daylight saving for midnight itself, which can differ from the given
    // hour's on a day the clocks change.
    tm.tm_isdst = -1;
    return int64_t(std::mktime(&tm)) * 1000;
}

DateTime TimeManager::TicksToDate(int64_t timeStamp) {
    // The argument counts milliseconds, so 86400000 is 1970-01-02 00:00 UTC.
    return DateTime1970() + milliseconds(timeStamp);
}

bool TimeManager::IsNewDay(DateTime time, bool network) const {
    // With `network` set, an unknown network time gives false rather than a verdict from the
    // device clock.
    if (network && !IsNetworkTime()) return false;
    return IsNewCalendarDay(time, LocalTime());
}

bool TimeManager::IsNewCalendarDay(DateTime a, DateTime b) {
    // The calendar date, not the day of the year: a return on the same date a year later is a new day.
    std::tm x = LocalTm(a), y = LocalTm(b);
    return x.tm_year != y.tm_year || x.tm_mon != y.tm_mon || x.tm_mday != y.tm_mday;
}

namespace {
// Being a Singleton ties the pin to the world; an empty source means the system clock is read.
struct DeviceClockPin : Singleton<DeviceClockPin> {
    std::function<int64_t()> source;
};
}  // namespace

DateTime TimeManager::DeviceNow() {
    if (auto& pin = DeviceClockPin::Instance().source) return TicksToDate(pin());
    return time_point_cast<milliseconds>(system_clock::now());
}

void TimeManager::PinDeviceClock(std::function<int64_t()> source) {
    DeviceClockPin::Instance().source = std::move(source);
}

bool TimeManager::IsNewDayNow(int64_t timeStamp) {
    // `network` is false, so a manager still without a server answer compares against device time.
    if (auto* clock = Instance()) return clock->IsNewDay(timeStamp, false);
    return IsNewCalendarDay(TicksToDate(timeStamp), DeviceNow());
}

// A `now` of 0 means the present. The division drops the fraction: from 1000 to 2999 is 1 second.
int64_t TimeManager::GetSecondBetweenTimeStamp(int64_t before, int64_t now) const {
    if (now == 0) {
        if (IsNetworkTime()) {
            now = ServerTime();
        } else {
            Log::Warn("使用本地时间");
            now = GetTimeStamp();
        }
    }
    return (now - before) / 1000;
}

std::string TimeManager::GetTimeString(DateTime time) {
    return Format(LocalTm(time));
}

std::string TimeManager::GetTimeStringHMS(DateTime time) {
    std::tm tm = LocalTm(time);
    char buf[16];
    // The hour is left out: 14:05:09 gives "05:09".
    std::snprintf(buf, sizeof buf, "%02d:%02d", tm.tm_min, tm.tm_sec);
    return buf;
}

std::string TimeManager::GetBeiJingTime(DateTime time) {
    // Shifts the instant by eight hours and reads it as UTC, so the device's time zone plays no
    // part: 20:00 UTC shows as 04:00 the next day.
    std::time_t secs = std::time_t(floor<seconds>(time + hours(8)).time_since_epoch().count());
    std::tm tm{};
    gmtime_r(&secs, &tm);
    return Format(tm);
}

std::string TimeManager::Countdown(int seconds) {
    int minutes = seconds / 60, rest = seconds % 60;
    // Below 600 seconds the minutes have one digit and need the zero: 599 gives "09:59", 600 gives
    // "10:00".
    return (seconds < 600 ? "0" : "") + std::to_string(minutes) + ":" + (rest <= 9 ? "0" : "") +
           std::to_string(rest);
}

// Reads the text as local time; on a failure it logs the reason and returns the current time.
DateTime TimeManager::GetFormatDate(const std::string& text) const {
    auto fail = [&](const std::string& why) {
        Log::Error("timeString:" + text + "--->" + why);
        return LocalTime();
    };
    // Exactly "yyyy-MM-dd HH:mm:ss".
    static const char* shape = "dddd-dd-dd dd:dd:dd";
    if (text.size() != 19) return fail("String was not recognized as a valid DateTime.");
    // Checked before sscanf, which by itself would also take signs, blanks and shorter fields.
    for (size_t i = 0; i < 19; ++i) {
        bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (shape[i] == 'd' ? !digit : text[i] != shape[i])
            return fail("String was not recognized as a valid DateTime.");
    }
    std::tm tm{};
    std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                &tm.tm_min, &tm.tm_sec);
    // Kept because mktime rewrites tm. It holds the year and month as typed, hence the + 1900 and
    // + 1 in the comparison.
    std::tm want = tm;
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    tm.tm_isdst = -1;
    std::time_t secs = std::mktime(&tm);
    // mktime rolls impossible dates over (Feb 30 -> Mar 2); refuse them as the parser would.
    if (tm.tm_year + 1900 != want.tm_year || tm.tm_mon + 1 != want.tm_mon || tm.tm_mday != want.tm_mday ||
        tm.tm_hour != want.tm_hour || tm.tm_min != want.tm_min || tm.tm_sec != want.tm_sec)
        return fail("The DateTime represented by the string is out of range.");
    return DateTime(seconds(secs));
}
