// Buttons, panels and the table's empty places.
#include <cmath>
#include <functional>

#include "platform/render/sprite_registry.h"
#include "view/art/art_names.h"
#include "view/art/card_face_art.h"
#include "view/art/game_art.h"
#include "view/art/suit_shapes.h"

namespace {
// At 300 by 110 the body is 296 by 102 with corners of 44. The shadow is the same shape 4 units
// lower, and the 8 units taken off the height keep it inside the picture, ending at h - 2.
void Button(Painter& p, float w, float h, Color top, Color bottom) {
    float r = h * 0.4f;
    p.BeginPath().RoundedRect(2, 6, w - 4, h - 8, r).Fill(Color(0, 0, 0, 0.3f));
    p.BeginPath().RoundedRect(2, 2, w - 4, h - 8, r);
    p.Fill(Paint::Linear({0, 2}, {0, h - 6}, top, bottom), true).Stroke(Color(0, 0, 0, 0.25f), 2);
    // A gloss on the upper half.
    p.BeginPath()
        .RoundedRect(10, 6, w - 20, (h - 8) * 0.42f, r * 0.7f)
        .Fill(Paint::Linear({0, 6}, {0, h * 0.45f}, Color(1, 1, 1, 0.35f), Color(1, 1, 1, 0.05f)));
}

void Panel(Painter& p, float w, float h, Color fill, Color edge, bool header) {
    p.BeginPath().RoundedRect(4, 8, w - 8, h - 10, 36).Fill(Color(0, 0, 0, 0.25f));
    // Half of the 6 unit edge falls outside the path, which fits in the margin of 4.
    p.BeginPath().RoundedRect(4, 4, w - 8, h - 12, 36).Fill(fill, true).Stroke(edge, 6);
    if (header) {
        p.Save();
        // Clipping to the panel's shape gives the square header strip the rounded upper corners.
        // Restore lifts the clip, which would otherwise cut whatever is painted next.
        p.BeginPath().RoundedRect(4, 4, w - 8, h - 12, 36).Clip();
        p.FillRect(0, 0, w, 110,
                   Paint::Linear({0, 0}, {0, 110}, Color::FromRGB(0x42A5F5), Color::FromRGB(0x1E63B8)));
        p.Restore();
    }
}

// The empty place that the foundation and stock pictures build on, so it must be painted before
// their symbols.
void Slot(Painter& p, float w, float h) {
    p.BeginPath()
        .RoundedRect(3, 3, w - 6, h - 6, 12)
        .Fill(Color(0, 0, 0, 0.18f), true)
        .Stroke(Color(1, 1, 1, 0.45f), 3);
}

void StockPlace(Painter& p, float w, float h, bool locked) {
    Slot(p, w, h);
    float cx = w / 2, cy = h / 2, r = w * 0.25f;
    Color c(1, 1, 1, locked ? 0.35f : 0.7f);
    if (locked) {
        p.BeginPath().Circle(cx, cy, r).Stroke(c, 8);
        // The slash ends 0.7 r from the centre on both axes, about 0.99 r along the diagonal, so
        // it meets the ring.
        p.BeginPath().MoveTo(cx - r * 0.7f, cy + r * 0.7f).LineTo(cx + r * 0.7f, cy - r * 0.7f).Stroke(c, 8);
    } else {
        p.SetLineCap(LineCap::Round);
        // From 200 to 500 degrees the arc covers 300, leaving a gap of 60 on the left.
        p.BeginPath().Arc(cx, cy, r, 200, 500).Stroke(c, 9);
        // Arc takes degrees but std::cos and std::sin take radians, hence the conversion.
        float ax = cx + r * std::cos(-40 * 3.14159f / 180) + 2, ay = cy + r * std::sin(-40 * 3.14159f / 180);
        p.BeginPath()
            .MoveTo(ax - 16, ay - 6)
            .LineTo(ax + 8, ay - 16)
            .LineTo(ax + 6, ay + 10)
            .ClosePath()
            .Fill(c);
    }
}

// Passes on both width and height, as these pictures need not be square; the lambda keeps its own
// copy of fn.
void Register(const std::string& name, Vector2 size, std::function<void(Painter&, float, float)> fn) {
    SpriteRegistry::RegisterPainter(name, size,
                                    [fn](Painter& p, const std::string&, float w, float h) { fn(p, w, h); });
}
}  // namespace

