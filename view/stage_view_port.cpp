/*
 * Forwards the stage manager's calls to the scene's view helper, and the stock and speed calls to
 * CardItemsDeck and SmoothMovementManager through their static instances. Calls to those two are
 * dropped while the instance is null, but helper is used unchecked and must stay valid as long as
 * the port is called. Questions about one card look it up by id and get a neutral answer when it
 * is not found.
 */
#include "view/stage_view_port.h"

#include "view/card_has_child.h"
#include "view/card_item.h"
#include "view/card_items_deck.h"
#include "view/smooth_movement_manager.h"
#include "view/stage_view.h"
#include "view/stage_view_helper.h"

IViewBaseCommands* StageViewPort::Commands() {
    return StageView::Instance();
}

void StageViewPort::ConnectCardActions(ICardActions* actions) {
    // The first manager stays: a later call replaces neither pointer. The two are filled
    // separately, so a deck that appears after the first call is still connected by the next one.
    if (!helper->manager) helper->manager = actions;
    if (CardItemsDeck::instance && !CardItemsDeck::instance->manager)
        CardItemsDeck::instance->manager = actions;
}

void StageViewPort::RemoveCards() {
    helper->RemoveCards();
}

void StageViewPort::ResetView() {
    helper->ResetView();
}

void StageViewPort::StartAutoMove() {
    helper->StartAutoMove();
}

void StageViewPort::ShowDance(std::function<void()> onDone) {
    helper->ShowDance(std::move(onDone));
}

void StageViewPort::SetDeckImage(bool recycleAllowed) {
    if (CardItemsDeck::instance) CardItemsDeck::instance->SetDeckImage(recycleAllowed);
}

void StageViewPort::SetMovingSpeed(Speed speed) {
    if (SmoothMovementManager::instance) SmoothMovementManager::instance->SetMovingSpeed(speed);
}

bool StageViewPort::IsDealing() {
    return helper->IsDealing();
}

bool StageViewPort::IsCardOpen(int id) {
    CardItem* card = helper->FindCard(id);
    return card && card->isOppened();
}

eCardType StageViewPort::CardTypeOf(int id) {
    CardItem* card = helper->FindCard(id);
    return card ? card->mCardType : eCardType::none;
}

bool StageViewPort::DropBlockedByMarker(int id) {
    CardItem* card = helper->FindCard(id);
    // A card with no child on it never blocks. The search for the marker then starts at the card's
    // parent object, so a CardHasChild on the card itself does not count.
    if (!card || !card->Child()) return false;
    GameObject* above = card->gameObject()->parent();
    return above && above->GetComponentInParent<CardHasChild>() != nullptr;
}

void StageViewPort::SetCashTypeOnCards(bool show) {
    for (auto& [id, card] : helper->cardsOnStage)
        if (card) card->OnSetCashType(show);
}

std::vector<DataCardResumeGroup> StageViewPort::SaveAllCardInMatch() {
    return helper->SaveAllCardGroups();
}

void StageViewPort::LayOutSavedTable(const std::vector<DataCardResumeGroup>& groups) {
    helper->LayOutSavedTable(groups);
}
