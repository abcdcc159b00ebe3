// Seven table backgrounds, each in portrait and landscape, and their shop previews.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include <cstdio>
#include "platform/render/sprite_registry.h"

#include "view/art/art_names.h"
#include "view/art/game_art.h"
#include "view/art/suit_shapes.h"

namespace {
// Selects the pattern that PaintTable draws between the base gradient and the vignette.
enum class Texture { Felt, Velvet, Wood, Stars, Diamonds };

// The base gradient runs from centre to edge; detail tints the pattern in the textures that use
// it.
struct TableStyle {
    Color centre, edge, detail;
    Texture texture;
};

// Indexed by background number, so it needs an entry for each of ArtNames::kBackgrounds.
const TableStyle kTables[7] = {
    {Color::FromRGB(0x3E9B4F), Color::FromRGB(0x14532D), Color::FromRGB(0xFFFFFF), Texture::Felt},
    {Color::FromRGB(0x3A7CC2), Color::FromRGB(0x0F2E5C), Color::FromRGB(0xFFFFFF), Texture::Felt},
    {Color::FromRGB(0xA3323F), Color::FromRGB(0x4A0D16), Color::FromRGB(0xFFD7A8), Texture::Velvet},
    {Color::FromRGB(0x7B4FB0), Color::FromRGB(0x2E1650), Color::FromRGB(0xF3E5F5), Texture::Velvet},
    {Color::FromRGB(0xA9713E), Color::FromRGB(0x5A3516), Color::FromRGB(0x3B2410), Texture::Wood},
    {Color::FromRGB(0x37475E), Color::FromRGB(0x111827), Color::FromRGB(0xFFFFFF), Texture::Stars},
    {Color::FromRGB(0x1F9D6B), Color::FromRGB(0x0A4A33), Color::FromRGB(0xE9D48B), Texture::Diamonds},
};

// A small fixed generator: the same speckles on every run.
struct Lcg {
    uint32_t s;
    float Next() {
        // Unsigned arithmetic wraps at 32 bits, which the generator relies on.
        s = s * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result is at
        // least 0 and stays below 1.
        return float(s >> 8) / float(1u << 24);
    }
};

// Works for any size: positions scale with W and H, while stroke widths and pattern steps are
// fixed units meant for the full table size.
void PaintTable(Painter& p, int index, float W, float H) {
    const TableStyle& t = kTables[index];
    float cx = W / 2, cy = H * 0.45f, r = std::max(W, H) * 0.75f;
    p.FillRect(0, 0, W, H, Paint::Radial({cx, cy}, r, t.centre, t.edge));
    // Seeded anew on each call, from 1234 for table 0 to 1696 for table 6, so tables differ but do
    // not depend on the order of painting.
    Lcg rng{uint32_t(1234 + index * 77)};
    switch (t.texture) {
        case Texture::Felt: {
            // Fibres: short light and dark strokes.
            int n = int(W * H / 500);
            // The count follows the area: 1080 x 1920 gives 4147 strokes, and so does the
            // landscape size.
            for (int i = 0; i < n; ++i) {
                float x = rng.Next() * W, y = rng.Next() * H, a = rng.Next() * 360, l = 3 + rng.Next() * 5;
                bool light = rng.Next() > 0.5f;
                p.Save();
                // Each stroke is drawn from the local origin, so the rotation turns it about its
                // own start. Save and Restore keep the transforms from adding up.
                p.Translate(x, y).Rotate(a);
                p.BeginPath().MoveTo(0, 0).LineTo(l, 0).Stroke(
                    light ? Color(1, 1, 1, 0.05f) : Color(0, 0, 0, 0.06f), 1.2f);
                p.Restore();
            }
            break;
        }
        case Texture::Velvet:
            // The stripes shift by H from one side to the other, so they must start at -H to cover
            // the corner that a start at 0 would leave bare.
            for (float x = -H; x < W; x += 36)
                p.BeginPath().MoveTo(x, 0).LineTo(x + H, H).Stroke(Color(1, 1, 1, 0.035f), 14);
            // Every other row moves by half a step: at y = 40 the symbols start at x = 40, at y =
            // 200 they start at x = 120.
            for (float y = 40; y < H; y += 160)
                for (float x = float(int(y / 160) % 2) * 80 + 40; x < W; x += 160)
                    DrawSuit(p, int(x + y) % 4, x, y, 26, Color(t.detail.r, t.detail.g, t.detail.b, 0.06f));
            break;
        case Texture::Wood: {
            float plank = 150;
            for (float y = 0; y < H; y += plank) {
                p.FillRect(0, y, W, 3, Color(0, 0, 0, 0.35f));
                for (int g = 0; g < 9; ++g) {
                    // Grain starts 10 to 140 units into the 150 unit plank. The curves bend by at
                    // most 6, so they stay clear of the seams.
                    float gy = y + 10 + rng.Next() * (plank - 20);
                    p.BeginPath().MoveTo(0, gy);
                    for (float x = 0; x < W; x += 120)
                        p.CurveTo(x + 40, gy - 6 * rng.Next(), x + 80, gy + 6 * rng.Next(), x + 120, gy);
                    p.Stroke(Color(t.detail.r, t.detail.g, t.detail.b, 0.18f), 1.5f + rng.Next() * 2);
                }
            }
            break;
        }
        case Texture::Stars: {
            // One star per 9000 square units, so 230 at full table size.
            int n = int(W * H / 9000);
            for (int i = 0; i < n; ++i) {
                float x = rng.Next() * W, y = rng.Next() * H, s = 0.8f + rng.Next() * 2.2f;
                p.BeginPath().Circle(x, y, s).Fill(Color(1, 1, 1, 0.15f + rng.Next() * 0.35f));
            }
            break;
        }
        case Texture::Diamonds: {
            // Fine diamond weave, a gold ring in the middle and a soft light above it.
            for (float d = -H; d < W + H; d += 48) {
                // The two line directions cross to form the weave, one faintly light and the other
                // faintly dark.
                p.BeginPath().MoveTo(d, 0).LineTo(d + H, H).Stroke(Color(1, 1, 1, 0.03f), 2);
                p.BeginPath().MoveTo(d, H).LineTo(d + H, 0).Stroke(Color(0, 0, 0, 0.05f), 2);
            }
            // Based on the shorter side, so the ring has the same radius of 388.8 in portrait and
            // landscape.
            float rr = std::min(W, H) * 0.36f;
            p.BeginPath().Circle(cx, cy, rr).Stroke(Color(t.detail.r, t.detail.g, t.detail.b, 0.12f), 6);
            p.BeginPath().Circle(cx, cy, rr - 18).Stroke(Color(t.detail.r, t.detail.g, t.detail.b, 0.08f), 2);
            const int suits[4] = {3, 1, 2, 0};
            for (int i = 0; i < 4; ++i) {
                // Steps of 90 degrees from -90 put the first symbol at cy - rr, the next at cx +
                // rr, then cy + rr and cx - rr.
                float ang = float(i) * 90.f - 90.f;
                float sx = cx + rr * std::cos(ang * 3.14159265f / 180.f),
                      sy = cy + rr * std::sin(ang * 3.14159265f / 180.f);
                DrawSuit(p, suits[i], sx, sy, 44, Color(t.detail.r, t.detail.g, t.detail.b, 0.16f));
            }
            // The light fades to zero alpha at 1.4 times the ring's radius, so it shows no rim.
            p.FillRect(0, 0, W, H,
                       Paint::Radial({cx, cy}, rr * 1.4f, Color(1, 1, 1, 0.07f), Color(1, 1, 1, 0)));
            break;
        }
    }
    // Vignette: darker corners pull the eye to the cards.
    p.FillRect(0, 0, W, H,
               Paint::Radial({cx, H / 2}, std::max(W, H) * 0.3f, std::max(W, H) * 0.85f,
                             {{0, Color(0, 0, 0, 0)}, {1, Color(0, 0, 0, 0.35f)}}));
}
}  // namespace

