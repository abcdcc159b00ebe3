/*
 * Builds a card under the holder, places it where the model card is, if there is one, then
 * initializes it.
 */
#include "view/card_items_builder.h"

#include "view/card_item.h"
#include "view/card_visuals.h"

CardItem* CardItemsBuilder::BuildNewCardItem(int id, bool isOpen, int suit, int rank) {
    CardItem* card = CardVisuals::CreateCard(parent, "Card");
    if (origin) card->transform()->SetPosition(origin->transform()->position());
    card->initCard(id, isOpen, suit, rank);
    return card;
}
