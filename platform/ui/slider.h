#pragma once
// A slider: a value between minValue and maxValue shown by a fill rectangle and a handle; a press
// or a drag on it sets the value from the pointer while interactable.
#include "platform/signal.h"
#include "platform/ui/selectable.h"

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    void Awake() override;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue_ + (maxValue_ - minValue_) * t); }
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    Direction direction = Direction::LeftToRight;

    // The fill: its anchors span from the start to the value. The handle: its anchors sit at
    // the value. Both are children of an area that stretches over the slider.
    RectRef fillRect;
    RectRef handleRect;
    Signal<float> onValueChanged;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

    void UpdateVisuals();

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void SetFromPointer(const PointerEventData& e);
    float minValue_ = 0, maxValue_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
};
