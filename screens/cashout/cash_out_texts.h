#pragma once
// The texts of the cash-out screens.
#include <string>

namespace CashOutTexts {
inline const std::string kNotAvailable = "Cash-out is not available in this version.";
inline const std::string kTipsTitle = "Tips!";
inline const std::string kLessThan200 = "You have less than $200!";
inline constexpr float kWithdrawMinimum = 200;  // dollars
}  // namespace CashOutTexts
