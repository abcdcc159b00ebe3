// The jack, queen and king: busts drawn with simple shapes in the colour of their suit.
#include <algorithm>

#include "view/art/card_face_art.h"
#include "view/art/suit_shapes.h"

namespace {
// Alpha is kept. At 1.25 a channel goes a quarter of the way to white, so 0.4 becomes 0.4 + 0.6 *
// 0.25 = 0.55; from k = 2 upwards the result is plain white.
Color Shade(Color c, float k) {
    // k < 1 darkens, k > 1 lightens towards white.
    if (k <= 1) return {c.r * k, c.g * k, c.b * k, c.a};
    float t = std::min(1.f, k - 1);
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

// These colours are the same in every skin. The skin reaches the figure only through its red,
// black and frame colours.
const Color kGold = Color::FromRGB(0xE2B33C);
const Color kGoldDark = Color::FromRGB(0xA57A18);
const Color kSkin = Color::FromRGB(0xF6D2B4);
const Color kSkinShade = Color::FromRGB(0xE7B592);
const Color kInk = Color::FromRGB(0x2A1F1A);

// cx is the middle and top the tip of the centre point; the band's foot is at top + h. The side
// points lean out past w by 0.04 on each side, so the crown is slightly wider than w.
void Crown(Painter& p, float cx, float top, float w, float h) {
    float l = cx - w / 2, r = cx + w / 2, base = top + h;
    p.BeginPath()
        .MoveTo(l, base)
        .LineTo(l - w * 0.04f, top + h * 0.15f)
        .LineTo(l + w * 0.22f, top + h * 0.55f)
        .LineTo(cx, top)
        .LineTo(r - w * 0.22f, top + h * 0.55f)
        .LineTo(r + w * 0.04f, top + h * 0.15f)
        .LineTo(r, base)
        .ClosePath();
    p.Fill(Paint::Linear({0, top}, {0, base}, Shade(kGold, 1.25f), kGold), true);
    p.Stroke(kGoldDark, 1.2f);
    // The band fills the lowest 22% of the height, and the jewels sit at 11%, halfway up it.
    p.BeginPath().Rect(l, base - h * 0.22f, w, h * 0.22f).Fill(kGoldDark);
    for (float fx : {-0.3f, 0.f, 0.3f})
        p.BeginPath()
            .Circle(cx + fx * w, base - h * 0.11f, h * 0.08f)
            .Fill(fx == 0 ? Color::FromRGB(0xC62828) : Color::FromRGB(0x1E88E5));
    // The balls sit on the three tips: 0.54 is half the width plus the 0.04 by which the side
    // points lean out, and those tips are 0.15 of the height lower than the middle one.
    for (float fx : {-0.54f, 0.f, 0.54f}) {
        float ty = fx == 0 ? top : top + h * 0.15f;
        p.BeginPath().Circle(cx + fx * w, ty, h * 0.09f).Fill(Shade(kGold, 1.3f));
    }
}
}  // namespace

void PaintCourtFigure(Painter& p, int skin, int rank, int suit, float x, float y, float w, float h) {
    const FaceSkin& s = FaceSkinAt(skin);
    // The robe in the suit's ink; black is lifted a little so the folds still show.
    const Color ink = suit < 0 ? Color::FromRGB(0x2F5DA8) : FaceSuitColor(s, suit);
    Color robe = suit >= 0 && ink == s.black ? Shade(s.black, 1.25f) : ink;
    Color robeDark = Shade(robe, 0.7f);
    float cx = x + w / 2;

    // Frame with a soft tint of the suit.
    p.Save();
    p.BeginPath().RoundedRect(x, y, w, h, 8);
    p.Fill(Paint::Linear({0, y}, {0, y + h}, Color(robe.r, robe.g, robe.b, 0.06f),
                         Color(robe.r, robe.g, robe.b, 0.16f)),
           true);
    p.Clip();

    float headR = w * 0.17f;
    float headY = y + h * (rank == 13 ? 0.42f : 0.4f);

    // Long hair behind the queen's shoulders.
    if (rank == 12) {
        Color hair = Color::FromRGB(0xB5651D);
        p.BeginPath()
            .MoveTo(cx - headR * 1.15f, headY - headR * 0.4f)
            .CurveTo(cx - headR * 1.6f, headY + headR * 1.2f, cx - headR * 1.9f, headY + headR * 2.2f,
                     cx - headR * 1.3f, headY + headR * 2.6f)
            .LineTo(cx + headR * 1.3f, headY + headR * 2.6f)
            .CurveTo(cx + headR * 1.9f, headY + headR * 2.2f, cx + headR * 1.6f, headY + headR * 1.2f,
                     cx + headR * 1.15f, headY - headR * 0.4f)
            .ClosePath()
            .Fill(hair);
    }

    // Robe: shoulders widening to the frame's foot.
    float neckY = headY + headR * 1.05f;
    p.BeginPath()
        .MoveTo(x - 2, y + h + 2)
        .CurveTo(x + w * 0.05f, neckY + h * 0.12f, cx - headR * 1.6f, neckY + 2, cx - headR * 0.55f, neckY)
        .LineTo(cx + headR * 0.55f, neckY)
        .CurveTo(cx + headR * 1.6f, neckY + 2, x + w * 0.95f, neckY + h * 0.12f, x + w + 2, y + h + 2)
        .ClosePath();
    p.Fill(Paint::Linear({x, 0}, {x + w, 0}, {{0, robeDark}, {0.5f, robe}, {1, robeDark}}));
    // Collar: ermine for the king, gold lace for the others.
    Color collar = rank == 13 ? Color::FromRGB(0xFAFAFA) : kGold;
    p.BeginPath()
        .MoveTo(cx - headR * 1.5f, neckY + 4)
        .LineTo(cx, neckY + headR * 1.6f)
        .LineTo(cx + headR * 1.5f, neckY + 4)
        .LineTo(cx + headR * 0.9f, neckY - 1)
        .LineTo(cx, neckY + headR * 0.8f)
        .LineTo(cx - headR * 0.9f, neckY - 1)
        .ClosePath()
        .Fill(collar, true)
        .Stroke(rank == 13 ? Color::FromRGB(0xBDBDBD) : kGoldDark, 1);
    if (rank == 13)
        for (float fx : {-0.9f, -0.3f, 0.3f, 0.9f})
            p.BeginPath()
                .Circle(cx + fx * headR, neckY + headR * (0.5f + 0.35f * (1 - std::abs(fx))), 1.6f)
                .Fill(kInk);
    // A suit badge on the chest.
    if (suit >= 0) {
        p.BeginPath()
            .Circle(cx, neckY + headR * 2.3f, headR * 0.62f)
            .Fill(Color(1, 1, 1, 0.92f), true)
            .Stroke(kGold, 1.5f);
        DrawSuit(p, suit, cx, neckY + headR * 2.3f, headR * 0.8f, robe);
    } else {
        p.BeginPath().Star(cx, neckY + headR * 2.3f, headR * 0.6f, headR * 0.26f, 5).Fill(kGold);
    }

    // Neck and head.
    p.BeginPath().Rect(cx - headR * 0.35f, headY + headR * 0.6f, headR * 0.7f, headR * 0.6f).Fill(kSkinShade);
    p.BeginPath()
        .Ellipse(cx, headY, headR * 0.92f, headR)
        .Fill(Paint::Radial({cx - headR * 0.3f, headY - headR * 0.3f}, headR * 1.3f, kSkin, kSkinShade));

    // Hair and beard.
    if (rank == 13) {
        Color beard = Color::FromRGB(0xECECEC);
        p.BeginPath()
            .MoveTo(cx - headR * 0.9f, headY)
            .CurveTo(cx - headR * 0.9f, headY + headR * 1.5f, cx - headR * 0.3f, headY + headR * 1.9f, cx,
                     headY + headR * 1.95f)
            .CurveTo(cx + headR * 0.3f, headY + headR * 1.9f, cx + headR * 0.9f, headY + headR * 1.5f,
                     cx + headR * 0.9f, headY)
            .CurveTo(cx + headR * 0.6f, headY + headR * 0.7f, cx - headR * 0.6f, headY + headR * 0.7f,
                     cx - headR * 0.9f, headY)
            .ClosePath()
            .Fill(beard, true)
            .Stroke(Color::FromRGB(0xBDBDBD), 1);
        // Moustache.
        p.BeginPath()
            .Ellipse(cx - headR * 0.22f, headY + headR * 0.42f, headR * 0.3f, headR * 0.12f)
            .Fill(beard);
        p.BeginPath()
            .Ellipse(cx + headR * 0.22f, headY + headR * 0.42f, headR * 0.3f, headR * 0.12f)
            .Fill(beard);
    } else if (rank == 12) {
        p.BeginPath()
            .MoveTo(cx - headR * 0.95f, headY + headR * 0.2f)
            .CurveTo(cx - headR * 1.0f, headY - headR * 1.2f, cx + headR * 1.0f, headY - headR * 1.2f,
                     cx + headR * 0.95f, headY + headR * 0.2f)
            .CurveTo(cx + headR * 0.6f, headY - headR * 0.6f, cx - headR * 0.6f, headY - headR * 0.6f,
                     cx - headR * 0.95f, headY + headR * 0.2f)
            .ClosePath()
            .Fill(Color::FromRGB(0xB5651D));
    } else {
        p.BeginPath()
            .MoveTo(cx - headR * 0.95f, headY + headR * 0.1f)
            .CurveTo(cx - headR * 1.0f, headY - headR * 1.1f, cx + headR * 1.0f, headY - headR * 1.1f,
                     cx + headR * 0.95f, headY + headR * 0.1f)
            .CurveTo(cx + headR * 0.5f, headY - headR * 0.45f, cx - headR * 0.5f, headY - headR * 0.45f,
                     cx - headR * 0.95f, headY + headR * 0.1f)
            .ClosePath()
            .Fill(Color::FromRGB(0x5D4037));
    }

    // Eyes, cheeks, mouth.
    for (float fx : {-0.35f, 0.35f})
        p.BeginPath().Ellipse(cx + fx * headR, headY - headR * 0.05f, headR * 0.1f, headR * 0.13f).Fill(kInk);
    if (rank != 13) {
        for (float fx : {-0.5f, 0.5f})
            p.BeginPath()
                .Circle(cx + fx * headR, headY + headR * 0.3f, headR * 0.16f)
                .Fill(Color(0.95f, 0.45f, 0.45f, 0.35f));
        p.BeginPath()
            .Arc(cx, headY + headR * 0.3f, headR * 0.3f, 20, 160)
            .Stroke(Color::FromRGB(0xB23A48), 1.4f);
    }

    // Headwear.
    if (rank == 13) {
        Crown(p, cx, headY - headR * 1.95f, headR * 1.7f, headR * 1.1f);
    } else if (rank == 12) {
        float top = headY - headR * 1.45f;
        p.BeginPath()
            .MoveTo(cx - headR * 0.8f, top + headR * 0.6f)
            .LineTo(cx - headR * 0.5f, top + headR * 0.15f)
            .LineTo(cx - headR * 0.25f, top + headR * 0.45f)
            .LineTo(cx, top - headR * 0.05f)
            .LineTo(cx + headR * 0.25f, top + headR * 0.45f)
            .LineTo(cx + headR * 0.5f, top + headR * 0.15f)
            .LineTo(cx + headR * 0.8f, top + headR * 0.6f)
            .ClosePath()
            .Fill(kGold, true)
            .Stroke(kGoldDark, 1);
        p.BeginPath().Circle(cx, top + headR * 0.32f, headR * 0.14f).Fill(Color::FromRGB(0x8E24AA));
    } else {
        // A cap with a feather.
        float top = headY - headR * 0.75f;
        p.BeginPath()
            .MoveTo(cx - headR * 1.15f, top + headR * 0.1f)
            .CurveTo(cx - headR * 0.9f, top - headR * 0.9f, cx + headR * 0.9f, top - headR * 0.9f,
                     cx + headR * 1.15f, top + headR * 0.1f)
            .ClosePath()
            .Fill(robeDark);
        p.BeginPath().Rect(cx - headR * 1.15f, top - headR * 0.05f, headR * 2.3f, headR * 0.25f).Fill(kGold);
        p.BeginPath()
            .MoveTo(cx + headR * 0.6f, top - headR * 0.1f)
            .CurveTo(cx + headR * 1.6f, top - headR * 1.2f, cx + headR * 2.2f, top - headR * 1.0f,
                     cx + headR * 2.4f, top - headR * 1.5f)
            .CurveTo(cx + headR * 2.0f, top - headR * 0.4f, cx + headR * 1.3f, top - headR * 0.2f,
                     cx + headR * 0.6f, top - headR * 0.1f)
            .ClosePath()
            .Fill(Color::FromRGB(0xFFFFFF), true)
            .Stroke(Color::FromRGB(0x9E9E9E), 0.8f);
    }

    // What each one holds: the king a sword, the queen a flower, the jack a halberd.
    if (rank == 13) {
        float sx = x + w * 0.86f;
        p.BeginPath()
            .Rect(sx - 2, y + h * 0.3f, 4, h * 0.62f)
            .Fill(
                Paint::Linear({sx - 2, 0}, {sx + 2, 0}, Color::FromRGB(0xF5F5F5), Color::FromRGB(0x9E9E9E)));
        p.BeginPath().Rect(sx - 9, y + h * 0.72f, 18, 4).Fill(kGold);
        p.BeginPath().Rect(sx - 2.5f, y + h * 0.74f, 5, 14).Fill(kGoldDark);
    } else if (rank == 12) {
        float fx = x + w * 0.16f, fy = y + h * 0.66f;
        p.BeginPath().MoveTo(fx, fy).LineTo(fx + 4, y + h).Stroke(Color::FromRGB(0x388E3C), 2);
        for (int i = 0; i < 5; ++i) {
            p.Save();
            p.Translate(fx, fy).Rotate(72.f * float(i));
            p.BeginPath().Ellipse(0, -5, 3.2f, 5).Fill(Color::FromRGB(0xF06292));
            p.Restore();
        }
        p.BeginPath().Circle(fx, fy, 2.6f).Fill(kGold);
    } else {
        float hx = x + w * 0.87f;
        p.BeginPath().Rect(hx - 1.5f, y + h * 0.18f, 3, h * 0.82f).Fill(Color::FromRGB(0x8D6E63));
        p.BeginPath()
            .MoveTo(hx, y + h * 0.1f)
            .LineTo(hx + 5, y + h * 0.2f)
            .LineTo(hx, y + h * 0.3f)
            .LineTo(hx - 5, y + h * 0.2f)
            .ClosePath()
            .Fill(Color::FromRGB(0xCFD8DC), true)
            .Stroke(Color::FromRGB(0x78909C), 0.8f);
    }
    p.Restore();
    p.BeginPath().RoundedRect(x, y, w, h, 8).Stroke(s.frame, 1.6f);
}
