/*
 * Works out which sprites, texts and colours show a card's face. SetCard derives them from suit
 * and rank, then uses the whole painted face if the registry has it, or the text objects if not.
 * The court tint is kept between calls, so it outlasts a change of card.
 */
#include "view/card_image.h"

#include "platform/render/sprite_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "view/art/art_names.h"
#include "view/card_item.h"
#include "view/view_settings.h"

namespace {
constexpr Color kRed = Color::FromRGB(0xc8102e);
constexpr Color kBlack = Color::FromRGB(0x1a1a1a);
}  // namespace

// Ranks count from 0 here, so 0 is the ace and 9 gives "10".
std::string RankText(int rank) {
    switch (rank) {
        case 0:
            return "A";
        case 10:
            return "J";
        case 11:
            return "Q";
        case 12:
            return "K";
        default:
            return std::to_string(rank + 1);
    }
}

const char* SuitGlyph(int suit) {
    static const char* const glyphs[4] = {"\u2666", "\u2665", "\u2663", "\u2660"};
    return suit >= 0 && suit < 4 ? glyphs[suit] : "";
}

void CardImage::Start() {
    if (prevCardItem) return;
    // CardItem's ranks are one higher than those used here. A rank of 0 there becomes -1, which
    // SetCard ignores.
    if (auto* card = gameObject()->GetComponentInParent<CardItem>()) SetCard(card->Suit(), card->Rank() - 1);
}

void CardImage::SetCard(int suit, int rank) {
    if (rank < 0 || suit < 0 || suit > 3) return;
    const bool black = suit >= 2;
    const int skin = ViewSettings::CardFaceSkin();
    const std::string base = "Cards/skin" + std::to_string(skin) + "/";
    blankCard = black && SpriteRegistry::Has(base + "blank_black") ? base + "blank_black" : base + "blank";
    iconSuit = base + "suit_" + ArtNames::SuitLetter(suit);
    showsPicture = rank >= 10;
    static const char* const kCourt[3] = {"jack", "queen", "king"};
    // Ranks 10 to 12 index the court names from 0, so 11 picks the queen.
    suitMain = showsPicture ? base + kCourt[rank - 10] : iconSuit;
    numberRank = RankText(rank);
    rankColor = black ? kBlack : kRed;
    // The skin paints whole faces; without its pictures the face is drawn with glyphs and text.
    const std::string whole = ArtNames::CardFace(skin, suit, rank + 1);
    const bool painted = SpriteRegistry::Has(whole);
    if (blankImage) blankImage->SetSprite(painted ? whole : "");
    for (Text* t : {rankText, suitText, mainText})
        if (t) t->gameObject()->SetActive(!painted);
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
        // Only court cards take the tint; the others keep the plain suit colour.
        mainText->SetColor(showsPicture ? rankColor * jqkTint : rankColor);
    }
}

// The tint is stored even when no court card is showing, and the next SetCard applies it.
void CardImage::VisibleJQK(Color color) {
    jqkTint = color;
    if (mainText && showsPicture) mainText->SetColor(rankColor * jqkTint);
}
