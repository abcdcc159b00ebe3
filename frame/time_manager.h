#pragma once
// The game's clock: network time once it is known (device time until then), date and time-stamp
// conversions, and the clock events "1TimeManager" (second), "2TimeManager" (minute, with the
// minute of the hour), "3TimeManager" (hour, with the hour of the day) and "4TimeManager" (day).
//
//   TimeManager::Instance()->AddEvent(TimeManager::EVENT_TIMEFLOW_SECOND, handler, true);
//
// Date-times are instants; their calendar fields are read in local time.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "frame/manager_base.h"

using DateTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::milliseconds>;

class TimeManager : public ManagerBase<TimeManager> {
public:
    static constexpr int EVENT_TIMEFLOW_SECOND = 1;
    static constexpr int EVENT_TIMEFLOW_MINUTE = 2;
    static constexpr int EVENT_TIMEFLOW_HOUR = 3;
    static constexpr int EVENT_TIMEFLOW_DAY = 4;
    static constexpr int kRequestTimeout = 5;  // seconds

    static TimeManager* Instance();

    void Init() { GetSeverTime(nullptr); }
    // One GET to the time service; `cb` runs after a good answer.
    void GetSeverTime(std::function<void()> cb);
    // Takes a time-service answer; false (and nothing changed) when it is malformed.
    bool OnTimeAnswer(const std::string& text);

    void Update() override;

    bool IsNetworkTime() const { return networkTimestamp != 0; }
    int64_t ServerTime() const;  // -1 without an answer
    DateTime Now() const;
    DateTime LocalTime() const { return Now(); }

    static DateTime DateTime1970() { return DateTime{}; }
    static int64_t GetTimeStamp();
    static int64_t GetTimeStamp(DateTime time, bool allDay);
    static DateTime TicksToDate(int64_t timeStamp);
    // Whether the date (year, month, day in local time) differs from today's.
    bool IsNewDay(DateTime time, bool network) const;
    bool IsNewDay(int64_t timeStamp, bool network) const { return IsNewDay(TicksToDate(timeStamp), network); }
    int64_t GetSecondBetweenTimeStamp(int64_t before, int64_t now) const;
    // Whether two instants fall on different local calendar dates.
    static bool IsNewCalendarDay(DateTime a, DateTime b);
    // The device clock. A test world may pin it to a source of time stamps (milliseconds since
    // the epoch); the pin goes with the world.
    static DateTime DeviceNow();
    static void PinDeviceClock(std::function<int64_t()> source);
    // Whether `timeStamp` lies on another local date than now:
    // the clock manager's answer when it runs, else the device clock's.
    static bool IsNewDayNow(int64_t timeStamp);

    static std::string GetTimeString(DateTime time);     // "yyyy-MM-dd HH:mm:ss"
    static std::string GetTimeStringHMS(DateTime time);  // "mm:ss"
    static std::string GetBeiJingTime(DateTime time);    // UTC+8, as GetTimeString
    static std::string Countdown(int seconds);           // "01:05", "10:00", "100:00"
    DateTime GetFormatDate(const std::string& text) const;

    int64_t networkTimestamp = 0;
    float startScaledGameTime = 0;
    int onlineTime = 0;
    float _saveTime = 0;
    std::string address;
};
