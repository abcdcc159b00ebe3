/*
 * Turns the screen's shape into margins and writes them as offsets of a layout rectangle. Start
 * takes the base margin, has ChooseMargins add the set for the aspect ratio, and fits once. Update
 * then repeats only Fit, so margins chosen at Start stay in use until ChooseMargins runs again.
 */
#include "frame/adjust_rect_transform_for_safe_area.h"

#include <algorithm>
#include <cmath>

#include "frame/screen_layout.h"
#include "platform/ui/screen.h"

Rect AdjustRectTransformForSafeArea::SafeArea() {
    return {0, 0, float(Screen::width()), float(Screen::height())};
}

void AdjustRectTransformForSafeArea::Start() {
    rectT = dynamic_cast<RectTransform*>(transform());
    Rect safe = SafeArea();
    float m =
        float(std::max(Screen::width(), Screen::height()) - std::max(int(safe.width), int(safe.height)));
    widthScreenSafe = heightScreenSafe = m;
    ChooseMargins();
    // Has to follow ChooseMargins, which sets bannerHeight in each of its branches.
    if (!adjustForBannerAd) bannerHeight = 0;
    isUpdate = false;
    Fit();
}

void AdjustRectTransformForSafeArea::ChooseMargins() {
    float w = float(Screen::width()), h = float(Screen::height());
    // Long side over short, so turning the screen changes nothing; 1080x2400 gives 2.22. The floor
    // of 1 avoids dividing by zero.
    float r = std::max(w, h) / std::max(1.f, std::min(w, h));
    if (r > ratioTablet && r > 2) {
        widthSafe = widthScreenSafe + addWidthScreenRatioLarge2;
        heightSafe = heightScreenSafe + addHeightcreenRatioLarge2;
        bannerHeight = bannerHeightLarge2;
        offSetMax = originOffSetMax + addOffSetMaxLarge2;
        offSetMin = originOffSetMin + addOffSetMinLarge2;
    } else if (r > ratioTablet && int(r) == 2) {
        // Reached only at a ratio of exactly 2, since larger ones took the branch above.
        widthSafe = widthScreenSafe + addWidthScreenRatioEqual2;
        heightSafe = heightScreenSafe + addHeightcreenRatioEqual2;
        bannerHeight = bannerHeightLarge2;
        offSetMax = originOffSetMax + addOffSetMaxEqual2;
        offSetMin = originOffSetMin + addOffSetMinEqual2;
    } else if (r > ratioTablet) {
        widthSafe = widthScreenSafe + r * addWidthScreenNormal;
        heightSafe = heightScreenSafe + r * addHeightScreenNormal;
        bannerHeight = bannerHeightMobile;
        offSetMax = originOffSetMax;
        offSetMin = originOffSetMin;
    } else {
        widthSafe = widthScreenSafe + addWidthScreenRatioTablet;
        heightSafe = heightScreenSafe + addHeightcreenRatioTablet;
        bannerHeight = bannerHeightTable;
        offSetMax = originOffSetMax + addOffSetMaxTablet;
        offSetMin = originOffSetMin + addOffSetMinTablet;
    }
    for (auto& c : cutouts) {
        float add = std::min(c.width, c.height);
        widthSafe += add;
        heightSafe += add;
    }
}

void AdjustRectTransformForSafeArea::Fit() {
    // Leaving here also skips raising mMatchingEnd.
    if (ratio <= 0 || !rectT) return;
    if (Screen::width() > Screen::height()) {
        // The margins are divided by ratio but the banner height is not: at ratio 2 a margin of
        // 100 becomes 50.
        rectT->SetOffsetMax({-widthSafe / ratio, offSetMax.y});
        rectT->SetOffsetMin({heightSafe / ratio, offSetMin.y + bannerHeight});
    } else {
        rectT->SetOffsetMax({offSetMax.x, -widthSafe / ratio});
        rectT->SetOffsetMin({offSetMin.x, heightSafe / ratio + bannerHeight});
    }
    ScreenLayout::Instance().mMatchingEnd = true;
}
