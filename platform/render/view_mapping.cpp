#include "platform/render/view_mapping.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kRefW = 1080.f, kRefH = 1920.f;
}

RenderView RenderView::LetterBox(int windowWidth, int windowHeight) {
    RenderView v;
    // A minimised window reports zero; keep a one-pixel view so nothing divides by zero.
    v.windowWidth = std::max(1, windowWidth);
    v.windowHeight = std::max(1, windowHeight);
    float s = std::min(float(v.windowWidth) / kRefW, float(v.windowHeight) / kRefH);
    v.width = std::clamp(int(std::lround(kRefW * s)), 1, v.windowWidth);
    v.height = std::clamp(int(std::lround(kRefH * s)), 1, v.windowHeight);
    v.x = (v.windowWidth - v.width) / 2;
    v.y = (v.windowHeight - v.height) / 2;
    v.scale = std::min(float(v.width) / kRefW, float(v.height) / kRefH);
    return v;
}

Affine2 RenderView::WorldToWindow() const {
    return {scale, 0, 0, -scale, float(x), float(y + height)};
}

Vector2 RenderView::WindowToView(Vector2 window) const {
    return {window.x - float(x), float(height) - (window.y - float(y))};
}
