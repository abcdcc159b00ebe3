/*
 * Plays two kinds of hint on the table: a card glides onto another card and is then laid back on
 * its parent, and a run of cards blinks. Both note the cards they touch in lists kept by the
 * owner. The glide takes its own entry out of hintCards when it lands, while entries in blinkCards
 * stay until UnblinkAll clears them, even after blinkStack has stopped an effect.
 */
#include "view/stage_hint_blink.h"

#include <algorithm>
#include <stdexcept>

#include "platform/log.h"
#include "table/i_stage_hud.h"
#include "view/card_item.h"
#include "view/card_move.h"
#include "view/simple_effect.h"
#include "view/stage_card_layout.h"
#include "view/stage_view_helper.h"

void StageHintBlink::ShowMoveHint(CardItem* cardFrom, CardItem* cardTo, CardItem* parent) {
    auto& hintCards = owner.hintCards;
    cardFrom->SetAllowClick(false);
    cardFrom->RootItem()->gameObject()->SetAsLastSibling();
    StageHudLink::Get().VisibleButtonsAction(false);
    Ref<CardItem> from(cardFrom);
    Ref<CardItem> home(parent);
    // A second hint for a card still gliding adds no second entry.
    if (std::none_of(hintCards.begin(), hintCards.end(), [cardFrom](auto& r) { return r.get() == cardFrom; }))
        hintCards.push_back(from);
    SolitaireStageViewHelperClass* view = &owner;
    // The callback tests its references, since the card or its parent may be gone by the time the
    // glide ends.
    cardFrom->move()->Move(
        cardFrom->Id(), cardFrom->gameObject(), cardTo->gameObject(),
        SolitaireStageViewHelperClass::GetOffset(cardTo), [view, from, home]() {
            CardItem* c = from.get();
            std::erase_if(view->hintCards, [c](const Ref<CardItem>& r) { return r.get() == c; });
            if (c && home.get())
                view->layout->setOffset(c, home.get(), SolitaireStageViewHelperClass::GetOffset(home.get()),
                                        nullptr);
            if (c) c->SetAllowClick(true);
            StageHudLink::Get().VisibleButtonsAction(true);
        });
}

void StageHintBlink::blinkStack(CardItem* card, bool blink) {
    if (!card) throw std::logic_error("Can't blink card is null!");
    for (CardItem* c = card; c; c = c->Child()) {
        if (blink) {
            owner.blinkCards.push_back(Ref<CardItem>(c));
            if (c->blinkEffect) c->blinkEffect->start();
        } else if (c->blinkEffect) {
            c->blinkEffect->stop();
        }
    }
}

void StageHintBlink::UnblinkAll() {
    auto& blinkCards = owner.blinkCards;
    // A single null entry empties the whole list and returns here, so the loop below can
    // dereference each entry untested.
    for (auto& r : blinkCards) {
        if (!r) {
            blinkCards.clear();
            Log::Error("Detected null reference in blink cards. List forced cleared!");
            return;
        }
    }
    for (auto& r : blinkCards)
        if (r->blinkEffect) r->blinkEffect->stop();
    blinkCards.clear();
}