void RegisterBackgroundArt() {
    for (int i = 0; i < ArtNames::kBackgrounds; ++i) {
        auto paint = [i](Painter& p, const std::string&, float w, float h) { PaintTable(p, i, w, h); };
        SpriteRegistry::RegisterPainter(ArtNames::Background(i, true), Vector2{1080, 1920}, paint);
        SpriteRegistry::RegisterPainter(ArtNames::Background(i, false), Vector2{1920, 1080}, paint);
        // The same table drawn for a window of another shape ("Backgrounds/table_3/1920x1440"), so
        // that its pattern is painted for the window rather than stretched.
        SpriteRegistry::RegisterPainter(
            "Backgrounds/table_" + std::to_string(i) + "/*",
            [](const std::string& name) {
                int w = 0, h = 0;
                const size_t slash = name.rfind('/');
                if (slash == std::string::npos ||
                    std::sscanf(name.c_str() + slash + 1, "%dx%d", &w, &h) != 2 || w < 16 || h < 16 ||
                    w > 8192 || h > 8192)
                    return Vector2{0, 0};
                return Vector2{float(w), float(h)};
            },
            paint);
        SpriteRegistry::RegisterPainter(
            "Backgrounds/preview_" + std::to_string(i), Vector2{180, 320},
            [i](Painter& p, const std::string&, float w, float h) {
                // Painted at table size and shrunk, so the texture matches.
                p.Save();
                p.BeginPath().RoundedRect(0, 0, w, h, 14).Clip();
                p.ScaleBy(w / 1080, h / 1920);
                PaintTable(p, i, 1080, 1920);
                p.Restore();
                p.BeginPath().RoundedRect(1, 1, w - 2, h - 2, 13).Stroke(Color(1, 1, 1, 0.8f), 2);
            });
    }
}
