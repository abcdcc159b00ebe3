#include "view/stage_view_helper.h"

#include "platform/application.h"
#include "table/continue_match_link.h"
#include "view/card_item.h"
#include "view/stage_card_layout.h"
#include "view/stage_card_lookup.h"
#include "view/stage_deal_animation.h"
#include "view/stage_end_motion.h"
#include "view/stage_hint_blink.h"
#include "view/stage_saved_table.h"
#include "view/stage_view_input.h"
#include "view/stage_view_look.h"

// The workers receive *this while it is still being built, so their constructors should only keep
// the reference and not call back into it.
SolitaireStageViewHelperClass::SolitaireStageViewHelperClass()
    : lookup(std::make_unique<StageCardLookup>(*this)),
      layout(std::make_unique<StageCardLayout>(*this)),
      look(std::make_unique<StageViewLook>(*this)),
      dealAnimation(std::make_unique<StageDealAnimation>(*this)),
      hints(std::make_unique<StageHintBlink>(*this)),
      input(std::make_unique<StageViewInput>(*this)),
      endMotion(std::make_unique<StageEndMotion>(*this)),
      savedTable(std::make_unique<StageSavedTable>(*this)) {}

// Defined here because deleting through unique_ptr needs the complete worker types, which this
// file includes.
SolitaireStageViewHelperClass::~SolitaireStageViewHelperClass() = default;

// The search is by name, so the string must match the scene object letter for letter, its spelling
// included. It gives null when there is no such object.
SolitaireStageViewHelperClass* SolitaireStageViewHelperClass::Instance() {
    GameObject* go = GameObject::Find("Stage Vew Helper");
    return go ? go->GetComponent<SolitaireStageViewHelperClass>() : nullptr;
}

// The port is registered on waking and withdrawn in OnDestroy with the same address, so the link
// does not keep pointing into a destroyed object.
void SolitaireStageViewHelperClass::Awake() {
    StageTableViewLink::Set(&port);
}

void SolitaireStageViewHelperClass::OnDestroy() {
    StageTableViewLink::Clear(&port);
}

void SolitaireStageViewHelperClass::Start() {
    // `manager` is not looked up here: the stage manager hands itself over through the port when it
    // attaches, and a table built without one (the preview, tests) sets it directly.
    Application::SetTargetFrameRate(45);
}

// --- a deal ---

void SolitaireStageViewHelperClass::Init(int null_card, int deck_stack_holder,
                                         std::array<int, 4> foundation_stack_holder,
                                         std::array<int, 7> tableau_stack_holder,
                                         const std::vector<Card>& startingCards,
                                         const DealContract& contract) {
    dealAnimation->Init(null_card, deck_stack_holder, foundation_stack_holder, tableau_stack_holder,
                        startingCards, contract);
}

// The callback is moved along and so is empty in this function afterwards.
void SolitaireStageViewHelperClass::Reset(const std::vector<int>& originCards,
                                          std::function<void()> callback) {
    dealAnimation->Reset(originCards, std::move(callback));
}

void SolitaireStageViewHelperClass::ResetView() {
    dealAnimation->ResetView();
}

void SolitaireStageViewHelperClass::RemoveCards() {
    dealAnimation->RemoveCards();
}

// The keyboard's Activate asks this before it picks or drops, and swallows the press while the
// answer is no.
bool SolitaireStageViewHelperClass::IsSettled() const {
    return lookup->IsSettled();
}

// --- laying cards ---

void SolitaireStageViewHelperClass::MoveCard(CardItem* cardFrom, CardItem* cardTo, bool animation,
                                             std::function<void()> action) {
    // The action may be empty: StageView and the saved table's layout both pass null. The saved
    // table also turns the animation off, so that the cards are laid at once.
    layout->MoveCard(cardFrom, cardTo, animation, std::move(action));
}

void SolitaireStageViewHelperClass::TurnCard(CardItem* card, bool isOpen) {
    layout->TurnCard(card, isOpen);
}

void SolitaireStageViewHelperClass::LiftCardToTop(CardItem* card) {
    layout->LiftCardToTop(card);
}

void SolitaireStageViewHelperClass::PutCardBack(CardItem* card, CardItem* below) {
    layout->PutCardBack(card, below);
}

void SolitaireStageViewHelperClass::ShakeCard(CardItem* card) {
    layout->ShakeCard(card);
}

// The third card is where the first is laid once the glide is over. Passing its present parent, as
// StageView does, leaves the piles as they were.
void SolitaireStageViewHelperClass::ShowMoveHint(CardItem* cardFrom, CardItem* cardTo, CardItem* parent) {
    hints->ShowMoveHint(cardFrom, cardTo, parent);
}

void SolitaireStageViewHelperClass::blinkStack(CardItem* card, bool blink) {
    hints->blinkStack(card, blink);
}

void SolitaireStageViewHelperClass::UnblinkAll() {
    hints->UnblinkAll();
}

// Static, so the hints can work out a card's offset without going through a view object.
Vector2 SolitaireStageViewHelperClass::GetOffset(const CardItem* card) {
    return StageCardLayout::GetOffset(card);
}

