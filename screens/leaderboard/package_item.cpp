#include "screens/leaderboard/package_item.h"

#include <algorithm>
#include <charconv>

#include "economy/amount_text.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

std::string FloatText(float v) {
    char buf[64];  // room for any float written out in full
    // Fixed notation: the shortest form alone would write 200000 as "2e+05".
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return std::string(buf, res.ptr);
}

void PackageItem::SetValue(float v) {
    mCurValue = v;
    if (mValueText) {
        if (mType == ResourceType::MONEY)
            mValueText->SetText(MoneyText(v) + "/" + MoneyText(mMaxValue, Cents::WhenNeeded));
        else
            mValueText->SetText(AmountText(mType, v) + "/" + AmountText(mType, mMaxValue));
    }
    const bool reached = mMaxValue <= v;
    if (mCanGetRoot) mCanGetRoot->SetActive(reached);
    if (mCantGetRoot) mCantGetRoot->SetActive(!reached);
    if (mProgress) mProgress->SetValue(mMaxValue > 0 ? std::clamp(v / mMaxValue, 0.f, 1.f) : 1.f);
}
