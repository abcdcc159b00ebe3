/*
 * Maps a value onto a bar whose marks are evenly spaced, then sets the slider there without
 * notifying its listeners.
 */
#include "hud/slider_expand.h"

#include "platform/ui/slider.h"

float SliderExpand::PositionOf(float x) const {
    const auto& m = mValueGroup;
    if (m.empty() || x <= 0) return 0;
    if (x >= m.back()) return float(m.size());
    if (x < m[0]) return x / m[0];
    for (size_t k = 0; k + 1 < m.size(); ++k) {
        if (x == m[k]) return float(k + 1);
        // With marks 10, 30 and 100, a value of 20 gives 1 + 10 / 20 = 1.5.
        if (x > m[k] && x < m[k + 1]) return float(k + 1) + (x - m[k]) / (m[k + 1] - m[k]);
    }
    return float(m.size());
}

void SliderExpand::SetValue(float x) {
    if (!slider) return;
    slider->SetMinValue(0);
    slider->SetMaxValue(float(mValueGroup.size()));
    slider->SetValueWithoutNotify(PositionOf(x));
}
