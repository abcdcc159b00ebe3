#pragma once
// The texts of the cash-out screens.
#include <string>

namespace CashOutTexts {
inline const std::string kNotAvailable = "Cash-out is not available in this version.";
inline const std::string kTipsTitle = "Tips!";
inline const std::string kLessThan200 = "You have less than $200!";
// The tips say what this version does: it sends no payout request, so it promises no payout date.
inline const std::string kCoinTips =
    "Each offer shows how many coins a payout would take in your country. Cash-out is not available in "
    "this version: no request is sent and no coins are spent.";
inline const std::string kMoneyTips =
    "Cash-out is not available in this version: no request is sent and your balance stays as it is.";
inline constexpr float kWithdrawMinimum = 200;  // dollars
}  // namespace CashOutTexts
