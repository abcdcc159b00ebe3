#include "view/art/card_face_art.h"

#include <algorithm>
#include <cstdlib>

#include "platform/render/sprite_registry.h"
#include "view/art/art_names.h"
#include "view/art/suit_shapes.h"

namespace {
const FaceSkin kSkins[ArtNames::kFaceSkins] = {
    {"Classic",
     "The traditional serif face",
     "DejaVu Serif",
     "DejaVuSerif-Bold",
     Color::FromRGB(0xC0182B),
     Color::FromRGB(0x161616),
     Color::FromRGB(0xFFFFFF),
     Color::FromRGB(0xF2F2EE),
     Color::FromRGB(0x8A8A8A),
     false,
     {},
     {},
     Color::FromRGB(0xC9A227),
     52,
     false,
     0},
    {"Bright",
     "Clean modern lines",
     "DejaVu Sans",
     "DejaVuSans-Bold",
     Color::FromRGB(0xE8333A),
     Color::FromRGB(0x1E2A38),
     Color::FromRGB(0xFFFFFF),
     Color::FromRGB(0xEEF3F8),
     Color::FromRGB(0x9AA8B8),
     false,
     {},
     {},
     Color::FromRGB(0x4A90D9),
     54,
     false,
     1200},
    {"Vintage", "Warm parchment and ink", "DejaVu Serif", "DejaVuSerif-Bold", Color::FromRGB(0x9E1F1F),
     Color::FromRGB(0x2B2118), Color::FromRGB(0xFBF3DC), Color::FromRGB(0xEBDDB7), Color::FromRGB(0x9C8456),
     true, Color::FromRGB(0xF4F0E4), Color::FromRGB(0xE0D9C4), Color::FromRGB(0x8C6D2F), 54, false, 1800},
    {"Large Index",
     "Big corners that read at a glance",
     "DejaVu Sans",
     "DejaVuSans-Bold",
     Color::FromRGB(0xD6202E),
     Color::FromRGB(0x111111),
     Color::FromRGB(0xFFFFFF),
     Color::FromRGB(0xF3F4F6),
     Color::FromRGB(0x7D8590),
     false,
     {},
     {},
     Color::FromRGB(0xD4A017),
     60,
     false,
     0},
    // The four-colour deck: spades black, hearts red, diamonds blue, clubs green. Each colour
    // holds at least 4.5 : 1 against the face, and the four differ in hue and in lightness, so
    // they stay apart for the common colour-vision deficiencies too.
    {"Four Colour",
     "Each suit its own colour",
     "DejaVu Sans",
     "DejaVuSans-Bold",
     Color::FromRGB(0xC8102E),
     Color::FromRGB(0x111111),
     Color::FromRGB(0xFFFFFF),
     Color::FromRGB(0xF3F4F6),
     Color::FromRGB(0x7D8590),
     false,
     {},
     {},
     Color::FromRGB(0xD4A017),
     60,
     false,
     0,
     true,
     Color::FromRGB(0x0B5CC4),
     Color::FromRGB(0x137A2A)},
    // For low vision: black and a deep red on pure white, the corner rank as tall as a covered
    // card lets it be, a thick border to find the card's edge.
    {"Jumbo Index",
     "Extra-large corners for low vision",
     "DejaVu Sans",
     "DejaVuSans-Bold",
     Color::FromRGB(0xB00020),
     Color::FromRGB(0x000000),
     Color::FromRGB(0xFFFFFF),
     Color::FromRGB(0xFFFFFF),
     Color::FromRGB(0x222222),
     false,
     {},
     {},
     Color::FromRGB(0x222222),
     80,
     false,
     0,
     false,
     {},
     {},
     true},
};

constexpr float kRadius = 12;

Color SuitColor(const FaceSkin& s, int suit) {
    return FaceSuitColor(s, suit);
}

// The jumbo corner: the rank in the top strip at full height, the suit beside it; two-digit ranks
// are narrowed rather than shrunk, so every rank keeps the same height.
void PaintJumboIndex(Painter& p, const FaceSkin& s, int suit, int rank) {
    Color c = SuitColor(s, suit);
    Font f{s.fontFamily, s.rankSize, true};
    const char* text = RankText(rank);
    // The J's hook reaches left of its origin in this font; it starts further in so it is not cut,
    // and, the thinnest of the ranks, it is drawn a third wider.
    const bool jack = rank == 11;
    const float x = jack ? 17 : 9, top = 5;
    p.Save();
    p.Translate(x, 0);
    // The corner holds what the suit beside it leaves; wide glyphs are narrowed to that.
    const float width = p.MeasureText(text, f).x * (jack ? 1.33f : 1.f);
    const float room = 92 - x;
    const float stretch = (jack ? 1.33f : 1.f) * (width > room ? room / width : 1.f);
    if (stretch != 1.f) p.ScaleBy(stretch, 1);
    p.Text(text, 0, top, f, c, HAlign::Left, VAlign::Top);
    p.Restore();
    const float suitSize = 40;
    DrawSuit(p, suit, kCardWidth - 8 - suitSize / 2, top + suitSize / 2 + 2, suitSize, c);
}

void PaintJumboBody(Painter& p, const FaceSkin& s, int suit) {
    DrawSuit(p, suit, kCardWidth / 2, 138, 92, SuitColor(s, suit));
}

// Rank in the corner and the small suit beside it: everything a covered card in a fanned column
// shows, so both sit in the top quarter and are big.
void PaintIndex(Painter& p, const FaceSkin& s, int skin, int suit, int rank) {
    Color c = SuitColor(s, suit);
    Font f{s.fontFamily, s.rankSize, true};
    const char* text = RankText(rank);
    float x = 9, top = 7;
    p.Save();
    if (rank == 10) {
        // Two digits: narrowed so the pair keeps the corner's width.
        p.Translate(x - 3, 0).ScaleBy(0.74f, 1);
        p.Text(text, 0, top, f, c, HAlign::Left, VAlign::Top);
    } else {
        p.Text(text, x, top, f, c, HAlign::Left, VAlign::Top);
    }
    p.Restore();
    float suitSize = skin == 3 || s.fourColour ? 40 : 36;
    DrawSuit(p, suit, kCardWidth - 11 - suitSize / 2, top + suitSize / 2 + 2, suitSize, c);
}

// Pip places in the body, as (column -1/0/1, row 0..1).
struct Pip {
    float col, row;
};

// Places are relative; PaintPips turns them into card units. Ranks outside 2..10 give an empty
// list, so nothing is drawn for them.
std::vector<Pip> PipLayout(int rank) {
    switch (rank) {
        case 2:
            return {{0, 0}, {0, 1}};
        case 3:
            return {{0, 0}, {0, 0.5f}, {0, 1}};
        case 4:
            return {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
        case 5:
            return {{-1, 0}, {1, 0}, {0, 0.5f}, {-1, 1}, {1, 1}};
        case 6:
            return {{-1, 0}, {1, 0}, {-1, 0.5f}, {1, 0.5f}, {-1, 1}, {1, 1}};
        case 7:
            return {{-1, 0}, {1, 0}, {0, 0.25f}, {-1, 0.5f}, {1, 0.5f}, {-1, 1}, {1, 1}};
        case 8:
            return {{-1, 0}, {1, 0}, {0, 0.25f}, {-1, 0.5f}, {1, 0.5f}, {0, 0.75f}, {-1, 1}, {1, 1}};
        case 9:
            return {{-1, 0},       {1, 0},       {-1, 1 / 3.f}, {1, 1 / 3.f}, {0, 0.5f},
                    {-1, 2 / 3.f}, {1, 2 / 3.f}, {-1, 1},       {1, 1}};
        case 10:
            return {{-1, 0},       {1, 0},       {0, 1 / 6.f}, {-1, 1 / 3.f}, {1, 1 / 3.f},
                    {-1, 2 / 3.f}, {1, 2 / 3.f}, {0, 5 / 6.f}, {-1, 1},       {1, 1}};
        default:
            return {};
    }
}

void PaintPips(Painter& p, const FaceSkin& s, int suit, int rank) {
    Color c = SuitColor(s, suit);
    const float top = 84, bottom = 174, cx = kCardWidth / 2, dx = 30;
    // Nines and tens stack four pips in each side column, 30 apart, so they are drawn smaller than
    // the other ranks.
    float size = rank >= 9 ? 24 : 27;
    for (const Pip& pip : PipLayout(rank)) {
        float x = cx + pip.col * dx;
        // Row 0 lands at 84, 0.5 at 129 and 1 at 174.
        float y = top + (bottom - top) * pip.row;
        // The last argument is true only for pips below the middle: 0.5 stays under the 0.55
        // limit, while 2/3 passes it.
        DrawSuit(p, suit, x, y, size, c, pip.row > 0.55f);
    }
}

void PaintAce(Painter& p, const FaceSkin& s, int skin, int suit) {
    Color c = SuitColor(s, suit);
    float cx = kCardWidth / 2, cy = 130;
    // Both rings take the suit colour at low alpha, so they stay fainter than the symbol. The
    // outer one spans 80 to 180 vertically, inside the 200 high card.
    if (suit == 3) {
        // The ace of spades carries the ornament.
        p.BeginPath().Circle(cx, cy, 50).Stroke(Color(c.r, c.g, c.b, 0.35f), 2);
        p.BeginPath().Circle(cx, cy, 44).Stroke(Color(c.r, c.g, c.b, 0.2f), 1);
        DrawSuit(p, suit, cx, cy, 74, c);
        p.BeginPath().Star(cx, cy + 4, 8, 3.5f, 5).Fill(FaceSkinAt(skin).faceTop);
    } else {
        DrawSuit(p, suit, cx, cy, 70, c);
    }
}

void PaintBlankInto(Painter& p, const FaceSkin& s, bool black) {
    Color top = black && s.blackBlank ? s.blackFaceTop : s.faceTop;
    Color bottom = black && s.blackBlank ? s.blackFaceBottom : s.faceBottom;
    const float border = s.jumbo ? 4 : 2;
    p.BeginPath().RoundedRect(border / 2, border / 2, kCardWidth - border, kCardHeight - border, kRadius);
    p.Fill(Paint::Linear({0, 0}, {0, kCardHeight}, top, bottom), true);
    p.Stroke(s.border, border);
    // A faint inner line gives the edge some depth.
    p.BeginPath().RoundedRect(4, 4, kCardWidth - 8, kCardHeight - 8, kRadius - 3);
    p.Stroke(Color(1, 1, 1, 0.8f), 1.5f);
}
}  // namespace

const FaceSkin& FaceSkinAt(int skin) {
    return kSkins[std::clamp(skin, 0, ArtNames::kFaceSkins - 1)];
}

Color FaceSuitColor(const FaceSkin& s, int suit) {
    if (s.fourColour && suit == 0) return s.diamonds;
    if (s.fourColour && suit == 2) return s.clubs;
    return IsRedSuit(suit) ? s.red : s.black;
}

const char* RankText(int rank) {
    static const char* kRanks[14] = {"?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    // Index 0 holds "?" so that rank numbers index the table directly. Ranks below 1 read "?", and
    // those above 13 read "K".
    return kRanks[std::clamp(rank, 0, 13)];
}

void PaintCardBlank(Painter& p, int skin, bool blackSuit) {
    PaintBlankInto(p, FaceSkinAt(skin), blackSuit);
}

void PaintCardFace(Painter& p, int skin, int suit, int rank) {
    const FaceSkin& s = FaceSkinAt(skin);
    PaintBlankInto(p, s, !IsRedSuit(suit));
    if (s.jumbo) {
        PaintJumboIndex(p, s, suit, rank);
        PaintJumboBody(p, s, suit);
        return;
    }
    PaintIndex(p, s, skin, suit, rank);
    if (rank == 1)
        PaintAce(p, s, skin, suit);
    else if (rank >= 11)
        PaintCourtFigure(p, skin, rank, suit, 18, 66, kCardWidth - 36, 124);
    else
        PaintPips(p, s, suit, rank);
}

void PaintRankPicture(Painter& p, int skin, int rank, bool red, float w, float h) {
    const FaceSkin& s = FaceSkinAt(skin);
    Font f{s.fontFamily, h * 0.8f, true};
    p.Save();
    // Moving the origin to the centre first makes the narrowing of "10" work about the middle, so
    // the text stays centred.
    p.Translate(w / 2, h / 2);
    if (rank == 10) p.ScaleBy(0.8f, 1);
    p.Text(RankText(rank), 0, 0, f, red ? s.red : s.black, HAlign::Center, VAlign::Middle);
    p.Restore();
}

void PaintSkinPreview(Painter& p, int skin) {
    // Three small faces fanned from the bottom centre, spread wide enough that each shows its
    // corner, and kept inside the picture with a margin (the shop shows it whole).
    const int ranks[3] = {12, 13, 1}, suits[3] = {1, 3, 0};
    constexpr float kScale = 0.58f, kSpread = 4, kTurn = 12, kPivotY = 180;
    for (int i = 0; i < 3; ++i) {
        p.Save();
        p.Translate(kCardWidth / 2 + kSpread * float(i - 1), kPivotY)
            .Rotate(kTurn * float(i - 1))
            .ScaleBy(kScale, kScale);
        p.Translate(-kCardWidth / 2, -kCardHeight * 0.95f);
        p.BeginPath().RoundedRect(2, 4, kCardWidth, kCardHeight, kRadius).Fill(Color(0, 0, 0, 0.18f));
        PaintCardFace(p, skin, suits[i], ranks[i]);
        p.Restore();
    }
}

void RegisterCardFaceArt() {
    Vector2 card{kCardWidth, kCardHeight};
    for (int k = 0; k < ArtNames::kFaceSkins; ++k) {
        std::string base = "Cards/skin" + std::to_string(k) + "/";
        // Whole faces: "Cards/skin3/h_12".
        SpriteRegistry::RegisterPainter(
            base + "*",
            [base](const std::string& name) -> Vector2 {
                std::string rest = name.substr(base.size());
                if (rest.size() < 3 || rest[1] != '_' ||
                    std::string("dhcs").find(rest[0]) == std::string::npos)
                    return {0, 0};
                int rank = std::atoi(rest.c_str() + 2);
                if (rank < 1 || rank > 13 || rest.find_first_not_of("0123456789", 2) != std::string::npos)
                    return {0, 0};
                return {kCardWidth, kCardHeight};
            },
            [k, base](Painter& p, const std::string& name, float, float) {
                std::string rest = name.substr(base.size());
                int suit = int(std::string("dhcs").find(rest[0]));
                PaintCardFace(p, k, suit, std::atoi(rest.c_str() + 2));
            });
        SpriteRegistry::RegisterPainter(
            base + "blank", card,
            [k](Painter& p, const std::string&, float, float) { PaintCardBlank(p, k, false); });
        if (FaceSkinAt(k).blackBlank)
            SpriteRegistry::RegisterPainter(
                base + "blank_black", card,
                [k](Painter& p, const std::string&, float, float) { PaintCardBlank(p, k, true); });
        for (int suit = 0; suit < 4; ++suit) {
            SpriteRegistry::RegisterPainter(base + "suit_" + ArtNames::SuitLetter(suit), Vector2{100, 100},
                                            [k, suit](Painter& p, const std::string&, float w, float h) {
                                                DrawSuit(p, suit, w / 2, h / 2, h * 0.94f,
                                                         SuitColor(FaceSkinAt(k), suit));
                                            });
        }
        for (int rank = 1; rank <= 13; ++rank) {
            for (bool red : {true, false}) {
                SpriteRegistry::RegisterPainter(
                    base + (red ? "rank_red_" : "rank_black_") + std::to_string(rank), Vector2{80, 80},
                    [k, rank, red](Painter& p, const std::string&, float w, float h) {
                        PaintRankPicture(p, k, rank, red, w, h);
                    });
            }
        }
        const char* courts[3] = {"jack", "queen", "king"};
        for (int i = 0; i < 3; ++i) {
            SpriteRegistry::RegisterPainter(base + courts[i], Vector2{110, 130},
                                            [k, i](Painter& p, const std::string&, float w, float h) {
                                                PaintCourtFigure(p, k, 11 + i, -1, 0, 0, w, h);
                                            });
        }
        SpriteRegistry::RegisterPainter(
            base + "preview", card,
            [k](Painter& p, const std::string&, float, float) { PaintSkinPreview(p, k); });
    }
}
