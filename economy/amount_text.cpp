#include "economy/amount_text.h"

#include <cmath>
#include <cstdio>

namespace {

std::string grouped(uint64_t whole) {
    std::string s = std::to_string(whole);
    for (int i = int(s.size()) - 3; i > 0; i -= 3) s.insert(size_t(i), ",");
    return s;
}

// Cents of a dollar amount, rounded half away from zero, and clamped far beyond any balance.
int64_t toCents(double dollars) {
    if (!std::isfinite(dollars)) return 0;
    constexpr double kLimit = 1e15;
    const double cents = std::round(dollars * 100.0);
    if (cents > kLimit) return int64_t(kLimit);
    if (cents < -kLimit) return -int64_t(kLimit);
    return int64_t(cents);
}

}  // namespace

std::string MoneyDigits(double dollars, Cents cents) {
    const int64_t all = toCents(dollars);
    const uint64_t magnitude = uint64_t(all < 0 ? -all : all);
    std::string text = (all < 0 ? "-" : "") + grouped(magnitude / 100);
    const unsigned rest = unsigned(magnitude % 100);
    if (cents == Cents::Always || rest != 0) {
        char buf[4];
        std::snprintf(buf, sizeof buf, ".%02u", rest);
        text += buf;
        if (cents == Cents::WhenNeeded && text.back() == '0') text.pop_back();
    }
    return text;
}

std::string MoneyText(double dollars, Cents cents) {
    std::string digits = MoneyDigits(dollars, cents);
    if (!digits.empty() && digits[0] == '-') return "-$" + digits.substr(1);
    return "$" + digits;
}

float RoundToCents(double dollars) {
    return float(double(toCents(dollars)) / 100.0);
}

std::string CoinText(int64_t coins) {
    const uint64_t magnitude = coins < 0 ? uint64_t(0) - uint64_t(coins) : uint64_t(coins);
    return (coins < 0 ? "-" : "") + grouped(magnitude);
}

std::string AmountText(ResourceType type, double amount) {
    if (type == ResourceType::MONEY) return MoneyText(amount);
    if (!std::isfinite(amount)) return "0";
    return CoinText(int64_t(amount));
}
