// Nine card backs: a white rim around a patterned field, each in its own colours and pattern.
#include <cmath>

#include "platform/render/sprite_registry.h"
#include "view/art/art_names.h"
#include "view/art/card_face_art.h"
#include "view/art/game_art.h"
#include "view/art/suit_shapes.h"

namespace {
// PaintPattern's switch has no default, so a value added here without a case there leaves the
// field showing only its gradient.
enum class Pattern { Lattice, Diamonds, Dots, Stars, Sunburst, Waves, Deco, Checks, Medallion };

// light and dark are the inner and outer colours of the field's gradient; accent draws the
// pattern, mostly through WithAlpha so that the gradient shows through.
struct BackStyle {
    Color light, dark, accent;
    Pattern pattern;
};

// The row number is the back's number: row i is painted under ArtNames::CardBack(i), so reordering
// rows changes the picture behind an existing name. PaintCardBack indexes without clamping, so
// every index must be 0..8.
const BackStyle kBacks[9] = {
    {Color::FromRGB(0x4F83CC), Color::FromRGB(0x1E4C8F), Color::FromRGB(0xFFFFFF), Pattern::Lattice},
    {Color::FromRGB(0xD84A4A), Color::FromRGB(0x8E1B1B), Color::FromRGB(0xFFFFFF), Pattern::Lattice},
    {Color::FromRGB(0x43A047), Color::FromRGB(0x1B5E20), Color::FromRGB(0xE8F5E9), Pattern::Diamonds},
    {Color::FromRGB(0x8E5CC4), Color::FromRGB(0x4A2380), Color::FromRGB(0xF3E5F5), Pattern::Dots},
    {Color::FromRGB(0x2C3E70), Color::FromRGB(0x121C3C), Color::FromRGB(0xF9D65C), Pattern::Stars},
    {Color::FromRGB(0xF59E3B), Color::FromRGB(0xC2410C), Color::FromRGB(0xFFF3E0), Pattern::Sunburst},
    {Color::FromRGB(0x26A69A), Color::FromRGB(0x00695C), Color::FromRGB(0xE0F2F1), Pattern::Waves},
    {Color::FromRGB(0x2B2B2B), Color::FromRGB(0x0E0E0E), Color::FromRGB(0xD4AF37), Pattern::Deco},
    {Color::FromRGB(0x2F6FD6), Color::FromRGB(0x123C8C), Color::FromRGB(0xFFFFFF), Pattern::Medallion},
};

// The colour's own alpha is replaced, not multiplied.
Color WithAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

// The box is the field inside the rim, called with 9, 9, 122, 182. Many shapes run past it so that
// the pattern reaches the edges; the caller's clip is what trims them.
void PaintPattern(Painter& p, const BackStyle& s, float x0, float y0, float w, float h) {
    Color a = WithAlpha(s.accent, 0.28f);
    float cx = x0 + w / 2, cy = y0 + h / 2;
    switch (s.pattern) {
        case Pattern::Lattice:
            // Each line moves h across while it crosses h down, so it runs at 45 degrees. Starting
            // at -h fills the left side: the first line begins 182 left of the field and ends
            // exactly in its left corner.
            for (float d = -h; d < w + h; d += 12) {
                p.BeginPath().MoveTo(x0 + d, y0).LineTo(x0 + d + h, y0 + h).Stroke(a, 1.6f);
                p.BeginPath().MoveTo(x0 + d, y0 + h).LineTo(x0 + d + h, y0).Stroke(a, 1.6f);
            }
            break;
        case Pattern::Diamonds:
            // Odd rows are shifted by 8, half a step, which staggers the grid. The bounds go past
            // the right and bottom edges so that symbols centred just outside still show their
            // inner part.
            for (float y = y0; y < y0 + h + 16; y += 16)
                for (float x = x0 + float(int((y - y0) / 16) % 2) * 8; x < x0 + w + 8; x += 16)
                    DrawSuit(p, 0, x, y, 11, a);
            break;
        case Pattern::Dots:
            // The starting 4 is smaller than the step of 11, so the truncated division still
            // counts rows 0, 1, 2 for y offsets 4, 15, 26.
            for (float y = y0 + 4; y < y0 + h; y += 11)
                for (float x = x0 + 4 + float(int((y - y0) / 11) % 2) * 5.5f; x < x0 + w; x += 11)
                    p.BeginPath().Circle(x, y, 2.6f).Fill(a);
            break;
        case Pattern::Stars:
            for (float y = y0 + 8; y < y0 + h; y += 18)
                for (float x = x0 + 8 + float(int((y - y0) / 18) % 2) * 9; x < x0 + w; x += 18)
                    p.BeginPath().Star(x, y, 4.5f, 1.9f, 5).Fill(WithAlpha(s.accent, 0.7f));
            break;
        case Pattern::Sunburst:
            // Stepping by 2 gives 18 wedges of 10 degrees with equal gaps. The radius of 182 is
            // more than the 110 or so from centre to corner, so the wedges also fill the corners.
            for (int i = 0; i < 36; i += 2) {
                float a0 = float(i) * 10, a1 = a0 + 10;
                p.BeginPath()
                    .MoveTo(cx, cy)
                    .Arc(cx, cy, h, a0, a1)
                    .ClosePath()
                    .Fill(WithAlpha(s.accent, 0.16f));
            }
            p.BeginPath().Circle(cx, cy, 22).Fill(WithAlpha(s.accent, 0.9f), true).Stroke(s.dark, 2);
            p.BeginPath().Circle(cx, cy, 14).Fill(s.light);
            break;
        case Pattern::Waves:
            for (float y = y0 - 6; y < y0 + h + 10; y += 10) {
                p.BeginPath().MoveTo(x0, y);
                // Each curve is one S of 20 units, its control points 6 above and then 6 below the
                // line, which bends it by about 1.7. Seven of them span the 122 wide field, and
                // the row is stroked as one path.
                for (float x = x0; x < x0 + w; x += 20) p.CurveTo(x + 5, y - 6, x + 15, y + 6, x + 20, y);
                p.Stroke(a, 2);
            }
            break;
        case Pattern::Deco:
            for (int i = 0; i < 6; ++i) {
                // Radii run 12, 26, ... 82. Being under half the height (91), the fans from the
                // top and bottom edges never meet, and the central diamond covers the gap.
                float r = 12 + float(i) * 14;
                p.BeginPath().Arc(cx, y0 + h, r, 180, 360).Stroke(WithAlpha(s.accent, 0.55f), 1.6f);
                p.BeginPath().Arc(cx, y0, r, 0, 180).Stroke(WithAlpha(s.accent, 0.55f), 1.6f);
            }
            p.BeginPath()
                .MoveTo(cx, cy - 26)
                .LineTo(cx + 18, cy)
                .LineTo(cx, cy + 26)
                .LineTo(cx - 18, cy)
                .ClosePath();
            p.Fill(s.accent, true).Stroke(s.dark, 2);
            DrawSuit(p, 3, cx, cy, 18, s.dark);
            break;
        case Pattern::Checks:
            for (float y = y0; y < y0 + h; y += 10)
                for (float x = x0 + float(int((y - y0) / 10) % 2) * 10; x < x0 + w; x += 20)
                    p.FillRect(x, y, 10, 10, a);
            break;
        // The braces scope the two arrays, so a case label added below would not jump past their
        // initialisation.
        case Pattern::Medallion: {
            // Fine lattice with a medallion of the four suits in the middle.
            for (float d = -h; d < w + h; d += 9) {
                p.BeginPath()
                    .MoveTo(x0 + d, y0)
                    .LineTo(x0 + d + h, y0 + h)
                    .Stroke(WithAlpha(s.accent, 0.16f), 1);
                p.BeginPath()
                    .MoveTo(x0 + d, y0 + h)
                    .LineTo(x0 + d + h, y0)
                    .Stroke(WithAlpha(s.accent, 0.16f), 1);
            }
            p.BeginPath()
                .Ellipse(cx, cy, 40, 52)
                .Fill(Paint::Radial({cx, cy - 10}, 56, s.light, s.dark), true);
            p.Stroke(s.accent, 3);
            p.BeginPath().Ellipse(cx, cy, 33, 45).Stroke(WithAlpha(s.accent, 0.6f), 1.2f);
            const float off[4][2] = {{0, -21}, {19, 0}, {0, 21}, {-19, 0}};
            // Runs in step with off: spade above, heart right, club below, diamond left.
            const int suits[4] = {3, 1, 2, 0};
            for (int i = 0; i < 4; ++i) DrawSuit(p, suits[i], cx + off[i][0], cy + off[i][1], 17, s.accent);
            p.BeginPath().Star(cx, cy, 7, 3, 4).Fill(s.accent);
            break;
        }
    }
}

void PaintCardBack(Painter& p, int index) {
    const BackStyle& s = kBacks[index];
    float W = kCardWidth, H = kCardHeight;
    p.BeginPath()
        .RoundedRect(1, 1, W - 2, H - 2, 12)
        .Fill(Color::FromRGB(0xFAFAFA), true)
        .Stroke(Color::FromRGB(0x9E9E9E), 2);
    float m = 9;
    p.Save();
    p.BeginPath().RoundedRect(m, m, W - 2 * m, H - 2 * m, 7);
    // Passing true to Fill goes with using the path again: the Clip below has no BeginPath of its
    // own and takes this rounded rectangle.
    p.Fill(Paint::Radial({W / 2, H * 0.4f}, H * 0.7f, s.light, s.dark), true);
    p.Clip();
    PaintPattern(p, s, m, m, W - 2 * m, H - 2 * m);
    p.Restore();
    // Stroked after Restore, because the clip would cut away the outer half of the line.
    p.BeginPath().RoundedRect(m, m, W - 2 * m, H - 2 * m, 7).Stroke(s.dark, 1.5f);
    p.BeginPath()
        .RoundedRect(m + 4, m + 4, W - 2 * m - 8, H - 2 * m - 8, 5)
        .Stroke(WithAlpha(s.accent, 0.7f), 1.2f);
}
}  // namespace

void RegisterCardBackArt() {
    // i is captured by value since the painter may run after the loop has ended. The sprite's size
    // arguments are ignored; drawing is in 140 x 200 card units.
    for (int i = 0; i < ArtNames::kCardBacks; ++i)
        SpriteRegistry::RegisterPainter(
            ArtNames::CardBack(i), Vector2{kCardWidth, kCardHeight},
            [i](Painter& p, const std::string&, float, float) { PaintCardBack(p, i); });
}
