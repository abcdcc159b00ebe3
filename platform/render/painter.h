#pragma once
// A small vector-painting API for the game's art: paths, fills and strokes with colours and
// gradients, text, transforms and clips. Sprites are painted through it once and then uploaded;
// the game's painters never see the drawing library underneath.
//
// Coordinates are the sprite's own units (its native size), origin at the top-left, y down.
// The painter maps them to pixels with the scale it was made with, so one painter function
// serves every window size.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"

// Pixels of a painted picture: 0xAARRGGBB, straight (not premultiplied) alpha, rows top-down.
struct SpriteImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

struct GradientStop {
    float offset = 0;  // 0..1 along the gradient
    Color color;
};

// What a fill or a stroke paints with.
class Paint {
public:
    enum class Kind { Solid, Linear, Radial };
    Paint(Color c = Color::Black()) : color(c) {}  // a plain colour converts implicitly

    static Paint Solid(Color c) { return Paint(c); }
    static Paint Linear(Vector2 from, Vector2 to, std::vector<GradientStop> stops);
    static Paint Linear(Vector2 from, Vector2 to, Color a, Color b) {
        return Linear(from, to, {{0, a}, {1, b}});
    }
    // From `innerRadius` (first stop) to `outerRadius` (last stop) around `center`.
    static Paint Radial(Vector2 center, float innerRadius, float outerRadius,
                        std::vector<GradientStop> stops);
    static Paint Radial(Vector2 center, float outerRadius, Color inner, Color outer) {
        return Radial(center, 0, outerRadius, {{0, inner}, {1, outer}});
    }

    Kind kind = Kind::Solid;
    Color color;
    Vector2 p0, p1;  // linear: start and end; radial: centre (p0)
    float r0 = 0, r1 = 0;
    std::vector<GradientStop> stops;
};

enum class HAlign { Left, Center, Right };
// Baseline puts the text's baseline at the point; the others use the glyphs' ink box, so a
// centred rank sits in the middle whatever its descenders.
enum class VAlign { Top, Middle, Baseline, Bottom };

struct Font {
    std::string family = "DejaVu Sans";  // "DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"
    float size = 12;                     // em size in sprite units
    bool bold = false;
    bool italic = false;
};

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };

class Painter {
public:
    // A transparent picture of `width` x `height` units painted at `scale` pixels per unit.
    Painter(float width, float height, float scale = 1);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    float width() const { return width_; }
    float height() const { return height_; }
    float scale() const { return scale_; }
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }

    // Paths. Each shape adds to the current path; Fill and Stroke consume it.
    Painter& BeginPath();
    Painter& MoveTo(float x, float y);
    Painter& LineTo(float x, float y);
    Painter& CurveTo(float x1, float y1, float x2, float y2, float x, float y);
    Painter& QuadTo(float cx, float cy, float x, float y);
    // Angles in degrees, clockwise on screen from the positive x axis.
    Painter& Arc(float cx, float cy, float radius, float fromDeg, float toDeg);
    Painter& ArcNegative(float cx, float cy, float radius, float fromDeg, float toDeg);
    Painter& ClosePath();
    Painter& Rect(float x, float y, float w, float h);
    Painter& RoundedRect(float x, float y, float w, float h, float radius);
    Painter& Ellipse(float cx, float cy, float rx, float ry);
    Painter& Circle(float cx, float cy, float r) { return Ellipse(cx, cy, r, r); }
    // A regular star with `points` tips, the first one straight up.
    Painter& Star(float cx, float cy, float outer, float inner, int points);

    // Paint the current path; the path is cleared unless `keepPath`.
    Painter& Fill(const Paint& paint, bool keepPath = false);
    Painter& Stroke(const Paint& paint, float lineWidth, bool keepPath = false);
    Painter& FillAndStroke(const Paint& fill, const Paint& stroke, float lineWidth);
    Painter& SetLineCap(LineCap cap);
    Painter& SetLineJoin(LineJoin join);
    Painter& SetDash(std::vector<float> dashes, float offset = 0);  // empty: solid lines
    // The whole picture.
    Painter& Clear(Color c = Color::Clear());
    Painter& FillRect(float x, float y, float w, float h, const Paint& paint) {
        return Rect(x, y, w, h).Fill(paint);
    }

    // Text in a DejaVu family, aligned on (x, y).
    Painter& Text(const std::string& utf8, float x, float y, const Font& font, const Paint& paint,
                  HAlign h = HAlign::Left, VAlign v = VAlign::Baseline);
    // Advance width and ink height of a text.
    Vector2 MeasureText(const std::string& utf8, const Font& font);

    // Transforms and state.
    Painter& Save();
    Painter& Restore();
    Painter& Translate(float x, float y);
    Painter& Rotate(float degrees);  // about the current origin, clockwise on screen
    Painter& ScaleBy(float sx, float sy);
    // Further painting stays inside the current path (which is consumed); Restore undoes it.
    Painter& Clip();
    // Everything painted until Restore uses this opacity (a group composited at the end).
    Painter& PushOpacity();
    Painter& PopOpacity(float alpha);

    // The picture's pixels with straight alpha.
    SpriteImage Finish();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    float width_, height_, scale_;
    int pixelWidth_, pixelHeight_;
};
