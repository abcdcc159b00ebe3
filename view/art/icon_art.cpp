// Currency and resource icons, and the small symbols of the table's buttons.
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "platform/render/sprite_registry.h"
#include "view/art/game_art.h"
#include "view/art/suit_shapes.h"

namespace {
using IconFn = std::function<void(Painter&, float)>;  // paints in a box of the given size

// The light gold fills and the dark one outlines, so the coin, the trophy, the phone's puzzle
// piece and the star match.
const Color kGold = Color::FromRGB(0xF6C343);
const Color kGoldDark = Color::FromRGB(0xB7791F);
const Color kWhite = Color::White();

// Every length is a fraction of s, so one painter serves any size: at s = 96 the centre is 48 and
// the radius 42.24, at s = 200 they are 100 and 88.
void Coin(Painter& p, float s) {
    float c = s / 2, r = s * 0.44f;
    // The dark disc sits 3% of s lower and is painted first, so only a crescent of it stays
    // visible under the face, as the coin's thickness.
    p.BeginPath().Circle(c, c + s * 0.03f, r).Fill(kGoldDark);
    // Fill is given true wherever a Stroke of the same path follows without a new BeginPath; the
    // other painters keep to the same pairing.
    p.BeginPath().Circle(c, c, r).Fill(Paint::Linear({0, c - r}, {0, c + r}, Color::FromRGB(0xFFE082), kGold),
                                       true);
    p.Stroke(kGoldDark, s * 0.035f);
    p.BeginPath().Circle(c, c, r * 0.74f).Stroke(Color(0.72f, 0.47f, 0.12f, 0.6f), s * 0.025f);
    p.BeginPath()
        .Star(c, c, r * 0.5f, r * 0.22f, 5)
        .Fill(Color::FromRGB(0xFFF8E1), true)
        .Stroke(kGoldDark, s * 0.02f);
    // The glint comes last so that it lies over the rim ring and the star.
    p.BeginPath().Ellipse(c - r * 0.35f, c - r * 0.5f, r * 0.25f, r * 0.12f).Fill(Color(1, 1, 1, 0.55f));
}

void Money(Painter& p, float s) {
    // A banknote with a dollar sign over a second one.
    Color green = Color::FromRGB(0x43A047), dark = Color::FromRGB(0x1B5E20);
    // Each note has its own Save and Restore. Without them the second Translate and Rotate would
    // add to the first, putting the front note off centre and at -16 degrees instead of -4.
    p.Save();
    p.Translate(s / 2, s / 2).Rotate(-12);
    // The back note is pushed 0.08 s down its own tilted axis, so its lower edge reaches 0.30 s
    // while the front one's ends at 0.24 s, and a strip of it shows.
    p.BeginPath()
        .RoundedRect(-s * 0.42f, -s * 0.22f + s * 0.08f, s * 0.84f, s * 0.44f, s * 0.05f)
        .Fill(Color::FromRGB(0x2E7D32));
    p.Restore();
    p.Save();
    p.Translate(s / 2, s / 2).Rotate(-4);
    p.BeginPath().RoundedRect(-s * 0.44f, -s * 0.24f, s * 0.88f, s * 0.48f, s * 0.05f);
    p.Fill(Paint::Linear({0, -s * 0.24f}, {0, s * 0.24f}, Color::FromRGB(0x81C784), green), true)
        .Stroke(dark, s * 0.03f);
    p.BeginPath().Circle(0, 0, s * 0.16f).Fill(Color::FromRGB(0xE8F5E9), true).Stroke(dark, s * 0.02f);
    // The origin is the note's centre here, so the sign needs no offset, only centring on both
    // axes.
    p.Text("$", 0, 0, Font{"DejaVu Sans", s * 0.26f, true}, dark, HAlign::Center, VAlign::Middle);
    for (float fx : {-0.32f, 0.32f})
        p.BeginPath().Circle(fx * s, 0, s * 0.04f).Fill(Color(0.1f, 0.37f, 0.12f, 0.5f));
    p.Restore();
}

void Phone(Painter& p, float s) {
    // A phone with a puzzle piece cut: collected in pieces.
    p.BeginPath()
        .RoundedRect(s * 0.28f, s * 0.08f, s * 0.44f, s * 0.84f, s * 0.08f)
        .Fill(Color::FromRGB(0x263238));
    // The screen spans 0.31 s to 0.69 s inside a body of 0.28 s to 0.72 s, leaving a frame of 0.03
    // s on each side. It ends at 0.81 s, which leaves room for the button below it.
    p.BeginPath()
        .RoundedRect(s * 0.31f, s * 0.15f, s * 0.38f, s * 0.66f, s * 0.03f)
        .Fill(
            Paint::Linear({0, s * 0.15f}, {0, s * 0.8f}, Color::FromRGB(0x4FC3F7), Color::FromRGB(0x7E57C2)));
    p.BeginPath().Circle(s * 0.5f, s * 0.86f, s * 0.03f).Fill(Color::FromRGB(0x90A4AE));
    // Centre and side of the puzzle piece. Its square spans 0.54 s to 0.74 s across, and the right
    // knob reaches 0.784 s, so the piece overhangs the phone's edge at 0.72 s.
    float px = s * 0.64f, py = s * 0.6f, q = s * 0.2f;
    // The square and both knobs share one path, so a single fill and a single stroke treat them
    // alike.
    p.BeginPath()
        .Rect(px - q / 2, py - q / 2, q, q)
        .Circle(px + q / 2, py, q * 0.22f)
        .Circle(px, py - q / 2, q * 0.22f);
    p.Fill(kGold, true).Stroke(kGoldDark, s * 0.02f);
}

// Draws only the arrow, without a backdrop, so that the table's button and the resource icon can
// share it.
void UndoArrow(Painter& p, float s, Color c) {
    float cx = s * 0.55f, cy = s * 0.55f, r = s * 0.27f;
    p.SetLineCap(LineCap::Round);
    // Angles run clockwise from the right, as y points down: 180 is the left and 450 equals 90,
    // the bottom, so the arc makes three quarters of a turn by way of the top.
    p.BeginPath().Arc(cx, cy, r, 180, 450).Stroke(c, s * 0.11f);
    // The arrowhead is laid out around the arc's starting point, which is at x = cx - r, or 0.28
    // s.
    p.BeginPath()
        .MoveTo(cx - r - s * 0.17f, cy - s * 0.02f)
        .LineTo(cx - r, cy - s * 0.2f)
        .LineTo(cx - r + s * 0.15f, cy)
        .ClosePath();
    p.Fill(c, true).Stroke(c, s * 0.05f);
}

void Disc(Painter& p, float s, Color top, Color bottom) {
    p.BeginPath().Circle(s / 2, s / 2, s * 0.46f).Fill(Paint::Linear({0, 0}, {0, s}, top, bottom), true);
    p.Stroke(Color(0, 0, 0, 0.25f), s * 0.025f);
}

void Undo(Painter& p, float s) {
    Disc(p, s, Color::FromRGB(0x64B5F6), Color::FromRGB(0x1565C0));
    UndoArrow(p, s, kWhite);
}

void Wand(Painter& p, float s) {
    Disc(p, s, Color::FromRGB(0xBA68C8), Color::FromRGB(0x6A1B9A));
    p.Save();
    // Turning by -45 degrees about (0.5 s, 0.55 s) swings the stick, drawn straight down in local
    // axes, so that its far end lands near (0.74 s, 0.79 s).
    p.Translate(s * 0.5f, s * 0.55f).Rotate(-45);
    p.BeginPath()
        .RoundedRect(-s * 0.05f, -s * 0.02f, s * 0.1f, s * 0.36f, s * 0.03f)
        .Fill(Color::FromRGB(0x212121));
    // The white tip starts at the same local y as the stick and covers its first 0.07 s, so it has
    // to follow the stick.
    p.BeginPath().Rect(-s * 0.05f, -s * 0.02f, s * 0.1f, s * 0.07f).Fill(kWhite);
    p.Restore();
    // The stars come after Restore, so their positions are in the upright box and not in the
    // stick's turned axes.
    p.BeginPath().Star(s * 0.42f, s * 0.4f, s * 0.17f, s * 0.07f, 5).Fill(Color::FromRGB(0xFFEB3B));
    p.BeginPath().Star(s * 0.7f, s * 0.26f, s * 0.06f, s * 0.025f, 4).Fill(kWhite);
    p.BeginPath().Star(s * 0.24f, s * 0.68f, s * 0.05f, s * 0.02f, 4).Fill(kWhite);
}

void Trophy(Painter& p, float s) {
    // The arc from 0 to 180 is the lower half of the circle; closing it draws the straight rim at
    // y = 0.3 s.
    p.BeginPath().Arc(s * 0.5f, s * 0.3f, s * 0.3f, 0, 180).ClosePath();
    p.Fill(Paint::Linear({s * 0.2f, 0}, {s * 0.8f, 0}, Color::FromRGB(0xFFE082), kGold), true)
        .Stroke(kGoldDark, s * 0.025f);
    // The handles are half circles centred below the rim's ends, at x = 0.5 s minus and plus 0.3
    // s, each bulging away from the bowl.
    p.BeginPath().Arc(s * 0.2f, s * 0.4f, s * 0.11f, 90, 270).Stroke(kGold, s * 0.05f);
    p.BeginPath().Arc(s * 0.8f, s * 0.4f, s * 0.11f, -90, 90).Stroke(kGold, s * 0.05f);
    // The stem starts at 0.58 s, slightly above the bowl's lowest point at 0.6 s, so no gap opens
    // between them; it ends at 0.74 s, where the base begins.
    p.BeginPath().Rect(s * 0.44f, s * 0.58f, s * 0.12f, s * 0.16f).Fill(kGoldDark);
    p.BeginPath()
        .RoundedRect(s * 0.3f, s * 0.74f, s * 0.4f, s * 0.12f, s * 0.03f)
        .Fill(Color::FromRGB(0x795548));
    p.BeginPath().Star(s * 0.5f, s * 0.32f, s * 0.1f, s * 0.045f, 5).Fill(kWhite);
}

// The colours and the number of dots, pieceMark, are all that tell one gift card piece from
// another.
void GiftCard(Painter& p, float s, Color a, Color b, int pieceMark) {
    p.Save();
    p.Translate(s / 2, s / 2).Rotate(-8);
    p.BeginPath().RoundedRect(-s * 0.42f, -s * 0.28f, s * 0.84f, s * 0.56f, s * 0.07f);
    p.Fill(Paint::Linear({-s * 0.4f, 0}, {s * 0.4f, 0}, a, b), true).Stroke(Color(0, 0, 0, 0.3f), s * 0.02f);
    // A gift ribbon.
    p.FillRect(-s * 0.14f, -s * 0.28f, s * 0.07f, s * 0.56f, Color(1, 1, 1, 0.85f));
    // The loops of the bow are centred just above the card's top edge, one on either side of the
    // ribbon.
    p.BeginPath()
        .Ellipse(-s * 0.2f, -s * 0.3f, s * 0.08f, s * 0.05f)
        .Ellipse(-s * 0.03f, -s * 0.3f, s * 0.08f, s * 0.05f)
        .Stroke(kWhite, s * 0.03f);
    // Dots advance by 0.1 s: for three pieces they sit at 0.12 s, 0.22 s and 0.32 s. A fourth
    // would be centred on the card's right edge at 0.42 s, so three is the most that fit; zero
    // draws none.
    for (int i = 0; i < pieceMark; ++i)
        p.BeginPath().Circle(s * (0.12f + 0.1f * float(i)), s * 0.14f, s * 0.035f).Fill(kWhite);
    p.Restore();
}

void Ticket(Painter& p, float s) {
    p.Save();
    p.Translate(s / 2, s / 2).Rotate(-10);
    // Local width and height, so the edges lie at half of each on both sides of the origin.
    float w = s * 0.84f, h = s * 0.5f;
    p.BeginPath().RoundedRect(-w / 2, -h / 2, w, h, s * 0.05f);
    p.Fill(Paint::Linear({0, -h / 2}, {0, h / 2}, Color::FromRGB(0xFF8A65), Color::FromRGB(0xE64A19)), true)
        .Stroke(Color::FromRGB(0xBF360C), s * 0.02f);
    // The notches are white discs centred on the side edges and painted over the outline.
    p.BeginPath().Circle(-w / 2, 0, s * 0.07f).Circle(w / 2, 0, s * 0.07f).Fill(Color::FromRGB(0xFFFFFF));
    p.SetDash({s * 0.03f, s * 0.03f});
    // The tear line lies left of the middle, which leaves the larger part of the ticket for the
    // star.
    p.BeginPath().MoveTo(-w * 0.2f, -h / 2).LineTo(-w * 0.2f, h / 2).Stroke(Color(1, 1, 1, 0.8f), s * 0.015f);
    // Dashing is painter state, so the empty list turns it off again for strokes that follow.
    p.SetDash({});
    p.BeginPath().Star(w * 0.12f, 0, s * 0.12f, s * 0.05f, 5).Fill(Color::FromRGB(0xFFF176));
    p.Restore();
}

void Seven(Painter& p, float s) {
    p.BeginPath().RoundedRect(s * 0.12f, s * 0.1f, s * 0.76f, s * 0.8f, s * 0.1f);
    p.Fill(Paint::Linear({0, 0}, {0, s}, Color::FromRGB(0xEF5350), Color::FromRGB(0xB71C1C)), true)
        .Stroke(kGold, s * 0.04f);
    p.Text("7", s * 0.5f, s * 0.52f, Font{"DejaVu Sans", s * 0.6f, true}, Color::FromRGB(0xFFEB3B),
           HAlign::Center, VAlign::Middle);
}

void Gear(Painter& p, float s, Color c) {
    float cx = s / 2, cy = s / 2;
    // Eight teeth at 45 degrees make the full turn. Save and Restore keep the angles from adding
    // up: tooth 3 belongs at 135 degrees, but without them it would be turned by 0 + 45 + 90 + 135
    // = 270.
    for (int i = 0; i < 8; ++i) {
        p.Save();
        p.Translate(cx, cy).Rotate(45.f * float(i));
        // A tooth runs from 0.4 s to 0.2 s from the centre, so its inner end disappears under the
        // body of radius 0.28 s.
        p.BeginPath().RoundedRect(-s * 0.07f, -s * 0.4f, s * 0.14f, s * 0.2f, s * 0.03f).Fill(c);
        p.Restore();
    }
    p.BeginPath().Circle(cx, cy, s * 0.28f).Fill(c);
    // The hub is translucent black laid over the body, so it stays a darker shade of whatever
    // colour the gear has.
    p.BeginPath().Circle(cx, cy, s * 0.11f).Fill(Color(0, 0, 0, 0.35f));
}

void Bulb(Painter& p, float s, Color c) {
    // The glass reaches down to 0.66 s and the socket starts at 0.6 s, so the two overlap into one
    // outline.
    p.BeginPath().Circle(s * 0.5f, s * 0.4f, s * 0.26f).Fill(c);
    p.BeginPath().RoundedRect(s * 0.38f, s * 0.6f, s * 0.24f, s * 0.2f, s * 0.04f).Fill(c);
    p.BeginPath().Rect(s * 0.38f, s * 0.68f, s * 0.24f, s * 0.03f).Fill(Color(0, 0, 0, 0.35f));
    // The short arc in the upper left, inside the glass, suggests a reflection.
    p.BeginPath().Arc(s * 0.5f, s * 0.4f, s * 0.15f, 200, 260).Stroke(Color(0, 0, 0, 0.25f), s * 0.04f);
}

// The bars cross in the middle, where c is painted twice; a translucent c would show a denser
// square there.
void Plus(Painter& p, float s, Color c) {
    p.FillRect(s * 0.42f, s * 0.18f, s * 0.16f, s * 0.64f, c);
    p.FillRect(s * 0.18f, s * 0.42f, s * 0.64f, s * 0.16f, c);
}

void Cross(Painter& p, float s, Color c) {
    // Round caps lengthen each end by half the line width, 0.065 s, so allow for that when moving
    // the end points.
    p.SetLineCap(LineCap::Round);
    p.BeginPath().MoveTo(s * 0.25f, s * 0.25f).LineTo(s * 0.75f, s * 0.75f).Stroke(c, s * 0.13f);
    p.BeginPath().MoveTo(s * 0.75f, s * 0.25f).LineTo(s * 0.25f, s * 0.75f).Stroke(c, s * 0.13f);
}

void Back(Painter& p, float s, Color c) {
    p.SetLineCap(LineCap::Round).SetLineJoin(LineJoin::Round);
    // Both legs are one open path, so the round join applies at the tip; two separate strokes
    // would have no join there.
    p.BeginPath()
        .MoveTo(s * 0.6f, s * 0.2f)
        .LineTo(s * 0.3f, s * 0.5f)
        .LineTo(s * 0.6f, s * 0.8f)
        .Stroke(c, s * 0.13f);
}

void Check(Painter& p, float s, Color c) {
    p.SetLineCap(LineCap::Round).SetLineJoin(LineJoin::Round);
    p.BeginPath()
        .MoveTo(s * 0.2f, s * 0.52f)
        .LineTo(s * 0.42f, s * 0.74f)
        .LineTo(s * 0.8f, s * 0.28f)
        .Stroke(c, s * 0.13f);
}

void Lock(Painter& p, float s, Color c) {
    p.BeginPath().Arc(s * 0.5f, s * 0.4f, s * 0.17f, 180, 360).Stroke(c, s * 0.08f);
    // Short legs carry the shackle from the arc's ends at 0.33 s and 0.67 s down to 0.46 s. The
    // body starts at 0.45 s and is filled afterwards, which hides where they stop.
    p.BeginPath()
        .MoveTo(s * 0.33f, s * 0.4f)
        .LineTo(s * 0.33f, s * 0.46f)
        .MoveTo(s * 0.67f, s * 0.4f)
        .LineTo(s * 0.67f, s * 0.46f)
        .Stroke(c, s * 0.08f);
    p.BeginPath().RoundedRect(s * 0.24f, s * 0.45f, s * 0.52f, s * 0.38f, s * 0.06f).Fill(c);
    p.BeginPath().Circle(s * 0.5f, s * 0.62f, s * 0.05f).Fill(Color(0, 0, 0, 0.4f));
}

void PlayAd(Painter& p, float s) {
    p.BeginPath().RoundedRect(s * 0.1f, s * 0.2f, s * 0.8f, s * 0.6f, s * 0.1f);
    p.Fill(Paint::Linear({0, s * 0.2f}, {0, s * 0.8f}, Color::FromRGB(0xFFB74D), Color::FromRGB(0xEF6C00)),
           true)
        .Stroke(Color(0, 0, 0, 0.25f), s * 0.02f);
    // The triangle's centroid is at x = 0.493 s, so it looks centred although its bounding box
    // lies slightly to the right.
    p.BeginPath()
        .MoveTo(s * 0.42f, s * 0.34f)
        .LineTo(s * 0.64f, s * 0.5f)
        .LineTo(s * 0.42f, s * 0.66f)
        .ClosePath()
        .Fill(kWhite);
}

// The game's own icon (window, desktop entry): a fanned ace of spades over a card back on the
// table's green, legible from 48 px up.
void AppIcon(Painter& p, float s) {
    p.BeginPath().RoundedRect(s * 0.03f, s * 0.03f, s * 0.94f, s * 0.94f, s * 0.2f);
    p.Fill(Paint::Linear({0, 0}, {0, s}, Color::FromRGB(0x2E9E5B), Color::FromRGB(0x146B39)), true)
        .Stroke(Color(0, 0, 0, 0.25f), s * 0.015f);
    // Both cards share this size; at 256 units it is 117.76 by 163.84.
    const float w = s * 0.46f, h = s * 0.64f;
    // The card behind: a red back, turned left.
    p.Save().Translate(s * 0.42f, s * 0.52f).Rotate(-14);
    p.BeginPath().RoundedRect(-w / 2, -h / 2, w, h, s * 0.05f);
    p.Fill(Color::FromRGB(0xC62828), true).Stroke(kWhite, s * 0.025f);
    // The inner frame is inset by 0.05 s on every side, hence the 0.1 s taken off width and
    // height.
    p.BeginPath().RoundedRect(-w / 2 + s * 0.05f, -h / 2 + s * 0.05f, w - s * 0.1f, h - s * 0.1f, s * 0.03f);
    p.Stroke(Color(1, 1, 1, 0.55f), s * 0.012f);
    p.Restore();
    // The ace in front, turned right.
    p.Save().Translate(s * 0.58f, s * 0.5f).Rotate(8);
    p.BeginPath().RoundedRect(-w / 2, -h / 2, w, h, s * 0.05f);
    p.Fill(kWhite, true).Stroke(Color(0, 0, 0, 0.3f), s * 0.012f);
    // Suit 3 is the spade. It is placed in the card's own axes, so it tilts with the card.
    DrawSuit(p, 3, 0, s * 0.03f, s * 0.3f, Color::FromRGB(0x1A1A1A));
    p.Text("A", -w / 2 + s * 0.09f, -h / 2 + s * 0.09f, Font{"DejaVu Sans", s * 0.13f, true},
           Color::FromRGB(0x1A1A1A), HAlign::Center, VAlign::Middle);
    p.Restore();
}

// Icons are square, so the painter passes on only the width as s. The lambda holds its own copy of
// fn, which therefore outlives this call.
void Register(const std::string& name, float size, IconFn fn) {
    SpriteRegistry::RegisterPainter(name, Vector2{size, size},
                                    [fn](Painter& p, const std::string&, float w, float) { fn(p, w); });
}

// One painter under two names: "GOLD" gives Sprites/icon_GOLD at 96 units and
// Sprites/icon_GOLD_big at 200.
void RegisterResource(const std::string& type, IconFn fn) {
    Register("Sprites/icon_" + type, 96, fn);
    Register("Sprites/icon_" + type + "_big", 200, fn);
}
}  // namespace

