#include "platform/render/view_mapping.h"

#include <algorithm>

#include "platform/ui/screen.h"

RenderView RenderView::LetterBox(int windowWidth, int windowHeight) {
    // One rule for the bars, shared with the UI's screen maths.
    Screen::ViewRect r = Screen::LetterBox(windowWidth, windowHeight);
    RenderView v;
    v.windowWidth = std::max(1, windowWidth);
    v.windowHeight = std::max(1, windowHeight);
    v.x = r.x;
    v.y = r.y;
    v.width = r.width;
    v.height = r.height;
    v.scale = std::min(float(v.width) / Screen::kReferenceWidth, float(v.height) / Screen::kReferenceHeight);
    return v;
}

RenderView RenderView::FullWindow(int windowWidth, int windowHeight) {
    RenderView v;
    v.windowWidth = v.width = std::max(1, windowWidth);
    v.windowHeight = v.height = std::max(1, windowHeight);
    v.scale = Screen::ScaleFor(v.width, v.height);
    return v;
}

// Flips y at the view's bottom edge: with scale 0.5, y 100 and height 960, world y 0 lands at 1060
// and 200 at 960.
Affine2 RenderView::WorldToWindow() const {
    return {scale, 0, 0, -scale, float(x), float(y + height)};
}

Vector2 RenderView::WindowToView(Vector2 window) const {
    return {window.x - float(x), float(height) - (window.y - float(y))};
}
