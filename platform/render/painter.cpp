/*
 * Draws vector shapes, gradients and text into an in-memory cairo image and converts it to
 * straight-alpha pixels. Shape methods add to the context's single current path, which Fill,
 * Stroke and Clip then use up. Transform, clip, line style and font also live in that context and
 * last until changed or restored, so the order of calls matters. Methods return the painter for
 * chaining, and Finish() copies the pixels out after the drawing is done.
 */
#include "platform/render/painter.h"

#include <cairo.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {
constexpr double kPi = 3.14159265358979323846;
double Rad(float deg) {
    return double(deg) * kPi / 180.0;
}

// Cairo's text keeps font caches in fontconfig for the life of the process; releasing them at
// exit keeps leak checkers quiet. fontconfig comes in through cairo, so it is looked up, not linked.
void ReleaseFontCachesAtExit() {
    // One exit handler serves the whole process, however many painters are made.
    static bool registered = false;
    if (registered) return;
    registered = true;
    std::atexit([] {
        // Cairo lets go of its fonts first, because they hold fontconfig objects that FcFini tears
        // down. Without fontconfig in the process the lookup gives null and the call is skipped.
        cairo_debug_reset_static_data();
        if (auto fini = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "FcFini"))) fini();
    });
}

// The caller owns the returned pattern and must destroy it. Both circles of a radial gradient
// share the centre p0.
cairo_pattern_t* MakePattern(const Paint& paint) {
    cairo_pattern_t* p = nullptr;
    switch (paint.kind) {
        case Paint::Kind::Solid:
            return cairo_pattern_create_rgba(paint.color.r, paint.color.g, paint.color.b, paint.color.a);
        case Paint::Kind::Linear:
            p = cairo_pattern_create_linear(paint.p0.x, paint.p0.y, paint.p1.x, paint.p1.y);
            break;
        case Paint::Kind::Radial:
            p = cairo_pattern_create_radial(paint.p0.x, paint.p0.y, paint.r0, paint.p0.x, paint.p0.y,
                                            paint.r1);
            break;
    }
    // Offsets outside the range land on the nearer end: 1.2 counts as 1.
    for (const auto& s : paint.stops)
        cairo_pattern_add_color_stop_rgba(p, std::clamp(s.offset, 0.f, 1.f), s.color.r, s.color.g, s.color.b,
                                          s.color.a);
    return p;
}
}  // namespace

Paint Paint::Linear(Vector2 from, Vector2 to, std::vector<GradientStop> stops) {
    Paint p;
    p.kind = Kind::Linear;
    p.p0 = from;
    p.p1 = to;
    p.stops = std::move(stops);
    return p;
}

Paint Paint::Radial(Vector2 center, float innerRadius, float outerRadius, std::vector<GradientStop> stops) {
    Paint p;
    p.kind = Kind::Radial;
    p.p0 = center;
    p.r0 = innerRadius;
    p.r1 = outerRadius;
    p.stops = std::move(stops);
    return p;
}

struct Painter::Impl {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    // Either pointer may still be null: the constructor can throw on a bad size after Impl is made
    // and before the surface exists.
    ~Impl() {
        if (cr) cairo_destroy(cr);
        if (surface) cairo_surface_destroy(surface);
    }
    void SetSource(const Paint& paint) {
        cairo_pattern_t* p = MakePattern(paint);
        // Cairo fixes the pattern to the transform in force at this call, so gradient points use
        // the same units as shapes drawn under it. The context takes its own reference, which lets
        // the pattern be released right after.
        cairo_set_source(cr, p);
        cairo_pattern_destroy(p);
    }
};

