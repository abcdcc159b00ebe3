// The one way the game writes money and coins for the player.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "economy/amount_text.h"

namespace {

TEST(AmountText, MoneyReadsInDollarsAndCentsWhateverTheFloatsDigits) {
    struct Case {
        double dollars;
        Cents cents;
        const char* text;
    };
    const Case cases[] = {
        {2.4099998f, Cents::Always, "$2.41"},  // a float sum's round-trip digits
        {1.6949999f, Cents::Always, "$1.69"},
        {4.2250004f, Cents::Always, "$4.23"},
        {182.4f, Cents::Always, "$182.40"},
        {190.08f, Cents::Always, "$190.08"},
        {98, Cents::Always, "$98.00"},
        {0, Cents::Always, "$0.00"},
        {0.005, Cents::Always, "$0.01"},
        {1234.5, Cents::Always, "$1,234.50"},
        {-0.25, Cents::Always, "-$0.25"},
        {-0.001, Cents::Always, "$0.00"},
        {10, Cents::WhenNeeded, "$10"},
        {0.5, Cents::WhenNeeded, "$0.5"},
        {2.41f, Cents::WhenNeeded, "$2.41"},
        {200000, Cents::WhenNeeded, "$200,000"},
        {std::nan(""), Cents::Always, "$0.00"},
        {std::numeric_limits<double>::infinity(), Cents::Always, "$0.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(MoneyText(c.dollars, c.cents), c.text) << c.dollars;
    EXPECT_EQ(MoneyDigits(1.14), "1.14");
    EXPECT_EQ(MoneyText(1e30).substr(0, 2), "$1");  // clamped, not overflowed
}

TEST(AmountText, CoinsAreWholeWithTheirThousandsGrouped) {
    struct Case {
        int64_t coins;
        const char* text;
    };
    const Case cases[] = {{0, "0"},
                          {999, "999"},
                          {1000, "1,000"},
                          {200000, "200,000"},
                          {1100000, "1,100,000"},
                          {-1500, "-1,500"},
                          {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"}};
    for (const Case& c : cases) EXPECT_EQ(CoinText(c.coins), c.text) << c.coins;
    EXPECT_EQ(AmountText(ResourceType::GOLD, 150.9), "150");
    EXPECT_EQ(AmountText(ResourceType::MONEY, 1.25f), "$1.25");
    EXPECT_EQ(AmountText(ResourceType::Undo, 2), "2");
}

}  // namespace
