#include "economy/economy_hooks.h"

#include <chrono>
#include <ctime>

namespace {
std::tm localDate(int64_t ms) {
    std::time_t t = std::time_t(ms / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}
}  // namespace

int64_t EconomyHooks::Now() const {
    if (now) return now();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool EconomyHooks::IsNewDay(int64_t timeStamp) const {
    if (isNewDay) return isNewDay(timeStamp);
    // The calendar date, as the game's clock compares them: the same date a year later is a new day.
    std::tm a = localDate(timeStamp), b = localDate(Now());
    return a.tm_year != b.tm_year || a.tm_mon != b.tm_mon || a.tm_mday != b.tm_mday;
}
