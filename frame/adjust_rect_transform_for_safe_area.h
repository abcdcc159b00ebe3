#pragma once
// Fits a layout rectangle of the table scene inside the screen's safe margins (and above a banner
// when asked), with margins chosen by the screen's aspect ratio. Every fitting raises
// ScreenLayout::mMatchingEnd, which start-up waits for. On the desktop the safe area is the whole
// window, so only the added margins of the layout apply.
#include <vector>

#include "platform/math.h"
#include "platform/ui/rect_transform.h"

// The program's component base; its editor hook does nothing in the game.
class MonoHandler : public Component {
public:
    virtual void GUIEditor() {}
};

class AdjustRectTransformForSafeArea : public MonoHandler {
public:
    void Start() override;
    void Update() override { Fit(); }

    // The screen's size and safe area in pixels; the window on the desktop.
    static Rect SafeArea();

    void ChooseMargins();
    void Fit();

    RectTransform* rectT = nullptr;
    float widthScreenSafe = 0, heightScreenSafe = 0;
    bool adjustForBannerAd = false;  // the desktop shows no banner
    float bannerHeightMobile = 100;
    float bannerHeightLarge2 = 100;
    float bannerHeightTable = 100;
    float ratio = 2;  // divisor of the margins; no fitting while it is not positive
    Vector2 originOffSetMax{0, 0}, originOffSetMin{0, 0};
    float addWidthScreenNormal = 0, addHeightScreenNormal = 0;
    float addWidthScreenRatioLarge2 = 0, addHeightcreenRatioLarge2 = 0;
    Vector2 addOffSetMaxLarge2{0, 0}, addOffSetMinLarge2{0, 0};
    float addWidthScreenRatioEqual2 = 0, addHeightcreenRatioEqual2 = 0;
    Vector2 addOffSetMaxEqual2{0, 0}, addOffSetMinEqual2{0, 0};
    float addWidthScreenRatioTablet = 0, addHeightcreenRatioTablet = 0;
    Vector2 addOffSetMaxTablet{0, 0}, addOffSetMinTablet{0, 0};
    float widthSafe = 0, heightSafe = 0;
    int resolution = -1;
    float bannerHeight = 0;
    float ratioTablet = 1.5f;  // at or below: a tablet
    Vector2 offSetMax{0, 0}, offSetMin{0, 0};
    std::vector<Rect> cutouts;
    bool isUpdate = false;
};
