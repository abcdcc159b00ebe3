#include "screens/leaderboard/package_item.h"

#include <algorithm>

#include "economy/amount_text.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "screens/tasks/screen_kit.h"

void PackageItem::SetValue(float v) {
    mCurValue = v;
    if (mValueText) {
        if (mFontSize == 0) mFontSize = mValueText->fontSize;  // the layout's size, shrunk to fit
        const std::string text = mType == ResourceType::MONEY
                                     ? MoneyText(v) + "/" + MoneyText(mMaxValue, Cents::WhenNeeded)
                                     : AmountText(mType, v) + "/" + AmountText(mType, mMaxValue);
        screenkit::SetFittedText(mValueText, text, mFontSize);
    }
    const bool reached = mMaxValue <= v;
    if (mCanGetRoot) mCanGetRoot->SetActive(reached);
    if (mCantGetRoot) mCantGetRoot->SetActive(!reached);
    if (mProgress) mProgress->SetValue(mMaxValue > 0 ? std::clamp(v / mMaxValue, 0.f, 1.f) : 1.f);
}
