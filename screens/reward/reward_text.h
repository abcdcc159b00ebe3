#pragma once
// Amounts as the reward screens print them: a float in its shortest form (10 as "10", 0.5 as
// "0.5", 1.25 as "1.25").
#include <charconv>
#include <cmath>
#include <string>

inline std::string FloatText(float value) {
    if (!std::isfinite(value)) return "0";
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}
