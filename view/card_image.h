#pragma once
// The face of a playing card, drawn from the chosen card-face skin: background, rank, the small
// and the large suit picture, or the jack, queen and king pictures.
#include <string>

#include "platform/object.h"

class CardItem;
class Image;
class Text;

class CardImage : public Component {
public:
    void Start() override;
    // `rank` is zero-based (0 ace .. 12 king); nothing for a negative rank.
    void SetCard(int suit, int rank);
    void VisibleJQK(Color color);

    // What the face shows, by sprite name and text.
    std::string blankCard;   // background
    std::string suitMain;    // large suit picture (or the jack, queen, king picture)
    std::string iconSuit;    // small suit picture
    std::string numberRank;  // rank text
    Color rankColor = Color::Black();
    Color jqkTint = Color::White();
    bool showsPicture = false;  // jack, queen or king picture instead of the large suit
    CardItem* prevCardItem = nullptr;

    // The parts drawn.
    Image* blankImage = nullptr;
    Text* rankText = nullptr;
    Text* suitText = nullptr;
    Text* mainText = nullptr;
};

// Rank texts: "A", "2".."10", "J", "Q", "K" for zero-based ranks.
std::string RankText(int rank);
// The suit's glyph (DejaVu has them): Diamonds, Hearts, Clubs, Spades.
const char* SuitGlyph(int suit);
