#include "view/view_screen.h"

#include <algorithm>

#include "platform/ui/screen.h"

namespace {
Vector2& Overridden() {
    static Vector2 size{0, 0};
    return size;
}
// -1 none chosen yet, 0 portrait, 1 landscape.
int& Chosen() {
    static int chosen = -1;
    return chosen;
}
}  // namespace

bool ViewScreen::IsPortrait() {
    if (Chosen() >= 0 && Overridden().x <= 0) return Chosen() == 0;
    return Size().y >= Size().x;
}

bool ViewScreen::ChooseLayout(bool forcePortrait, bool forceLandscape) {
    const bool landscape = forceLandscape || (!forcePortrait && Screen::width() > Screen::height());
    Screen::SetReference(landscape ? kLandscapeReference : kPortraitReference);
    const int now = landscape ? 1 : 0;
    const bool changed = Chosen() != now;
    Chosen() = now;
    return changed;
}

void ViewScreen::ResetLayout() {
    Chosen() = -1;
    Screen::SetReference(kPortraitReference);
}

Vector2 ViewScreen::Size() {
    if (Overridden().x > 0) return Overridden();
    return {float(Screen::width()), float(Screen::height())};
}

void ViewScreen::Override(Vector2 size) {
    Overridden() = size;
}

float ViewScreen::Ratio() {
    const Vector2 s = Size();
    const float shortSide = std::min(s.x, s.y);
    return shortSide > 0 ? std::max(s.x, s.y) / shortSide : 1.f;
}
