// The pictures of the HUD's rewards: the gift box (the daily boxes and the flying gift) and the
// arrow of the first-cash guide. Painted once on first use, like the game's other icons.
#include "hud/hud_reward_art.h"

#include "platform/render/painter.h"
#include "platform/render/sprite_registry.h"

namespace {
// A red box with a gold ribbon and bow; y grows downwards.
void GiftBox(Painter& p, float s) {
    const Color red = Color::FromRGB(0xE53935), redDark = Color::FromRGB(0x8E1B1B);
    const Color gold = Color::FromRGB(0xF5C542), goldDark = Color::FromRGB(0xB7791F);
    // Bow: two loops above the lid.
    for (float side : {-1.0f, 1.0f}) {
        p.BeginPath().Ellipse(s * (0.5f + side * 0.14f), s * 0.2f, s * 0.14f, s * 0.09f);
        p.Fill(gold, true).Stroke(goldDark, s * 0.025f);
    }
    p.BeginPath().Rect(s * 0.2f, s * 0.45f, s * 0.6f, s * 0.47f);
    p.Fill(Paint::Linear({0, s * 0.45f}, {0, s * 0.92f}, red, Color::FromRGB(0xB71C1C)), true)
        .Stroke(redDark, s * 0.03f);
    p.BeginPath().RoundedRect(s * 0.14f, s * 0.3f, s * 0.72f, s * 0.17f, s * 0.03f);
    p.Fill(Paint::Linear({0, s * 0.3f}, {0, s * 0.47f}, Color::FromRGB(0xFF6F60), red), true)
        .Stroke(redDark, s * 0.03f);
    p.FillRect(s * 0.44f, s * 0.3f, s * 0.12f, s * 0.62f, gold);
    p.BeginPath().Circle(s * 0.5f, s * 0.27f, s * 0.06f).Fill(gold, true).Stroke(goldDark, s * 0.02f);
}

// A thick arrow pointing up, white with a dark rim so it reads on any background.
void Arrow(Painter& p, float s) {
    p.BeginPath()
        .MoveTo(s * 0.5f, s * 0.06f)
        .LineTo(s * 0.9f, s * 0.5f)
        .LineTo(s * 0.64f, s * 0.5f)
        .LineTo(s * 0.64f, s * 0.94f)
        .LineTo(s * 0.36f, s * 0.94f)
        .LineTo(s * 0.36f, s * 0.5f)
        .LineTo(s * 0.1f, s * 0.5f)
        .ClosePath();
    p.Fill(Color::FromRGB(0xFFF3C4), true).Stroke(Color::FromRGB(0x5D4037), s * 0.04f);
}

void Register(const char* name, float size, void (*fn)(Painter&, float)) {
    SpriteRegistry::RegisterPainter(name, Vector2{size, size},
                                    [fn](Painter& p, const std::string&, float w, float) { fn(p, w); });
}
}  // namespace

void RegisterHudRewardArt() {
    Register(HudRewardArt::kGiftBox, 160, GiftBox);
    Register(HudRewardArt::kArrow, 96, Arrow);
}
