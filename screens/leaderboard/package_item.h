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
    ResourceType mType = ResourceType::GOLD;
    float mFontSize =
        0;  // the value text's full size  // how the amounts read: money in dollars, else counts
};

// A float as its shortest text: 150 reads "150", 0.5 reads "0.5".
std::string FloatText(float v);