Painter::Painter(float width, float height, float scale)
    : impl_(std::make_unique<Impl>()), width_(width), height_(height), scale_(scale) {
    // Written as negated comparisons so that NaN is refused too.
    if (!(width > 0) || !(height > 0) || !(scale > 0)) throw std::logic_error("bad painter size");
    // Rounds up so a partly covered pixel is kept, while the 0.01 absorbs float error: 15.001
    // gives 15 pixels, 15.2 gives 16. A tiny picture still gets one pixel.
    pixelWidth_ = std::max(1, int(std::ceil(width * scale - 0.01f)));
    pixelHeight_ = std::max(1, int(std::ceil(height * scale - 0.01f)));
    ReleaseFontCachesAtExit();
    impl_->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth_, pixelHeight_);
    impl_->cr = cairo_create(impl_->surface);
    // Set before any drawing, so later coordinates, line widths and font sizes are in sprite
    // units.
    cairo_scale(impl_->cr, scale, scale);
    // Cairo itself would start with mitred joins and butt caps.
    cairo_set_line_join(impl_->cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(impl_->cr, CAIRO_LINE_CAP_ROUND);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
Painter::~Painter() = default;

Painter& Painter::BeginPath() {
    cairo_new_path(impl_->cr);
    return *this;
}
Painter& Painter::MoveTo(float x, float y) {
    cairo_move_to(impl_->cr, x, y);
    return *this;
}
Painter& Painter::LineTo(float x, float y) {
    cairo_line_to(impl_->cr, x, y);
    return *this;
}
Painter& Painter::CurveTo(float x1, float y1, float x2, float y2, float x, float y) {
    cairo_curve_to(impl_->cr, x1, y1, x2, y2, x, y);
    return *this;
}
Painter& Painter::QuadTo(float cx, float cy, float x, float y) {
    double x0 = x, y0 = y;
    // Cairo reports (0, 0) when there is no current point, which would pull the curve towards the
    // origin, so the end point stands in. From (0, 0) with control (3, 3) to (6, 0), the cubic's
    // controls become (2, 2) and (4, 2).
    if (cairo_has_current_point(impl_->cr)) cairo_get_current_point(impl_->cr, &x0, &y0);
    // The cubic with the same shape as the quadratic.
    cairo_curve_to(impl_->cr, x0 + 2.0 / 3.0 * (cx - x0), y0 + 2.0 / 3.0 * (cy - y0),
                   x + 2.0 / 3.0 * (cx - x), y + 2.0 / 3.0 * (cy - y), x, y);
    return *this;
}
// Cairo joins an existing current point to the arc's start with a line. An end angle below the
// start is raised by full turns, so the sweep goes towards larger angles.
Painter& Painter::Arc(float cx, float cy, float radius, float fromDeg, float toDeg) {
    cairo_arc(impl_->cr, cx, cy, radius, Rad(fromDeg), Rad(toDeg));
    return *this;
}
// Sweeps towards smaller angles: 0 to 90 covers the 270 degrees that Arc would leave out.
Painter& Painter::ArcNegative(float cx, float cy, float radius, float fromDeg, float toDeg) {
    cairo_arc_negative(impl_->cr, cx, cy, radius, Rad(fromDeg), Rad(toDeg));
    return *this;
}
Painter& Painter::ClosePath() {
    cairo_close_path(impl_->cr);
    return *this;
}
Painter& Painter::Rect(float x, float y, float w, float h) {
    cairo_rectangle(impl_->cr, x, y, w, h);
    return *this;
}
Painter& Painter::RoundedRect(float x, float y, float w, float h, float r) {
    // The radius stops at half the shorter side, so corners cannot overlap: 20 x 10 with radius 8
    // uses 5.
    r = std::max(0.f, std::min(r, std::min(w, h) / 2));
    cairo_t* cr = impl_->cr;
    // Keeps the first arc from being joined to an earlier shape. The straight edges come from
    // cairo linking each arc to the next, clockwise from the top right.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
    return *this;
}
Painter& Painter::Ellipse(float cx, float cy, float rx, float ry) {
    // A zero scale cannot be inverted and would put the context in an error state, where later
    // drawing is ignored.
    if (rx <= 0 || ry <= 0) return *this;
    cairo_t* cr = impl_->cr;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    // The path keeps its shape after the restore. Undoing the stretch here gives a later Stroke an
    // even line width.
    cairo_restore(cr);
    return *this;
}
Painter& Painter::Star(float cx, float cy, float outer, float inner, int points) {
    points = std::max(2, points);
    cairo_t* cr = impl_->cr;
    for (int i = 0; i < points * 2; ++i) {
        // Starts at -90 degrees, which is up with y pointing down. Five points make ten corners 36
        // degrees apart, outer and inner by turns.
        double a = -kPi / 2 + i * kPi / points;
        double r = (i % 2 == 0) ? outer : inner;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    return *this;
}

Painter& Painter::Fill(const Paint& paint, bool keepPath) {
    impl_->SetSource(paint);
    if (keepPath)
        cairo_fill_preserve(impl_->cr);
    else
        cairo_fill(impl_->cr);
    return *this;
}
Painter& Painter::Stroke(const Paint& paint, float lineWidth, bool keepPath) {
    impl_->SetSource(paint);
    cairo_set_line_width(impl_->cr, lineWidth);
    if (keepPath)
        cairo_stroke_preserve(impl_->cr);
    else
        cairo_stroke(impl_->cr);
    return *this;
}
// The fill keeps the path for the stroke, which goes second so that the inner half of the line is
// not covered.
Painter& Painter::FillAndStroke(const Paint& fill, const Paint& stroke, float lineWidth) {
    Fill(fill, true);
    return Stroke(stroke, lineWidth);
}
Painter& Painter::SetLineCap(LineCap cap) {
    cairo_set_line_cap(impl_->cr, cap == LineCap::Butt    ? CAIRO_LINE_CAP_BUTT
                                  : cap == LineCap::Round ? CAIRO_LINE_CAP_ROUND
                                                          : CAIRO_LINE_CAP_SQUARE);
    return *this;
}
Painter& Painter::SetLineJoin(LineJoin join) {
    cairo_set_line_join(impl_->cr, join == LineJoin::Miter   ? CAIRO_LINE_JOIN_MITER
                                   : join == LineJoin::Round ? CAIRO_LINE_JOIN_ROUND
                                                             : CAIRO_LINE_JOIN_BEVEL);
    return *this;
}
// Cairo wants doubles. A negative length, or lengths that are all zero, would put the context in
// an error state.
Painter& Painter::SetDash(std::vector<float> dashes, float offset) {
    std::vector<double> d(dashes.begin(), dashes.end());
    cairo_set_dash(impl_->cr, d.data(), int(d.size()), offset);
    return *this;
}
Painter& Painter::Clear(Color c) {
    cairo_t* cr = impl_->cr;
    cairo_save(cr);
    // Replaces pixels instead of blending, so a transparent colour erases. A clip in force still
    // limits the area, and the save and restore keep this operator from leaking into later
    // drawing.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_paint(cr);
    cairo_restore(cr);
    return *this;
}

namespace {
void SelectFont(cairo_t* cr, const Font& font) {
    cairo_select_font_face(cr, font.family.c_str(),
                           font.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, font.size);
}
}  // namespace

Painter& Painter::Text(const std::string& utf8, float x, float y, const Font& font, const Paint& paint,
                       HAlign h, VAlign v) {
    if (utf8.empty()) return *this;
    cairo_t* cr = impl_->cr;
    SelectFont(cr, font);
    cairo_text_extents_t ext;
    // Extents are relative to the text origin; y_bearing is negative when ink rises above the
    // baseline.
    cairo_text_extents(cr, utf8.c_str(), &ext);
    double dx = 0, dy = 0;
    switch (h) {
        case HAlign::Left:
            dx = 0;
            break;
        case HAlign::Center:
            // Centres the ink, not the advance: bearing 1 and width 10 give -6, so ink runs from x
            // - 5 to x + 5.
            dx = -(ext.x_bearing + ext.width / 2);
            break;
        case HAlign::Right:
            // Uses the advance, so the space after the last glyph stays inside the right edge.
            dx = -ext.x_advance;
            break;
    }
    switch (v) {
        case VAlign::Baseline:
            dy = 0;
            break;
        case VAlign::Top:
            dy = -ext.y_bearing;
            break;
        case VAlign::Middle:
            // With y_bearing -9 and height 12 this is 3, which puts the ink from y - 6 to y + 6.
            dy = -(ext.y_bearing + ext.height / 2);
            break;
        case VAlign::Bottom:
            dy = -(ext.y_bearing + ext.height);
            break;
    }
    // Drops whatever path the caller had begun; otherwise the fill below would paint it along with
    // the glyphs.
    cairo_new_path(cr);
    cairo_move_to(cr, x + dx, y + dy);
    cairo_text_path(cr, utf8.c_str());
    impl_->SetSource(paint);
    cairo_fill(cr);
    return *this;
}

// Measured in current units, with no painting and the path untouched.
Vector2 Painter::MeasureText(const std::string& utf8, const Font& font) {
    SelectFont(impl_->cr, font);
    cairo_text_extents_t ext;
    cairo_text_extents(impl_->cr, utf8.c_str(), &ext);
    return {float(ext.x_advance), float(ext.height)};
}

// Stores transform, clip, line style and font, but not the path. Each Save needs its Restore; an
// extra Restore puts the context in an error state.
Painter& Painter::Save() {
    cairo_save(impl_->cr);
    return *this;
}
Painter& Painter::Restore() {
    cairo_restore(impl_->cr);
    return *this;
}
// Transforms affect points added afterwards, not those already in the path. The latest one applies
// to coordinates first.
Painter& Painter::Translate(float x, float y) {
    cairo_translate(impl_->cr, x, y);
    return *this;
}
Painter& Painter::Rotate(float degrees) {
    cairo_rotate(impl_->cr, Rad(degrees));
    return *this;
}
Painter& Painter::ScaleBy(float sx, float sy) {
    cairo_scale(impl_->cr, sx, sy);
    return *this;
}
// Intersects with the clip already set, so repeated calls can only shrink the area.
Painter& Painter::Clip() {
    cairo_clip(impl_->cr);
    return *this;
}
// Sends drawing to a temporary layer until PopOpacity, which must follow. Overlapping shapes
// inside then fade as one picture instead of showing through each other.
Painter& Painter::PushOpacity() {
    cairo_push_group(impl_->cr);
    return *this;
}
Painter& Painter::PopOpacity(float alpha) {
    // This also restores the state saved by the push, so transforms or clips set inside the group
    // end here.
    cairo_pop_group_to_source(impl_->cr);
    cairo_paint_with_alpha(impl_->cr, std::clamp(alpha, 0.f, 1.f));
    return *this;
}

SpriteImage Painter::Finish() {
    // Cairo may hold pending drawing, so it must be flushed before the memory is read directly.
    cairo_surface_flush(impl_->surface);
    SpriteImage img;
    img.width = pixelWidth_;
    img.height = pixelHeight_;
    img.pixels.resize(size_t(pixelWidth_) * size_t(pixelHeight_));
    const unsigned char* data = cairo_image_surface_get_data(impl_->surface);
    // Rows can be padded, so the source advances by stride in bytes, the output by width in
    // pixels.
    int stride = cairo_image_surface_get_stride(impl_->surface);
    for (int y = 0; y < pixelHeight_; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        uint32_t* out = img.pixels.data() + size_t(y) * size_t(pixelWidth_);
        for (int x = 0; x < pixelWidth_; ++x) {
            // Cairo keeps premultiplied alpha; the renderer blends straight alpha.
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            // Handled apart because the division below needs a nonzero alpha.
            if (a == 0) {
                out[x] = 0;
            } else if (a == 255) {
                out[x] = p;
            } else {
                // Divides the alpha back out, rounding to nearest: alpha 128 with stored red 64
                // gives (16320 + 64) / 128 = 128. The cap keeps a channel from spilling into its
                // neighbour's bits.
                uint32_t r = std::min(255u, (((p >> 16) & 255) * 255 + a / 2) / a);
                uint32_t g = std::min(255u, (((p >> 8) & 255) * 255 + a / 2) / a);
                uint32_t b = std::min(255u, ((p & 255) * 255 + a / 2) / a);
                out[x] = (a << 24) | (r << 16) | (g << 8) | b;
            }
        }
    }
    return img;
}
