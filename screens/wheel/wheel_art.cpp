/*
 * Paints the wheel's parts in code and registers each painter under a sprite name. The names and
 * sizes have to match what LuckTrunPanel::BuildLayout asks for, and the wedges have to keep the
 * slot order used there.
 */
#include "screens/wheel/wheel_art.h"

#include <cmath>

#include "platform/render/painter.h"
#include "platform/render/sprite_registry.h"

namespace {

constexpr float kPi = 3.14159265f;
const Color kGoldRim = Color::FromRGB(0xF5C542);
const Color kDarkRim = Color::FromRGB(0x8A5A00);

void Face(Painter& p, float s) {
    const float c = s / 2, r = s / 2 - 4;
    p.Circle(c, c, r).Fill(kDarkRim);
    p.Circle(c, c, r - 6).Fill(kGoldRim);
    // Slot i is centred i x 45 degrees clockwise from the top; the painter's angles run clockwise
    // from the right, so the top is -90.
    const Color wedges[2] = {Color::FromRGB(0xC2185B), Color::FromRGB(0x283593)};
    const float inner = r - 26;
    for (int i = 0; i < 8; ++i) {
        const float mid = -90.0f + 45.0f * float(i);
        // Wedge 0 spans -112.5 to -67.5, centred on the top. Eight wedges in two alternating
        // colours leave no two neighbours alike.
        p.BeginPath().MoveTo(c, c).Arc(c, c, inner, mid - 22.5f, mid + 22.5f).ClosePath().Fill(wedges[i % 2]);
        // Arc takes degrees, but cos and sin take radians.
        const float a = (mid - 22.5f) * kPi / 180.0f;
        p.BeginPath().MoveTo(c, c).LineTo(c + inner * std::cos(a), c + inner * std::sin(a));
        p.Stroke(kGoldRim, 5);
    }
}

void Lights(Painter& p, float s, bool odd) {
    // At size 940 the bulbs' centres lie 448 from the middle, so with radius 14 they begin at 434,
    // just outside the 430 of the 860 wheel.
    const float c = s / 2, r = s / 2 - 22;
    for (int i = 0; i < 24; ++i) {
        const float a = (15.0f * float(i) - 90.0f) * kPi / 180.0f;
        // Both rings paint all 24 bulbs and differ only in which are lit: bulb 3 is lit when odd
        // is true and dim when it is false. Swapping the rings therefore looks like the light
        // moving on by one bulb.
        const bool lit = (i % 2 == 1) == odd;
        p.Circle(c + r * std::cos(a), c + r * std::sin(a), 14)
            .Fill(lit ? Color::FromRGB(0xFFF59D) : Color::FromRGB(0x7A5C1E));
    }
}

void Hub(Painter& p, float s) {
    const float c = s / 2;
    p.Circle(c, c, s / 2 - 4).Fill(kDarkRim);
    p.Circle(c, c, s / 2 - 14).Fill(kGoldRim);
    p.Text("GO", c, c, Font{"DejaVu Sans", s * 0.3f, true}, Color::FromRGB(0x6B3E00), HAlign::Center,
           VAlign::Middle);
}

void Pointer(Painter& p, float w, float h) {
    // y grows downwards here, so the tip points down into the wheel.
    p.BeginPath().MoveTo(w * 0.1f, 0).LineTo(w * 0.9f, 0).LineTo(w * 0.5f, h * 0.95f).ClosePath();
    p.FillAndStroke(Color::FromRGB(0xE53935), Color::White(), 6);
}

}  // namespace

void RegisterWheelArt() {
    auto square = [](const char* name, float size, void (*fn)(Painter&, float)) {
        // fn is captured by value, as the painter may be called after square has returned.
        SpriteRegistry::RegisterPainter(name, Vector2{size, size},
                                        [fn](Painter& p, const std::string&, float w, float) { fn(p, w); });
    };
    square("Sprites/wheel_face", 860, Face);
    square("Sprites/wheel_hub", 190, Hub);
    SpriteRegistry::RegisterPainter(
        "Sprites/wheel_lights_a", Vector2{940, 940},
        [](Painter& p, const std::string&, float w, float) { Lights(p, w, false); });
    SpriteRegistry::RegisterPainter(
        "Sprites/wheel_lights_b", Vector2{940, 940},
        [](Painter& p, const std::string&, float w, float) { Lights(p, w, true); });
    SpriteRegistry::RegisterPainter(
        "Sprites/wheel_pointer", Vector2{110, 130},
        [](Painter& p, const std::string&, float w, float h) { Pointer(p, w, h); });
}
