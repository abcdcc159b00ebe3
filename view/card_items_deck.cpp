/*
 * Moves cards between the stock and the waste and keeps their layout and input in step. OnPress
 * hands a tap to the manager, as a draw while the stock has cards and as a recycle once it is
 * empty. ShiftDeck moves one card and TurnDeck a whole pile, both through helper, and both finish
 * with enableOnlyLast because the top waste card may have changed. The two containers and helper
 * must be set before either is called.
 */
#include "view/card_items_deck.h"

#include <vector>

#include "engine/card.h"
#include "platform/render/sprite_registry.h"
#include "platform/ui/image.h"
#include "table/game_settings.h"
#include "table/i_card_actions.h"
#include "view/card_item.h"
#include "view/card_move.h"
#include "view/stage_view_helper.h"
#include "view/view_screen.h"

CardItemsDeck* CardItemsDeck::instance = nullptr;

CardItemsDeck::CardItemsDeck() {
    instance = this;
    image = sprire_refresh;
}

CardItemsDeck::~CardItemsDeck() {
    // A newer deck may have taken over the pointer, and then it must stay.
    if (instance == this) instance = nullptr;
}

CardItem* CardItemsDeck::initDeck(int containerId) {
    deckHiddenContainer->initCard(containerId, false, -1, -1);
    return deckHiddenContainer;
}

CardItem* CardItemsDeck::initDeckFaceUp(int containerId) {
    deckOpenedContainer->initCard(containerId, false, -1, -1);
    return deckOpenedContainer;
}

int CardItemsDeck::ShiftDeck(bool direction_forward) {
    CardItem* from = direction_forward ? deckHiddenContainer : deckOpenedContainer;
    CardItem* to = direction_forward ? deckOpenedContainer : deckHiddenContainer;
    CardItem* card = from->TopItem();
    if (card == from) return NULL_CARD;
    card->openCard(direction_forward);
    helper->MoveCard(card, to->TopItem(), true, nullptr);
    enableOnlyLast();
    return card->Id();
}

void CardItemsDeck::TurnDeck(bool forward) {
    // The loop below ends because MoveCard relinks the card before it returns; otherwise TopItem
    // would yield the same card again. Taking from the top reverses the pile: waste A, B, C with C
    // on top becomes stock C, B, A with A on top, so A is drawn first again.
    CardItem* from = forward ? deckOpenedContainer : deckHiddenContainer;
    CardItem* to = forward ? deckHiddenContainer : deckOpenedContainer;
    // From the top one down, each onto the top of the other pile.
    for (CardItem* card = from->TopItem(); card != from; card = from->TopItem()) {
        helper->MoveCard(card, to->TopItem(), true, nullptr);
        card->openCard(!forward);
    }
    if (!forward) updateDeckOffsets(false);
    enableOnlyLast();
}

void CardItemsDeck::updateDeckOffsets(bool anim) {
    if (!deckOpenedContainer) return;
    const Vector2 fan =
        ViewScreen::IsPortrait() ? Vector2{kWasteFanPortrait, 0} : Vector2{0, kWasteFanLandscape};
    std::vector<CardItem*> waste = deckOpenedContainer->getChildCardsList();
    for (size_t i = 0; i < waste.size(); ++i) {
        // With five waste cards the lower two get zero and the upper three get the fan. The value
        // places the card lying on top, so the first three share one spot and the last two step
        // out.
        const size_t above = waste.size() - 1 - i;
        waste[i]->offsetForAllChildsOpened = above > 2 ? Vector2{0, 0} : fan;
    }
    for (CardItem* card : waste) {
        const Vector2 at = SolitaireStageViewHelperClass::GetOffset(card->Parent());
        CardMove* move = card->move();
        // Changing just the offset keeps the motion's velocity and its onFight callback; a new
        // Move would replace both.
        if (move->IsMoving()) {
            // A card on its way keeps going, towards where it now belongs.
            move->mov.offset = at;
        } else if (anim) {
            if (card->transform()->localPosition().xy() != at)
                move->Move(card->Id(), card->gameObject(), card->Parent()->gameObject(), at, nullptr);
        } else {
            Vector3 p = card->transform()->localPosition();
            card->transform()->SetLocalPosition({at.x, at.y, p.z});
        }
    }
    enableOnlyLast();
}

void CardItemsDeck::enableOnlyLast() {
    // Stock cards take no input: a tap anywhere on the stock reaches the stock area below them.
    if (deckHiddenContainer)
        for (CardItem* c : deckHiddenContainer->getChildCardsList()) c->SetAllowClick(false);
    if (!deckOpenedContainer) return;
    CardItem* top = deckOpenedContainer->TopItem();
    for (CardItem* c : deckOpenedContainer->getChildCardsList()) c->SetAllowClick(c == top);
}

void CardItemsDeck::SetDeckImage(bool b) {
    image = b ? sprire_refresh : sprire_lock;
    if (!placeholder) return;
    const bool painted = SpriteRegistry::Has(image);
    placeholder->SetSprite(painted ? image : "");
    placeholder->SetColor(painted ? Color::White() : Color{1, 1, 1, 0.08f});
}

void CardItemsDeck::OnPress() {
    if (helper) helper->pressByDeck();
    if (!manager) return;
    if (deckHiddenContainer->Child()) {
        manager->OnClickDeck();
        // The draw may have taken the last stock card, so Child is asked again after OnClickDeck.
        if (GameSettings::Instance().isCumulativeVegasSet && !deckHiddenContainer->Child())
            SetDeckImage(false);
    } else {
        manager->OnTurnDeck();
    }
}