void RegisterWidgetArt() {
    struct Tone {
        const char* name;
        unsigned top, bottom;
    };
    const Tone tones[] = {{"green", 0x66BB6A, 0x2E7D32},  {"blue", 0x42A5F5, 0x1565C0},
                          {"orange", 0xFFA726, 0xE65100}, {"red", 0xEF5350, 0xB71C1C},
                          {"gray", 0xBDBDBD, 0x616161},   {"yellow", 0xFFEE58, 0xF9A825}};
    for (const Tone& t : tones) {
        Color top = Color::FromRGB(t.top), bottom = Color::FromRGB(t.bottom);
        Register(std::string("Sprites/btn_") + t.name, {300, 110},
                 [top, bottom](Painter& p, float w, float h) { Button(p, w, h, top, bottom); });
    }
    Register("Sprites/panel", {600, 600}, [](Painter& p, float w, float h) {
        Panel(p, w, h, Color::FromRGB(0xFDF8EE), Color::FromRGB(0xD9C9A3), false);
    });
    Register("Sprites/panel_dark", {600, 600}, [](Painter& p, float w, float h) {
        Panel(p, w, h, Color(0.08f, 0.1f, 0.14f, 0.92f), Color(1, 1, 1, 0.2f), false);
    });
    Register("Sprites/panel_header", {600, 600}, [](Painter& p, float w, float h) {
        Panel(p, w, h, Color::FromRGB(0xFDF8EE), Color::FromRGB(0x1E63B8), true);
    });
    Register("Sprites/circle", {100, 100}, [](Painter& p, float w, float h) {
        p.BeginPath().Ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1).Fill(Color::White());
    });
    // The close button of every screen and window: a red disc with a white X, one picture so the
    // two never part at any scale.
    Register("Sprites/btn_close", {110, 110}, [](Painter& p, float w, float h) {
        const float cx = w / 2, cy = h / 2, r = w / 2 - 4;
        p.BeginPath().Circle(cx, cy + 3, r).Fill(Color(0, 0, 0, 0.28f));
        p.BeginPath().Circle(cx, cy, r);
        p.Fill(Paint::Linear({0, cy - r}, {0, cy + r}, Color::FromRGB(0xF07562), Color::FromRGB(0xD94A37)),
               true)
            .Stroke(Color(1, 1, 1, 0.85f), 3);
        const float a = r * 0.42f;
        p.SetLineCap(LineCap::Round);
        p.BeginPath().MoveTo(cx - a, cy - a).LineTo(cx + a, cy + a).Stroke(Color::White(), w * 0.11f);
        p.BeginPath().MoveTo(cx + a, cy - a).LineTo(cx - a, cy + a).Stroke(Color::White(), w * 0.11f);
    });
    Register("Sprites/round_btn", {100, 100}, [](Painter& p, float w, float h) {
        p.BeginPath().Ellipse(w / 2, h / 2 + 3, w / 2 - 3, h / 2 - 4).Fill(Color(0, 0, 0, 0.3f));
        p.BeginPath()
            .Ellipse(w / 2, h / 2, w / 2 - 3, h / 2 - 4)
            .Fill(Paint::Linear({0, 0}, {0, h}, Color(1, 1, 1, 0.35f), Color(1, 1, 1, 0.12f)), true);
        p.Stroke(Color(1, 1, 1, 0.5f), 2);
    });
    Vector2 card{kCardWidth, kCardHeight};
    Register("Cards/slot", card, Slot);
    for (int s = 0; s < 4; ++s)
        Register(std::string("Cards/slot_foundation_") + ArtNames::SuitLetter(s), card,
                 [s](Painter& p, float w, float h) {
                     Slot(p, w, h);
                     DrawSuit(p, s, w / 2, h / 2, w * 0.5f, Color(1, 1, 1, 0.35f));
                 });
    Register("Sprites/stock_refresh", card, [](Painter& p, float w, float h) { StockPlace(p, w, h, false); });
    Register("Sprites/stock_lock", card, [](Painter& p, float w, float h) { StockPlace(p, w, h, true); });
    Register("Cards/shadow", {160, 220}, [](Painter& p, float w, float h) {
        for (int i = 0; i < 6; ++i) {
            float m = 4 + float(i) * 2;
            p.BeginPath().RoundedRect(m, m, w - 2 * m, h - 2 * m, 18 - float(i)).Fill(Color(0, 0, 0, 0.06f));
        }
    });
    Register("Cards/highlight", {160, 220}, [](Painter& p, float w, float h) {
        for (int i = 0; i < 5; ++i) {
            float m = 2 + float(i) * 2.5f;
            p.BeginPath()
                .RoundedRect(m, m, w - 2 * m, h - 2 * m, 20 - float(i))
                .Stroke(Color(1.f, 0.92f, 0.3f, 0.18f + 0.12f * float(i)), 3);
        }
    });
}
