// The vector painter: pixel sizes, straight alpha out of cairo's premultiplied pixels, text.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/render/painter.h"
#include "platform/testing/picture_checks.h"

using namespace picturetest;

TEST(RenderPainter, ScaleMapsUnitsToPixels) {
    Painter p(10, 20, 2);
    EXPECT_EQ(p.pixelWidth(), 20);
    EXPECT_EQ(p.pixelHeight(), 40);
    p.FillRect(0, 0, 5, 10, Color::FromRGB(0x336699));
    SpriteImage img = p.Finish();
    ASSERT_EQ(img.width, 20);
    ASSERT_EQ(img.height, 40);
    EXPECT_EQ(img.At(9, 19), 0xFF336699u);  // inside the 5 x 10 units = 10 x 20 pixels
    EXPECT_EQ(img.At(10, 19), 0u);          // just right of it: untouched, transparent
    EXPECT_EQ(img.At(9, 20), 0u);
}

TEST(RenderPainter, HalfTransparentPixelsComeOutStraight) {
    // Cairo stores white at half alpha as 0x80808080; blending that as straight alpha would give a
    // dark fringe, so the picture must hold white with alpha 0x80.
    Painter p(4, 4);
    p.FillRect(0, 0, 4, 4, Color(1, 1, 1, 0.5f));
    SpriteImage img = p.Finish();
    uint32_t px = img.At(1, 1);
    EXPECT_NEAR(A(px), 128, 1);
    EXPECT_GE(R(px), 253);
    EXPECT_GE(G(px), 253);
    EXPECT_GE(B(px), 253);
}

TEST(RenderPainter, GradientRunsBetweenItsColours) {
    Painter p(100, 10);
    p.FillRect(0, 0, 100, 10,
               Paint::Linear({0, 0}, {100, 0}, Color::FromRGB(0xFF0000), Color::FromRGB(0x0000FF)));
    SpriteImage img = p.Finish();
    EXPECT_GT(R(img.At(2, 5)), 240);
    EXPECT_GT(B(img.At(97, 5)), 240);
    EXPECT_NEAR(R(img.At(50, 5)), 128, 8);
}

TEST(RenderPainter, ClipAndRestore) {
    Painter p(10, 10);
    p.Save();
    p.BeginPath().Rect(0, 0, 5, 10).Clip();
    p.FillRect(0, 0, 10, 10, Color::FromRGB(0x00FF00));
    p.Restore();
    SpriteImage img = p.Finish();
    EXPECT_EQ(img.At(2, 2), 0xFF00FF00u);
    EXPECT_EQ(img.At(7, 2), 0u);
}

TEST(RenderPainter, TextLeavesInkInItsBox) {
    Painter p(120, 60);
    p.Text("K", 60, 30, Font{"DejaVu Sans", 40, true}, Color::Black(), HAlign::Center, VAlign::Middle);
    SpriteImage img = p.Finish();
    int inkLeft = 0, inkRight = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (A(img.At(x, y)) > 128) (x < 60 ? inkLeft : inkRight)++;
    // A centred glyph puts ink on both sides of the centre, none near the edges.
    EXPECT_GT(inkLeft, 20);
    EXPECT_GT(inkRight, 20);
    EXPECT_EQ(A(img.At(2, 2)), 0);
    EXPECT_GT(p.MeasureText("KK", Font{"DejaVu Sans", 40, true}).x,
              p.MeasureText("K", Font{"DejaVu Sans", 40, true}).x);
}

TEST(RenderPainter, RejectsEmptySizes) {
    EXPECT_THROW(Painter(0, 10), std::logic_error);
    EXPECT_THROW(Painter(10, 10, 0), std::logic_error);
}
