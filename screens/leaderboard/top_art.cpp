/*
 * Paints the leaderboard's round head icons from a few colours each instead of image files.
 * RegisterTopArt only stores a painter under each sprite name; Head does the drawing when a
 * painter runs, with every measure a fraction of the icon's width.
 */
#include "screens/leaderboard/top_art.h"

#include <string>

#include "platform/render/painter.h"
#include "platform/render/sprite_registry.h"

namespace {

// Colours are 0xRRGGBB, and the tables fill the fields by position, so their order has to stay.
struct Look {
    unsigned back, skin, hair, shirt;
};
// Twelve faces that read apart at a glance: background, skin, hair and shirt vary together.
const Look kLooks[12] = {{0x90CAF9, 0xF1C27D, 0x4E342E, 0x1565C0}, {0xF8BBD0, 0xFFDBAC, 0xB71C1C, 0xAD1457},
                         {0xC5E1A5, 0x8D5524, 0x212121, 0x2E7D32}, {0xFFE082, 0xE0AC69, 0x6D4C41, 0xEF6C00},
                         {0xB39DDB, 0xFFDBAC, 0xFBC02D, 0x4527A0}, {0x80DEEA, 0xC68642, 0x3E2723, 0x00838F},
                         {0xFFCCBC, 0xF1C27D, 0x212121, 0xD84315}, {0xDCEDC8, 0xFFDBAC, 0x8D6E63, 0x558B2F},
                         {0xB0BEC5, 0x8D5524, 0x000000, 0x37474F}, {0xF48FB1, 0xE0AC69, 0x5D4037, 0x880E4F},
                         {0xA5D6A7, 0xFFDBAC, 0xFF8F00, 0x1B5E20}, {0x9FA8DA, 0xC68642, 0x263238, 0x283593}};

void Head(Painter& p, float s, const Look& l, bool longHair) {
    const float c = s / 2;
    p.BeginPath().Circle(c, c, s * 0.48f).Fill(Color::FromRGB(l.back));
    // Shoulders, then the face with its hair above it.
    p.BeginPath().Ellipse(c, s * 0.98f, s * 0.36f, s * 0.26f).Fill(Color::FromRGB(l.shirt));
    // Drawn before the face so that only its rim shows: its half width is 0.25 against the face's
    // 0.2, about 5 units a side on a 96 wide icon. It reaches down to 0.8, over the shirt that
    // starts at 0.72.
    if (longHair) p.BeginPath().Ellipse(c, s * 0.5f, s * 0.25f, s * 0.3f).Fill(Color::FromRGB(l.hair));
    p.BeginPath().Circle(c, s * 0.44f, s * 0.2f).Fill(Color::FromRGB(l.skin));
    p.BeginPath().Arc(c, s * 0.42f, s * 0.21f, 180, 360).ClosePath().Fill(Color::FromRGB(l.hair));
    const Color eye = Color::FromRGB(0x263238);
    p.BeginPath().Circle(c - s * 0.07f, s * 0.47f, s * 0.022f).Fill(eye);
    p.BeginPath().Circle(c + s * 0.07f, s * 0.47f, s * 0.022f).Fill(eye);
    p.BeginPath().Arc(c, s * 0.51f, s * 0.07f, 20, 160).Stroke(eye, s * 0.018f);
}

}  // namespace

void RegisterTopArt() {
    for (int i = 0; i < 12; ++i) {
        const Look look = kLooks[i];
        // Odd i means an even icon number, so head_2, head_4 and so on get the long hair.
        const bool longHair = i % 2 == 1;
        // The painter runs after this loop has ended, so it captures its look by value.
        SpriteRegistry::RegisterPainter(
            "Sprites/head_" + std::to_string(i + 1), Vector2{96, 96},
            [look, longHair](Painter& p, const std::string&, float w, float) { Head(p, w, look, longHair); });
    }
    // The player: a gold ring round a neutral face.
    SpriteRegistry::RegisterPainter(
        "Sprites/head_self", Vector2{96, 96}, [](Painter& p, const std::string&, float w, float) {
            Head(p, w, {0xF5C542, 0xF1C27D, 0x5D4037, 0x1E63B8}, false);
            // The stroke spans 0.435 to 0.485 of the width, which covers the background disc's
            // edge at 0.48.
            p.BeginPath().Circle(w / 2, w / 2, w * 0.46f).Stroke(Color::FromRGB(0xB7791F), w * 0.05f);
        });
}
