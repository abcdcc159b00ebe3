#pragma once
// Time and percent texts of the statistics and the result lines.
#include <string>

class StringsConvert {
public:
    // "mm:ss" below an hour ("01:15"); from an hour on the whole hours go in front ("1h:01:40").
    static std::string ConvertToMinutesSeconds(int seconds);
    // "33%".
    static std::string ConcatPersent(int value);
};
