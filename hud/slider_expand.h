#pragma once
// A slider over uneven marks: value 0 sits at the start, mark k at position k + 1 of N marks, and
// a value between two marks lies proportionally between their positions, so every mark gets an
// equal stretch of the bar whatever the spacing of the marks. The HUD's daily bar and the gift
// screen's play-time bar use it.
#include <vector>

#include "platform/object.h"

class Slider;

class SliderExpand : public Component {
public:
    Slider* slider = nullptr;
    std::vector<float> mValueGroup;  // ascending

    void SetValue(float x);  // mValue = x
    float mMaxValue() const { return mValueGroup.empty() ? 0.0f : mValueGroup.back(); }
    // The slider position of a value, 0 .. the number of marks.
    float PositionOf(float x) const;
};
