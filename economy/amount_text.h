#pragma once
// How the game writes amounts for the player: money in dollars and cents, coins as whole numbers
// with their thousands grouped. Every screen writes money and coins through these two, so a
// balance reads the same wherever it shows ("$2.41", never a float's raw digits "2.4099998").
#include <cstdint>
#include <string>

#include "frame/resource_type.h"

enum class Cents {
    Always,     // "$10.00", "$0.50", "$2.41": balances and prizes
    WhenNeeded  // "$10", "$0.5", "$2.41": whole offers as the cash-out table states them
};

// Dollars rounded to the nearest cent: "$2.41", "$1,234.50", "-$0.25"; not-a-number reads "$0.00".
std::string MoneyText(double dollars, Cents cents = Cents::Always);
// The same without the dollar sign, for a text that sets its own: "2.41", "1,234.50".
std::string MoneyDigits(double dollars, Cents cents = Cents::Always);
// Dollars rounded to the nearest cent, as MoneyText shows them.
float RoundToCents(double dollars);
// Whole coins with the thousands grouped: "0", "1,100,000", "-1,500".
std::string CoinText(int64_t coins);
// A prize of any resource: money as MoneyText, everything else as a whole count.
std::string AmountText(ResourceType type, double amount);
