/*
 * Keeps a value inside its range and mirrors it in the anchors of the fill and the handle. Pointer
 * input becomes a fraction of the area, then a value, and ends in Set, as the public setters do;
 * Set clamps, stores, redraws and then signals. Direction affects only the mapping between
 * fraction and screen, not the value.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

void Slider::Awake() {
    Selectable::Awake();
    UpdateVisuals();
}

float Slider::Clamp(float v) const {
    // The bounds are sorted because std::clamp needs low <= high, while minValue_ may be the
    // larger one.
    v = std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    // Set returns early when the value still fits, yet the fraction has moved: 5 in 0..10 is 0.5,
    // but in -10..10 it is 0.75.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it reads as the start.
    if (maxValue_ == minValue_) return 0;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.f, 1.f);
}

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    // Compared after clamping, so dragging on past an end does not signal again.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = vertical ? 1 : 0;
    auto set = [](Vector2& v, int a, float x) { (a ? v.y : v.x) = x; };
    if (RectTransform* fill = fillRect.get()) {
        // Only the sliding axis is overwritten; the other keeps its anchors. At t = 0.3 the fill
        // spans 0 to 0.3, or 0.7 to 1 when reversed.
        Vector2 mn = fill->anchorMin(), mx = fill->anchorMax();
        set(mn, axis, reversed ? 1 - t : 0);
        set(mx, axis, reversed ? 1 : t);
        fill->SetAnchors(mn, mx);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 mn = handle->anchorMin(), mx = handle->anchorMax();
        float at = reversed ? 1 - t : t;
        set(mn, axis, at);
        set(mx, axis, at);
        handle->SetAnchors(mn, mx);
    }
}

void Slider::SetFromPointer(const PointerEventData& e) {
    // The area the fill or the handle move in; the slider itself without them.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect.get()) area = f->parentRect();
    if (!area) area = dynamic_cast<RectTransform*>(transform());
    if (!area) return;
    Vector2 local = area->InverseTransformPoint(e.worldPosition());
    Rect r = area->rect();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float len = vertical ? r.height : r.width;
    if (len <= 0) return;
    // With r.x = -100, width 200 and local.x = -50 this gives 0.25; RightToLeft then turns it into
    // 0.75.
    float t = vertical ? (local.y - r.y) / len : (local.x - r.x) / len;
    t = std::clamp(t, 0.f, 1.f);
    if (reversed) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button == 0 && IsInteractable()) SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button == 0 && IsInteractable()) SetFromPointer(e);
}
