#include "view/card_image.h"

#include "view/card_item.h"

namespace {
const char* const kSuitNames[4] = {"diamond", "heart", "club", "spade"};
}

std::string RankText(int rank) {
    switch (rank) {
        case 0: return "A";
        case 10: return "J";
        case 11: return "Q";
        case 12: return "K";
        default: return std::to_string(rank + 1);
    }
}

void CardImage::Start() {
    if (prevCardItem) return;
    if (auto* card = gameObject()->GetComponentInParent<CardItem>()) SetCard(card->Suit(), card->Rank() - 1);
}

void CardImage::SetCard(int suit, int rank) {
    if (rank < 0 || suit < 0 || suit > 3) return;
    // TODO(merge): names follow the render branch's skin convention once it lands.
    const bool black = suit >= 2;
    blankCard = black ? "Sprites/card_face_blank2" : "Sprites/card_face_blank";
    iconSuit = std::string("Sprites/suit_") + kSuitNames[suit];
    showsPicture = rank >= 10;
    suitMain = showsPicture ? std::string("Sprites/face_") + RankText(rank) + "_" + kSuitNames[suit] : iconSuit;
    numberRank = RankText(rank);
    rankColor = black ? Color::FromRGB(0x1a1a1a) : Color::FromRGB(0xc8102e);
}

void CardImage::VisibleJQK(Color color) {
    jqkTint = color;
}
