/*
 * Gives the game view's size from the override if one is set, otherwise from the screen, read anew
 * at each call.
 */
#include "view/view_screen.h"

#include <algorithm>

#include "platform/ui/screen.h"

namespace {
Vector2& Overridden() {
    static Vector2 size{0, 0};
    return size;
}
}  // namespace

Vector2 ViewScreen::Size() {
    // Only x decides: an override of {0, 500} still reads the screen.
    if (Overridden().x > 0) return Overridden();
    return {float(Screen::width()), float(Screen::height())};
}

void ViewScreen::Override(Vector2 size) {
    Overridden() = size;
}

float ViewScreen::Ratio() {
    const Vector2 s = Size();
    const float shortSide = std::min(s.x, s.y);
    // 1080 x 1920 gives about 1.78; a zero short side gives 1 instead of dividing by zero.
    return shortSide > 0 ? std::max(s.x, s.y) / shortSide : 1.f;
}