std::vector<int> SolitaireStageViewHelperClass::getNearestCards(CardItem* card) {
    return input->getNearestCards(card);
}

std::vector<int> SolitaireStageViewHelperClass::getNearestCards(CardItem* card, Vector2 at) {
    return input->getNearestCards(card, at);
}

// --- lookup ---

CardItem* SolitaireStageViewHelperClass::FindCard(int id) const {
    return lookup->FindCard(id);
}

// Callers use this result without a null test, so take FindCard instead where an id may be
// missing.
CardItem* SolitaireStageViewHelperClass::getCardById(int id) const {
    return lookup->getCardById(id);
}

// --- input ---

void SolitaireStageViewHelperClass::pressByCard(CardItem* targetCard) {
    input->pressByCard(targetCard);
}

void SolitaireStageViewHelperClass::clickByCard(CardItem* clicked) {
    input->clickByCard(clicked);
}

void SolitaireStageViewHelperClass::startDragCard(CardItem* clicked) {
    input->startDragCard(clicked);
}

void SolitaireStageViewHelperClass::dragCard(Vector3 position) {
    input->dragCard(position);
}

void SolitaireStageViewHelperClass::endDragCard(CardItem* clicked) {
    input->endDragCard(clicked);
}

void SolitaireStageViewHelperClass::pressByVoid() {
    input->pressByVoid();
}

void SolitaireStageViewHelperClass::pressByDeck() {
    input->pressByDeck();
}

// --- flows ---

RoutineHandle SolitaireStageViewHelperClass::StartAutoMove() {
    return endMotion->StartAutoMove();
}

void SolitaireStageViewHelperClass::ShowDance(std::function<void()> action) {
    endMotion->ShowDance(std::move(action));
}

void SolitaireStageViewHelperClass::StopDance() {
    endMotion->StopDance();
}

void SolitaireStageViewHelperClass::UpdateViewSettings() {
    look->UpdateViewSettings();
}

void SolitaireStageViewHelperClass::ChangeCardFace() {
    look->ChangeCardFace();
}

void SolitaireStageViewHelperClass::ScaleCard(bool isPortrait) {
    look->ScaleCard(isPortrait);
}

float SolitaireStageViewHelperClass::ConvertSizeCard(bool isPortrait) const {
    return look->ConvertSizeCard(isPortrait);
}

void SolitaireStageViewHelperClass::SetDistanceBetweenCard(bool resetLength) {
    look->SetDistanceBetweenCard(resetLength);
}

float SolitaireStageViewHelperClass::RatioResolution() {
    return StageViewLook::RatioResolution();
}

void SolitaireStageViewHelperClass::SetActiveCards(bool active) {
    look->SetActiveCards(active);
}

// Both parameters are unnamed and ignored; the piles are read from this object's own stacks.
std::vector<std::vector<CardItem*>> SolitaireStageViewHelperClass::SaveAllCardInMatch(CardItem*,
                                                                                      CardItem*) const {
    return savedTable->SaveAllCardInMatch();
}

std::vector<DataCardResumeGroup> SolitaireStageViewHelperClass::SaveAllCardGroups() const {
    return savedTable->SaveAllCardGroups();
}

// Saves only a match that has loaded and been played: isNewGame is cleared by a keyboard drop and
// by laying out a saved table. A waiting card is opened only if it still exists, is face down and
// has the serial noted with it. If the note says 4 and the card now says 5, the note is out of
// date and is skipped.
void SolitaireStageViewHelperClass::OnApplicationQuit() {
    if (!ContinueMatchLink::LoadSuccess() || isNewGame) return;
    // A card uncovered by the last move turns up a moment after it; the rules engine has turned it
    // already, and so must the saved table.
    for (const PendingOpen& p : pendingOpens)
        if (CardItem* c = p.card.get(); c && c->turnSerial == p.serial && !c->isOppened()) c->openCard(true);
    pendingOpens.clear();
    // Comes last, since the snapshot records whether each card is open and must see the cards just
    // turned.
    ContinueMatchLink::SaveDataCardInMatch();
}

// The cards must have been created before this call; a group whose id is unknown makes it throw.
void SolitaireStageViewHelperClass::LayOutSavedTable(const std::vector<DataCardResumeGroup>& groups) {
    savedTable->LayOutSavedTable(groups);
}

// --- ICardTableView and IDebugGame ---

const ICardItem* SolitaireStageViewHelperClass::FindCardItem(int id) const {
    return lookup->FindCardItem(id);
}

std::array<const ICardItem*, 4> SolitaireStageViewHelperClass::foundationStacks() const {
    return lookup->foundationStacks();
}

std::array<const ICardItem*, 7> SolitaireStageViewHelperClass::tableuStacks() const {
    return lookup->tableuStacks();
}

const ICardItem* SolitaireStageViewHelperClass::stockStack() const {
    return lookup->stockStack();
}

const ICardItem* SolitaireStageViewHelperClass::containerStack() const {
    return lookup->containerStack();
}

std::vector<IDebugCardInfo> SolitaireStageViewHelperClass::GetAllCards() const {
    return lookup->GetAllCards();
}
