#include "platform/ui/screen.h"

#include <algorithm>
#include <cmath>

namespace {
int g_width = 540;
int g_height = 960;
Vector2 g_reference{Screen::kReferenceWidth, Screen::kReferenceHeight};
}  // namespace

int Screen::width() {
    return g_width;
}
int Screen::height() {
    return g_height;
}

void Screen::SetSize(int widthPixels, int heightPixels) {
    // A minimised window reports zero; keep a usable view so no division breaks.
    g_width = std::max(1, widthPixels);
    g_height = std::max(1, heightPixels);
}

Vector2 Screen::reference() {
    return g_reference;
}

void Screen::SetReference(Vector2 size) {
    if (size.x > 0 && size.y > 0) g_reference = size;
}

float Screen::ScaleFor(int widthPixels, int heightPixels) {
    return std::min(float(std::max(1, widthPixels)) / g_reference.x,
                    float(std::max(1, heightPixels)) / g_reference.y);
}

float Screen::scale() {
    return ScaleFor(g_width, g_height);
}

// The axis with room to spare shows more than the reference: a 960 x 960 view has scale 0.5 and
// measures 1920 x 1920.
Vector2 Screen::worldSize() {
    float s = scale();
    return {float(g_width) / s, float(g_height) / s};
}

Vector2 Screen::ScreenToWorld(Vector2 screen) {
    return screen / scale();
}

Vector2 Screen::WorldToScreen(Vector2 world) {
    return world * scale();
}

Screen::ViewRect Screen::LetterBox(int windowWidth, int windowHeight) {
    windowWidth = std::max(1, windowWidth);
    windowHeight = std::max(1, windowHeight);
    float s = std::min(float(windowWidth) / kReferenceWidth, float(windowHeight) / kReferenceHeight);
    int w = std::max(1, int(std::lround(kReferenceWidth * s)));
    int h = std::max(1, int(std::lround(kReferenceHeight * s)));
    // A 1000 x 960 window gives s = 0.5, a 540 x 960 view and x = 230.
    return {(windowWidth - w) / 2, (windowHeight - h) / 2, w, h};
}

float Screen::dragThresholdPixels() {
    // 10 pixels at the half-scale window, in proportion on other sizes.
    return 10.f * scale() / 0.5f;
}
