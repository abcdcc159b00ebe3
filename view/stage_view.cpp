/*
 * Passes view commands on to the helper or the deck, turning card ids into card objects on the
 * way. It keeps no table state of its own, only links to those two. Every command and query that
 * needs the helper gets it through helper(), which searches the scene when no link is set and
 * throws when that finds nothing.
 */
#include "view/stage_view.h"

#include <stdexcept>

#include "table/continue_match_link.h"
#include "view/card_item.h"
#include "view/card_items_deck.h"
#include "view/stage_view_helper.h"

StageView* StageView::Instance() {
    GameObject* go = GameObject::Find("Stage View");
    return go ? go->GetComponent<StageView>() : nullptr;
}

// Links set beforehand are kept; only empty ones are filled in.
void StageView::Start() {
    if (!stageViewHelper) stageViewHelper = SolitaireStageViewHelperClass::Instance();
    if (!deckContainer) deckContainer = CardItemsDeck::instance;
}

// Calls made before Start has run work too, because an empty link leads to a search of the scene.
// The result of that search is not stored, so it is repeated until Start fills the link.
SolitaireStageViewHelperClass* StageView::helper() const {
    SolitaireStageViewHelperClass* h =
        stageViewHelper ? stageViewHelper : SolitaireStageViewHelperClass::Instance();
    if (!h) throw std::logic_error("Stage view has no helper");
    return h;
}

// Without a link of its own, it asks the helper for the deck.
CardItemsDeck* StageView::deck() const {
    return deckContainer ? deckContainer : helper()->GetDeckContainer();
}

void StageView::Init(int null_card, int deck_stack_holder, std::array<int, 4> foundation_stack_holder,
                     std::array<int, 7> tableau_stack_holder, std::vector<Card> startingCards,
                     DealContract dealContract) {
    helper()->Init(null_card, deck_stack_holder, foundation_stack_holder, tableau_stack_holder, startingCards,
                   dealContract);
}

void StageView::Restart(std::vector<int> list, std::function<void()> callback) {
    helper()->Reset(list, std::move(callback));
}

void StageView::MoveCard(int id, int destination_id, bool animation, bool move_back_to_parent) {
    SolitaireStageViewHelperClass* h = helper();
    CardItem* card = h->getCardById(id);
    CardItem* destination = h->getCardById(destination_id);
    // A move that returns is shown as a hint: the card glides to the destination and is then laid
    // back on the parent it has now, so the pile order ends as it began.
    if (move_back_to_parent)
        h->ShowMoveHint(card, destination, card->Parent());
    else
        h->MoveCard(card, destination, animation, nullptr);
}

void StageView::TurnCard(int id, bool isOpen) {
    SolitaireStageViewHelperClass* h = helper();
    h->TurnCard(h->getCardById(id), isOpen);
}

void StageView::ShakeCard(int id) {
    SolitaireStageViewHelperClass* h = helper();
    h->ShakeCard(h->getCardById(id));
}

void StageView::BlinkCard(int id) {
    // The automatic hint and the stock hint show as a shake.
    SolitaireStageViewHelperClass* h = helper();
    // An id with no card is passed over quietly here, unlike in the commands that use getCardById.
    if (CardItem* card = h->FindCard(id)) h->ShakeCard(card);
}

void StageView::UnblinkAll() {
    helper()->UnblinkAll();
}

int StageView::ShiftDeck(bool forward) {
    // Until the saved match has loaded the deck is left alone, and 0 is returned in place of its
    // result.
    if (!ContinueMatchLink::LoadSuccess()) return 0;
    return deck()->ShiftDeck(forward);
}

void StageView::TurnDeck(bool forward) {
    if (!ContinueMatchLink::LoadSuccess()) return;
    deck()->TurnDeck(forward);
}

void StageView::LiftCard(int id) {
    SolitaireStageViewHelperClass* h = helper();
    h->LiftCardToTop(h->getCardById(id));
}

void StageView::PutCardBack(int id, int parent_id) {
    SolitaireStageViewHelperClass* h = helper();
    h->PutCardBack(h->getCardById(id), h->getCardById(parent_id));
}

// The queries below read the helper's present state on each call; nothing is cached here.
const ICardItem* StageView::FindCardItem(int id) const {
    return helper()->FindCardItem(id);
}

std::array<const ICardItem*, 4> StageView::foundationStacks() const {
    return helper()->foundationStacks();
}

std::array<const ICardItem*, 7> StageView::tableuStacks() const {
    return helper()->tableuStacks();
}

const ICardItem* StageView::stockStack() const {
    return helper()->stockStack();
}

const ICardItem* StageView::containerStack() const {
    return helper()->containerStack();
}

std::vector<IDebugCardInfo> StageView::GetAllCards() const {
    return helper()->GetAllCards();
}
