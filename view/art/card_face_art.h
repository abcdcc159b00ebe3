#pragma once
// The card-face skins: their colours and fonts, and the painters of whole faces and of the parts a
// face is put together from (blank, suit symbols, rank pictures, court pictures). Two of them are
// there for the eye rather than for taste: a four-colour face (diamonds blue, clubs green, so no
// two suits share a colour) and a jumbo-index face for low vision.
#include <string>

#include "platform/math.h"
#include "platform/render/painter.h"

struct FaceSkin {
    const char* name;
    const char* description;
    const char* fontFamily;  // for the painter ("DejaVu Serif")
    const char* fontFile;    // for Text components ("DejaVuSerif-Bold")
    Color red, black;
    Color faceTop, faceBottom;  // the face's gradient
    Color border;
    bool blackBlank;  // has its own blank for black suits
    Color blackFaceTop, blackFaceBottom;
    Color frame;              // the court picture's frame
    float rankSize;           // corner rank height in card units
    bool useImageTextNumber;  // ranks drawn as pictures by the card view
    int price;
    // Four-colour faces paint diamonds and clubs in colours of their own; `red` stays hearts' and
    // `black` spades'.
    bool fourColour = false;
    Color diamonds{}, clubs{};
    // Jumbo faces: the corner rank as tall as the strip a covered card shows, and one big suit
    // in the body instead of pips and court pictures.
    bool jumbo = false;
};

constexpr float kCardWidth = 140;
constexpr float kCardHeight = 200;

const FaceSkin& FaceSkinAt(int skin);  // 0..kFaceSkins - 1, clamped
// The colour a skin paints suit 0..3 in.
Color FaceSuitColor(const FaceSkin& skin, int suit);
const char* RankText(int rank);  // "A", "2".."10", "J", "Q", "K" for 1..13

// Whole face of a card (rank 1..13, suit 0..3).
void PaintCardFace(Painter& p, int skin, int suit, int rank);
// The face without index or picture.
void PaintCardBlank(Painter& p, int skin, bool blackSuit);
// A rank alone, in the skin's font and the colour of its suits.
void PaintRankPicture(Painter& p, int skin, int rank, bool red, float w, float h);
// The shop's picture of a skin: a fanned ace, king and queen.
void PaintSkinPreview(Painter& p, int skin);
// Jack (11), queen (12) or king (13) inside (x, y, w, h); `suit` < 0 draws neutral colours.
void PaintCourtFigure(Painter& p, int skin, int rank, int suit, float x, float y, float w, float h);

// Registers every face sprite of every skin.
void RegisterCardFaceArt();
