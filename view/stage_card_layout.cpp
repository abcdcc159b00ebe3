/*
 * Changes which card lies on which, keeping three things in step: the parent and child links, the
 * object hierarchy and the root each card remembers. Moves go through attachCard for the links and
 * then setOffset for the final place, either at once or when the flight ends. Links change before
 * the flight starts, so the piles already read as moved while the card is still in the air.
 * Face-up turns are delayed and dropped if another turn came first.
 */
#include "view/stage_card_layout.h"

#include <algorithm>
#include <stdexcept>

#include "table/continue_match_link.h"
#include "table/game_settings.h"
#include "table/i_stage_hud.h"
#include "view/between_distance_card.h"
#include "view/card_item.h"
#include "view/card_items_deck.h"
#include "view/card_move.h"
#include "view/card_shaker_anim.h"
#include "view/stage_view_helper.h"

// A card lying directly on a slot gets no offset. Otherwise the card below decides the step, open
// or closed, not the card being laid.
Vector2 StageCardLayout::GetOffset(const CardItem* card) {
    if (!card || card->isRoot()) return {0, 0};
    return card->isOppened() ? card->offsetForAllChildsOpened : card->offsetForAllChilds;
}

void StageCardLayout::attachCard(CardItem* cardFrom, CardItem* cardTo) {
    // The old parent is released only if it still points at this card; its link may already lead
    // to another one.
    if (cardFrom->parent && cardFrom->parent->child == cardFrom) cardFrom->parent->child = nullptr;
    cardFrom->gameObject()->SetParent(cardTo->gameObject(), true);
    cardTo->RootItem()->gameObject()->SetAsLastSibling();
    cardTo->child = cardFrom;
    cardFrom->parent = cardTo;
    CardItem* root = cardTo->isRoot() ? cardTo : cardTo->RootItem();
    // The whole run above the card changes piles with it, so each of its cards needs the new root.
    for (CardItem* c = cardFrom; c; c = c->child) {
        c->rootCard = root;
        // Cards on the table take input; the stock area decides for its own two piles.
        if (!root->isDeck()) c->SetAllowClick(true);
    }
    if (owner.deckContainer) owner.deckContainer->updateDeckOffsets(true);
}

void StageCardLayout::MoveCard(CardItem* cardFrom, CardItem* cardTo, bool animation,
                               std::function<void()> action) {
    if (!cardFrom || !cardTo) throw std::logic_error("Can't move a missing card");
    // Read before attachCard overwrites the root; the salute test and the refit of the pile left
    // behind both need it.
    CardItem* oldRoot = cardFrom->RootItem();
    // A card is always laid on the top of the pile it is sent to: laying it on a covered card
    // would cut the pile in two.
    if (cardFrom->parent && cardFrom->parent->child == cardFrom) cardFrom->parent->child = nullptr;
    // With the old link cut above, a child still found here belongs to another card, so the target
    // shifts to the pile's top.
    if (cardTo->child && cardTo->child != cardFrom) cardTo = cardTo->TopItem();
    if (cardTo == cardFrom) throw std::logic_error("Can't lay a card on itself");

    // A move replaces a hint still in flight, and with it the hint's end: give the input back now.
    if (std::erase_if(owner.hintCards, [cardFrom](const Ref<CardItem>& r) { return r.get() == cardFrom; }))
        StageHudLink::Get().VisibleButtonsAction(true);

    const bool toFoundation = cardTo->RootItem()->isFoundation();
    // Moving from one foundation to another earns no salute, only arriving from elsewhere does.
    const bool salute = GameSettings::Instance().isEffectSet && toFoundation && !oldRoot->isFoundation();
    attachCard(cardFrom, cardTo);
    // The fan steps are handed up the pile, so the next card laid on this one is spaced like the
    // rest.
    cardFrom->offsetForAllChilds = cardTo->offsetForAllChilds;
    cardFrom->offsetForAllChildsOpened = cardTo->offsetForAllChildsOpened;
    const Vector2 offset = GetOffset(cardTo);
    if (!animation) {
        // Without animation a flight still under way is dropped first, and neither the salute nor
        // the action runs on this path.
        cardFrom->move()->Cancel();
        setOffset(cardFrom, cardTo, offset, oldRoot);
        return;
    }
    cardTo->RootItem()->gameObject()->SetAsLastSibling();
    // Either object may be gone by the time the flight ends, so the callback holds references it
    // can test instead of bare pointers.
    Ref<CardItem> from(cardFrom);
    Ref<CardItem> old(oldRoot);
    cardFrom->move()->Move(cardFrom->Id(), cardFrom->gameObject(), cardTo->gameObject(), offset,
                           [this, from, old, salute, action]() {
                               CardItem* c = from.get();
                               // A card destroyed or taken off its pile in flight has no place to
                               // land, and its action is skipped too.
                               if (!c || !c->Parent()) return;
                               // The fan may have changed while it flew: it lands where it belongs now.
                               setOffset(c, c->Parent(), GetOffset(c->Parent()), old.get());
                               if (salute) c->showSalute();
                               if (action) action();
                           });
}

