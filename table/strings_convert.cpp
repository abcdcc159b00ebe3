/*
 * Builds display texts for durations and percentages from whole numbers.
 */
#include "table/strings_convert.h"

namespace {
// Pads single digits, so 5 becomes "05" while 12 stays "12".
std::string twoDigits(int n) {
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}
}  // namespace

std::string StringsConvert::ConvertToMinutesSeconds(int seconds) {
    std::string hours;
    if (seconds >= 3600) {
        hours = std::to_string(seconds / 3600) + "h:";
        seconds %= 3600;
    }
    return hours + twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

std::string StringsConvert::ConcatPersent(int value) {
    return std::to_string(value) + "%";
}
