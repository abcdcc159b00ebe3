// Letter-boxing the reference aspect into any window, and the maps through it.
#include <gtest/gtest.h>

#include "platform/render/view_mapping.h"

TEST(RenderViewMapping, LetterBoxAtSeveralWindowSizes) {
    struct Case {
        int w, h;
        RenderView want;  // only x, y, width, height checked
        float scale;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 0, 0, 540, 960}, 0.5f},  // the default window: no bars
        {1080, 1920, {0, 0, 0, 0, 1080, 1920}, 1.f},
        {1080, 960, {0, 0, 270, 0, 540, 960}, 0.5f},  // too wide: bars left and right
        {540, 1200, {0, 0, 0, 120, 540, 960}, 0.5f},  // too tall: bars above and below
        {1920, 1080, {0, 0, 656, 0, 608, 1080}, 1080.f / 1920.f},
        {0, 0, {0, 0, 0, 0, 1, 1}, 1.f / 1080.f},  // minimised: a usable one-pixel view
    };
    for (const Case& c : cases) {
        RenderView v = RenderView::LetterBox(c.w, c.h);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(v.x, c.want.x);
        EXPECT_EQ(v.y, c.want.y);
        EXPECT_EQ(v.width, c.want.width);
        EXPECT_EQ(v.height, c.want.height);
        EXPECT_NEAR(v.scale, c.scale, 1e-3f);
    }
}

TEST(RenderViewMapping, WindowPixelsToViewPixelsRemoveTheBarsAndTurnYUp) {
    RenderView v = RenderView::LetterBox(1080, 960);           // view at x 270, 540 x 960
    EXPECT_EQ(v.WindowToView({270, 960}), (Vector2{0, 0}));    // bottom-left of the view
    EXPECT_EQ(v.WindowToView({810, 0}), (Vector2{540, 960}));  // top-right
    EXPECT_EQ(v.WindowToView({540, 480}), (Vector2{270, 480}));
    EXPECT_EQ(v.WindowToView({100, 480}).x, -170);  // in the bar: outside the view, not clamped
}

TEST(RenderViewMapping, WorldUnitsToWindowPixels) {
    RenderView v = RenderView::LetterBox(540, 1200);  // view at y 120
    Affine2 m = v.WorldToWindow();
    EXPECT_EQ(m.Apply({0, 0}), (Vector2{0, 1080}));  // world origin: bottom-left of the view
    EXPECT_EQ(m.Apply({1080, 1920}), (Vector2{540, 120}));
    EXPECT_EQ(m.Apply({540, 960}), (Vector2{270, 600}));
}