void StageCardLayout::LiftCardToTop(CardItem* card) {
    if (!card || card->isRoot()) throw std::logic_error("Can't lift a missing card");
    CardItem* below = card->Parent();
    CardItem* above = card->Child();
    if (!below || !above) return;  // already the top of its pile
    // The cards on it close up onto the card below, where it lay.
    const Vector3 at = card->transform()->localPosition();
    above->gameObject()->SetParent(below->gameObject(), true);
    // Keeping the world position would leave a gap; taking the lifted card's local position closes
    // it. The cards further up follow, being parented one on another.
    above->transform()->SetLocalPosition(at);
    below->child = above;
    above->parent = below;
    card->child = nullptr;
    card->parent = nullptr;
    // The lifted card has no links left, so this flies it alone onto the new top of the same pile.
    MoveCard(card, below->TopItem(), true, nullptr);
}

void StageCardLayout::PutCardBack(CardItem* card, CardItem* below) {
    if (!card || !below || card == below) throw std::logic_error("Can't put back a missing card");
    // With nothing else lying on the card below, no insertion is needed and a plain move does the
    // job.
    CardItem* above = below->Child();
    if (!above || above == card) {
        MoveCard(card, below, false, nullptr);
        return;
    }
    card->move()->Cancel();
    if (card->parent && card->parent->child == card) card->parent->child = nullptr;
    // Taken before attachCard changes the root, so the pile the card leaves is refitted as well.
    CardItem* oldRoot = card->RootItem();
    // Between the card below and the cards that lay on it: the card first, then those cards on it.
    attachCard(card, below);
    card->offsetForAllChilds = below->offsetForAllChilds;
    card->offsetForAllChildsOpened = below->offsetForAllChildsOpened;
    above->gameObject()->SetParent(card->gameObject(), true);
    card->child = above;
    above->parent = card;
    const Vector2 step = GetOffset(card);
    // Only x and y follow the fan; the depth stays as it was.
    const float z = above->transform()->localPosition().z;
    above->transform()->SetLocalPosition({step.x, step.y, z});
    setOffset(card, below, GetOffset(below), oldRoot);
}

void StageCardLayout::setOffset(CardItem* cardFrom, CardItem* cardTo, Vector2 offset, CardItem* oldRoot) {
    const float z = cardFrom->transform()->localPosition().z;
    cardFrom->transform()->SetLocalPosition({offset.x, offset.y, z});
    // Both the pile gained and the pile left change length, so each column among them is fitted
    // again.
    for (CardItem* root : {cardTo->RootItem(), oldRoot})
        if (root && root->isTableu)
            if (auto* spacing = root->GetComponent<BetweenDistanceCard>()) spacing->FitAboveFloor();
    // Spacing checks and saving are held back while a new game is being set up, or when no match
    // was loaded.
    if (!ContinueMatchLink::LoadSuccess() || owner.isNewGame) return;
    for (CardItem* root : {cardTo->RootItem(), oldRoot}) {
        if (!root || !root->isTableu) continue;
        if (auto* spacing = root->GetComponent<BetweenDistanceCard>()) spacing->CheckDistanceCard(false);
    }
    ContinueMatchLink::SaveDataCardInMatch();
}

void StageCardLayout::TurnCard(CardItem* card, bool isOpen) {
    // Closing a card, or opening one already open, takes effect at once; only a closed card
    // turning up waits.
    if (card->isOppened() || !isOpen) {
        card->openCard(isOpen);
        return;
    }
    const float delay = GameSettings::Instance().isSolutionMode
                            ? SolitaireStageViewHelperClass::kTurnDelaySolution
                            : SolitaireStageViewHelperClass::kTurnDelay;
    auto& pending = owner.pendingTurns;
    std::erase_if(pending, [](const RoutineHandle& h) { return !h.IsRunning(); });
    // The serial is captured now, so the late flip can tell whether another turn came in between.
    pending.push_back(owner.StartCoroutine(DelayedOpen(Ref<CardItem>(card), delay, card->turnSerial)));
    auto& opens = owner.pendingOpens;
    // Opens that are done or whose card is gone are dropped here, which keeps the list from
    // growing over a long game.
    std::erase_if(opens, [](const auto& p) { return !p.card.get() || p.card->isOppened(); });
    opens.push_back({Ref<CardItem>(card), card->turnSerial});
}

Routine StageCardLayout::DelayedOpen(Ref<CardItem> card, float delay, int serial) {
    co_await Wait(delay);
    // A turn that happened meanwhile (an undo) wins over this late flip.
    if (CardItem* c = card.get(); c && c->turnSerial == serial && !c->isOppened()) c->openCardAnim(true);
}

void StageCardLayout::ShakeCard(CardItem* card) {
    if (card) card->shaker()->Shake();
}
