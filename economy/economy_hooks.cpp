#include "economy/economy_hooks.h"

#include <chrono>
#include <ctime>

namespace {
int localDayOfYear(int64_t ms) {
    std::time_t t = std::time_t(ms / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm.tm_yday;
}
}  // namespace

int64_t EconomyHooks::Now() const {
    if (now) return now();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool EconomyHooks::IsNewDay(int64_t timeStamp) const {
    if (isNewDay) return isNewDay(timeStamp);
    // Only the day of the year counts, as the game's clock compares days.
    return localDayOfYear(timeStamp) != localDayOfYear(Now());
}
