#include "view/view_screen.h"

#include <algorithm>

#include "platform/ui/screen.h"

namespace {
Vector2& Overridden() {
    static Vector2 size{0, 0};
    return size;
}
}  // namespace

bool ViewScreen::IsPortrait() {
    // A test's size says it by its shape; otherwise the world's reference is the layout's.
    if (Overridden().x > 0) return Size().y >= Size().x;
    const Vector2 ref = Screen::reference();
    return ref.y >= ref.x;
}

bool ViewScreen::ChooseLayout(bool forcePortrait, bool forceLandscape) {
    const bool landscape = forceLandscape || (!forcePortrait && Screen::width() > Screen::height());
    const Vector2 ref = landscape ? kLandscapeReference : kPortraitReference;
    const bool changed = !(Screen::reference() == ref);
    Screen::SetReference(ref);
    return changed;
}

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
