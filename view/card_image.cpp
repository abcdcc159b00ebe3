#include "view/card_image.h"

#include "platform/render/sprite_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "view/card_item.h"

namespace {
const char* const kSuitNames[4] = {"diamond", "heart", "club", "spade"};
constexpr Color kRed = Color::FromRGB(0xc8102e);
constexpr Color kBlack = Color::FromRGB(0x1a1a1a);
}  // namespace

std::string RankText(int rank) {
    switch (rank) {
        case 0: return "A";
        case 10: return "J";
        case 11: return "Q";
        case 12: return "K";
        default: return std::to_string(rank + 1);
    }
}

const char* SuitGlyph(int suit) {
    static const char* const glyphs[4] = {"\u2666", "\u2665", "\u2663", "\u2660"};
    return suit >= 0 && suit < 4 ? glyphs[suit] : "";
}

void CardImage::Start() {
    if (prevCardItem) return;
    if (auto* card = gameObject()->GetComponentInParent<CardItem>()) SetCard(card->Suit(), card->Rank() - 1);
}

void CardImage::SetCard(int suit, int rank) {
    if (rank < 0 || suit < 0 || suit > 3) return;
    // TODO(merge): the skin's own pictures once the card art is in; until then glyphs and text.
    const bool black = suit >= 2;
    blankCard = black ? "Sprites/card_face_blank2" : "Sprites/card_face_blank";
    iconSuit = std::string("Sprites/suit_") + kSuitNames[suit];
    showsPicture = rank >= 10;
    suitMain = showsPicture ? std::string("Sprites/face_") + RankText(rank) + "_" + kSuitNames[suit] : iconSuit;
    numberRank = RankText(rank);
    rankColor = black ? kBlack : kRed;
    if (blankImage) blankImage->SetSprite(SpriteRegistry::Has(blankCard) ? blankCard : "");
    if (rankText) {
        rankText->SetText(numberRank);
        rankText->SetColor(rankColor);
    }
    if (suitText) {
        suitText->SetText(SuitGlyph(suit));
        suitText->SetColor(rankColor);
    }
    if (mainText) {
        // A court card shows its letter large; the others their suit.
        mainText->SetText(showsPicture ? numberRank : SuitGlyph(suit));
        mainText->SetColor(showsPicture ? rankColor * jqkTint : rankColor);
    }
}

void CardImage::VisibleJQK(Color color) {
    jqkTint = color;
    if (mainText && showsPicture) mainText->SetColor(rankColor * jqkTint);
}
