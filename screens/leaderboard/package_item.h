#pragma once
// One goal of the package screen: the amount held over the amount needed, with a ready look once
// the goal is reached and a not-ready look before.
#include <string>

#include "frame/resource_type.h"
#include "platform/object.h"

class Slider;
class Text;

class PackageItem : public Component {
public:
    void SetValue(float v);
    bool ready() const { return mMaxValue <= mCurValue; }

    GameObject* mCanGetRoot = nullptr;
    GameObject* mCantGetRoot = nullptr;
    Text* mValueText = nullptr;
    Slider* mProgress = nullptr;  // our own: how far along the goal is
    float mMaxValue = 1;          // the goal, set by the layout
    float mCurValue = 0;
    // How the amounts read: money in dollars and cents, everything else as counts.
    ResourceType mType = ResourceType::GOLD;
    float mFontSize = 0;  // the value text's full size, before it shrinks to fit
};