// Binds sprite names to the painters above. Several names may lead to one painter, so changing a
// painter changes all of its icons.
void RegisterIconArt() {
    Register(kAppIconSprite, 256, AppIcon);
    Register("Sprites/icon_coin_1", 96, Coin);
    Register("Sprites/img_cjwp_1", 96, Money);
    RegisterResource("GOLD", Coin);
    RegisterResource("MONEY", Money);
    RegisterResource("iphonePiece", Phone);
    RegisterResource("Undo", Undo);
    RegisterResource("Tips", Wand);
    RegisterResource("Score", Trophy);
    // The lambda fixes the colours and the dot count, because a registered icon function takes
    // only the painter and the size.
    RegisterResource("amazonPiece1", [](Painter& p, float s) {
        GiftCard(p, s, Color::FromRGB(0xFFB300), Color::FromRGB(0xF57C00), 1);
    });
    RegisterResource("amazonPiece2", [](Painter& p, float s) {
        GiftCard(p, s, Color::FromRGB(0x42A5F5), Color::FromRGB(0x1565C0), 2);
    });
    RegisterResource("amazonPiece3", [](Painter& p, float s) {
        GiftCard(p, s, Color::FromRGB(0xAB47BC), Color::FromRGB(0x6A1B9A), 3);
    });
    RegisterResource("lottoTicket", Ticket);
    RegisterResource("slotPrizePool", Seven);
    // The same pictures under the names the resource settings give them (ResSettings.json), which
    // the screens look up by a resource's small or big icon.
    const std::pair<const char*, IconFn> byResSettings[] = {
        {"coin", Coin},
        {"phone_piece", Phone},
        {"undo", Undo},
        {"wand", Wand},
        {"score", Trophy},
        {"card_piece1",
         [](Painter& p, float s) { GiftCard(p, s, Color::FromRGB(0xFFB300), Color::FromRGB(0xF57C00), 1); }},
        {"card_piece2",
         [](Painter& p, float s) { GiftCard(p, s, Color::FromRGB(0x42A5F5), Color::FromRGB(0x1565C0), 2); }},
        {"card_piece3",
         [](Painter& p, float s) { GiftCard(p, s, Color::FromRGB(0xAB47BC), Color::FromRGB(0x6A1B9A), 3); }},
        {"ticket", Ticket}};
    for (const auto& [name, fn] : byResSettings) {
        // The coin gets only its big picture here, its small one being registered above as
        // icon_coin_1. The std::string makes this a comparison of text; two plain char pointers
        // would compare addresses.
        if (std::string(name) != "coin") Register(std::string("Sprites/icon_") + name, 96, fn);
        Register(std::string("Sprites/icon_") + name + "_big", 200, fn);
    }
    // The banknote is split the same way: its small picture is img_cjwp_1, registered above.
    Register("Sprites/img_cjwp_big", 200, Money);

    // Button symbols, white so a tint colours them.
    Register("Sprites/icon_settings", 96, [](Painter& p, float s) { Gear(p, s, kWhite); });
    Register("Sprites/icon_undo_btn", 96, [](Painter& p, float s) { UndoArrow(p, s, kWhite); });
    Register("Sprites/icon_hint_btn", 96, [](Painter& p, float s) { Bulb(p, s, kWhite); });
    Register("Sprites/icon_new_btn", 96, [](Painter& p, float s) { Plus(p, s, kWhite); });
    Register("Sprites/icon_close", 96, [](Painter& p, float s) { Cross(p, s, kWhite); });
    Register("Sprites/icon_back", 96, [](Painter& p, float s) { Back(p, s, kWhite); });
    Register("Sprites/icon_check", 96, [](Painter& p, float s) { Check(p, s, kWhite); });
    Register("Sprites/icon_lock", 96, [](Painter& p, float s) { Lock(p, s, kWhite); });
    // This one carries its own gold colours, unlike the white symbols before it.
    Register("Sprites/icon_star", 96, [](Painter& p, float s) {
        p.BeginPath()
            .Star(s / 2, s * 0.53f, s * 0.46f, s * 0.2f, 5)
            .Fill(Paint::Linear({0, 0}, {0, s}, Color::FromRGB(0xFFF176), kGold), true)
            .Stroke(kGoldDark, s * 0.03f);
    });
    Register("Sprites/icon_play_ad", 96, PlayAd);
}
