#include "view/stage_view_helper.h"

#include <algorithm>
#include <stdexcept>

#include "platform/application.h"
#include "platform/log.h"
#include "table/continue_match_link.h"
#include "table/game_settings.h"
#include "table/i_card_actions.h"
#include "table/i_stage_hud.h"
#include "view/between_distance_card.h"
#include "view/card_item.h"
#include "view/card_items_deck.h"
#include "view/card_move.h"
#include "view/card_shaker_anim.h"
#include "view/card_visuals.h"
#include "view/simple_effect.h"
#include "view/table_links.h"

CardItem* CardItemsBuilder::BuildNewCardItem(int id, bool isOpen, int suit, int rank) {
    CardItem* card = CardVisuals::CreateCard(parent, "Card");
    if (origin) card->transform()->SetPosition(origin->transform()->position());
    card->initCard(id, isOpen, suit, rank);
    return card;
}

SolitaireStageViewHelperClass* SolitaireStageViewHelperClass::Instance() {
    GameObject* go = GameObject::Find("Stage Vew Helper");
    return go ? go->GetComponent<SolitaireStageViewHelperClass>() : nullptr;
}

void SolitaireStageViewHelperClass::Awake() {
    StageTableViewLink::Set(&port);
}

void SolitaireStageViewHelperClass::OnDestroy() {
    StageTableViewLink::Clear(&port);
}

void SolitaireStageViewHelperClass::Start() {
    // TODO(merge): `manager` = the stage manager when it is in the scene; until then whoever
    // builds the table sets it.
    Application::SetTargetFrameRate(45);
}

// --- lookup ---

CardItem* SolitaireStageViewHelperClass::FindCard(int id) const {
    auto it = cardsOnStage.find(id);
    return it == cardsOnStage.end() ? nullptr : it->second;
}

CardItem* SolitaireStageViewHelperClass::getCardById(int id) const {
    CardItem* c = FindCard(id);
    if (!c) throw std::logic_error("Can't find card with id " + std::to_string(id));
    return c;
}

const ICardItem* SolitaireStageViewHelperClass::FindCardItem(int id) const {
    return FindCard(id);
}

std::array<const ICardItem*, 4> SolitaireStageViewHelperClass::foundationStacks() const {
    return {mFoundationStacks[0], mFoundationStacks[1], mFoundationStacks[2], mFoundationStacks[3]};
}

std::array<const ICardItem*, 7> SolitaireStageViewHelperClass::tableuStacks() const {
    std::array<const ICardItem*, 7> out{};
    for (size_t i = 0; i < 7; ++i) out[i] = mTableuStacks[i];
    return out;
}

const ICardItem* SolitaireStageViewHelperClass::stockStack() const {
    return mStockStack;
}

const ICardItem* SolitaireStageViewHelperClass::containerStack() const {
    return mContainerStack;
}

std::vector<IDebugCardInfo> SolitaireStageViewHelperClass::GetAllCards() const {
    std::vector<IDebugCardInfo> out;
    auto add = [&](CardItem* c, IDebugCardInfo::Zone zone, int zoneIndex, int index) {
        IDebugCardInfo info;
        info.id = c->Id();
        info.isOpen = c->isOppened();
        info.rank = IDebugCardInfo::Rank(c->Rank());
        info.suit = IDebugCardInfo::Suit(c->Suit());
        info.zone = zone;
        info.zoneIndex = zoneIndex;
        info.cardIndexInStack = index;
        out.push_back(info);
    };
    if (mStockStack) {
        // The stock is numbered from its top, the next card to draw, as the engine keeps it.
        std::vector<CardItem*> stock = mStockStack->getChildCardsList();
        for (size_t i = 0; i < stock.size(); ++i)
            add(stock[stock.size() - 1 - i], IDebugCardInfo::Zone::Deck, 0, int(i));
    }
    if (mContainerStack) {
        std::vector<CardItem*> waste = mContainerStack->getChildCardsList();
        for (size_t i = 0; i < waste.size(); ++i) add(waste[i], IDebugCardInfo::Zone::Deck, 1, int(i));
    }
    for (size_t f = 0; f < 4; ++f) {
        if (!mFoundationStacks[f]) continue;
        std::vector<CardItem*> pile = mFoundationStacks[f]->getChildCardsList();
        for (size_t i = 0; i < pile.size(); ++i)
            add(pile[i], IDebugCardInfo::Zone::Foundation, int(f), int(i));
    }
    for (size_t t = 0; t < 7; ++t) {
        if (!mTableuStacks[t]) continue;
        std::vector<CardItem*> pile = mTableuStacks[t]->getChildCardsList();
        for (size_t i = 0; i < pile.size(); ++i) add(pile[i], IDebugCardInfo::Zone::Tableu, int(t), int(i));
    }
    return out;
}

bool SolitaireStageViewHelperClass::IsSettled() const {
    if (dealing) return false;
    for (auto& h : pendingTurns)
        if (h.IsRunning()) return false;
    for (auto& [id, c] : cardsOnStage) {
        if (c->isRoot()) continue;
        if (c->IsTurning() || c->move()->moveType != CardMoveType::None || c->shaker()->IsShaking())
            return false;
    }
    return true;
}

// --- laying cards ---

Vector2 SolitaireStageViewHelperClass::GetOffset(const CardItem* card) {
    if (!card || card->isRoot()) return {0, 0};
    return card->isOppened() ? card->offsetForAllChildsOpened : card->offsetForAllChilds;
}

void SolitaireStageViewHelperClass::attachCard(CardItem* cardFrom, CardItem* cardTo) {
    if (cardFrom->parent && cardFrom->parent->child == cardFrom) cardFrom->parent->child = nullptr;
    cardFrom->gameObject()->SetParent(cardTo->gameObject(), true);
    cardTo->RootItem()->gameObject()->SetAsLastSibling();
    cardTo->child = cardFrom;
    cardFrom->parent = cardTo;
    CardItem* root = cardTo->isRoot() ? cardTo : cardTo->RootItem();
    for (CardItem* c = cardFrom; c; c = c->child) {
        c->rootCard = root;
        // Cards on the table take input; the stock area decides for its own two piles.
        if (!root->isDeck()) c->SetAllowClick(true);
    }
    if (deckContainer) deckContainer->updateDeckOffsets(true);
}

void SolitaireStageViewHelperClass::MoveCard(CardItem* cardFrom, CardItem* cardTo, bool animation,
                                             std::function<void()> action) {
    if (!cardFrom || !cardTo) throw std::logic_error("Can't move a missing card");
    CardItem* oldRoot = cardFrom->RootItem();
    // A card is always laid on the top of the pile it is sent to: laying it on a covered card
    // would cut the pile in two.
    if (cardFrom->parent && cardFrom->parent->child == cardFrom) cardFrom->parent->child = nullptr;
    if (cardTo->child && cardTo->child != cardFrom) cardTo = cardTo->TopItem();
    if (cardTo == cardFrom) throw std::logic_error("Can't lay a card on itself");

    // A move replaces a hint still in flight, and with it the hint's end: give the input back now.
    if (std::erase_if(hintCards, [cardFrom](const Ref<CardItem>& r) { return r.get() == cardFrom; }))
        StageHudLink::Get().VisibleButtonsAction(true);

    const bool toFoundation = cardTo->RootItem()->isFoundation();
    const bool salute = GameSettings::Instance().isEffectSet && toFoundation && !oldRoot->isFoundation();
    attachCard(cardFrom, cardTo);
    cardFrom->offsetForAllChilds = cardTo->offsetForAllChilds;
    cardFrom->offsetForAllChildsOpened = cardTo->offsetForAllChildsOpened;
    const Vector2 offset = GetOffset(cardTo);
    if (!animation) {
        cardFrom->move()->Cancel();
        setOffset(cardFrom, cardTo, offset, oldRoot);
        return;
    }
    cardTo->RootItem()->gameObject()->SetAsLastSibling();
    Ref<CardItem> from(cardFrom);
    Ref<CardItem> old(oldRoot);
    cardFrom->move()->Move(cardFrom->Id(), cardFrom->gameObject(), cardTo->gameObject(), offset,
                           [this, from, old, salute, action]() {
                               CardItem* c = from.get();
                               if (!c || !c->Parent()) return;
                               // The fan may have changed while it flew: it lands where it belongs now.
                               setOffset(c, c->Parent(), GetOffset(c->Parent()), old.get());
                               if (salute) c->showSalute();
                               if (action) action();
                           });
}

void SolitaireStageViewHelperClass::LiftCardToTop(CardItem* card) {
    if (!card || card->isRoot()) throw std::logic_error("Can't lift a missing card");
    CardItem* below = card->Parent();
    CardItem* above = card->Child();
    if (!below || !above) return;  // already the top of its pile
    // The cards on it close up onto the card below, where it lay.
    const Vector3 at = card->transform()->localPosition();
    above->gameObject()->SetParent(below->gameObject(), true);
    above->transform()->SetLocalPosition(at);
    below->child = above;
    above->parent = below;
    card->child = nullptr;
    card->parent = nullptr;
    MoveCard(card, below->TopItem(), true, nullptr);
}

void SolitaireStageViewHelperClass::PutCardBack(CardItem* card, CardItem* below) {
    if (!card || !below || card == below) throw std::logic_error("Can't put back a missing card");
    CardItem* above = below->Child();
    if (!above || above == card) {
        MoveCard(card, below, false, nullptr);
        return;
    }
    card->move()->Cancel();
    if (card->parent && card->parent->child == card) card->parent->child = nullptr;
    CardItem* oldRoot = card->RootItem();
    // Between the card below and the cards that lay on it: the card first, then those cards on it.
    attachCard(card, below);
    card->offsetForAllChilds = below->offsetForAllChilds;
    card->offsetForAllChildsOpened = below->offsetForAllChildsOpened;
    above->gameObject()->SetParent(card->gameObject(), true);
    card->child = above;
    above->parent = card;
    const Vector2 step = GetOffset(card);
    const float z = above->transform()->localPosition().z;
    above->transform()->SetLocalPosition({step.x, step.y, z});
    setOffset(card, below, GetOffset(below), oldRoot);
}

void SolitaireStageViewHelperClass::OnApplicationQuit() {
    if (!ContinueMatchLink::LoadSuccess() || isNewGame) return;
    // A card uncovered by the last move turns up a moment after it; the rules engine has turned it
    // already, and so must the saved table.
    for (const PendingOpen& p : pendingOpens)
        if (CardItem* c = p.card.get(); c && c->turnSerial == p.serial && !c->isOppened()) c->openCard(true);
    pendingOpens.clear();
    ContinueMatchLink::SaveDataCardInMatch();
}

void SolitaireStageViewHelperClass::setOffset(CardItem* cardFrom, CardItem* cardTo, Vector2 offset,
                                              CardItem* oldRoot) {
    const float z = cardFrom->transform()->localPosition().z;
    cardFrom->transform()->SetLocalPosition({offset.x, offset.y, z});
    if (!ContinueMatchLink::LoadSuccess() || isNewGame) return;
    for (CardItem* root : {cardTo->RootItem(), oldRoot}) {
        if (!root || !root->isTableu) continue;
        if (auto* spacing = root->GetComponent<BetweenDistanceCard>()) spacing->CheckDistanceCard(false);
    }
    ContinueMatchLink::SaveDataCardInMatch();
}

void SolitaireStageViewHelperClass::TurnCard(CardItem* card, bool isOpen) {
    if (card->isOppened() || !isOpen) {
        card->openCard(isOpen);
        return;
    }
    const float delay = GameSettings::Instance().isSolutionMode ? kTurnDelaySolution : kTurnDelay;
    std::erase_if(pendingTurns, [](const RoutineHandle& h) { return !h.IsRunning(); });
    pendingTurns.push_back(StartCoroutine(DelayedOpen(Ref<CardItem>(card), delay, card->turnSerial)));
    std::erase_if(pendingOpens, [](const PendingOpen& p) { return !p.card.get() || p.card->isOppened(); });
    pendingOpens.push_back({Ref<CardItem>(card), card->turnSerial});
}

Routine SolitaireStageViewHelperClass::DelayedOpen(Ref<CardItem> card, float delay, int serial) {
    co_await Wait(delay);
    // A turn that happened meanwhile (an undo) wins over this late flip.
    if (CardItem* c = card.get(); c && c->turnSerial == serial && !c->isOppened()) c->openCardAnim(true);
}

void SolitaireStageViewHelperClass::ShakeCard(CardItem* card) {
    if (card) card->shaker()->Shake();
}

void SolitaireStageViewHelperClass::ShowMoveHint(CardItem* cardFrom, CardItem* cardTo, CardItem* parent) {
    cardFrom->SetAllowClick(false);
    cardFrom->RootItem()->gameObject()->SetAsLastSibling();
    StageHudLink::Get().VisibleButtonsAction(false);
    Ref<CardItem> from(cardFrom);
    Ref<CardItem> home(parent);
    if (std::none_of(hintCards.begin(), hintCards.end(), [cardFrom](auto& r) { return r.get() == cardFrom; }))
        hintCards.push_back(from);
    cardFrom->move()->Move(cardFrom->Id(), cardFrom->gameObject(), cardTo->gameObject(), GetOffset(cardTo),
                           [this, from, home]() {
                               CardItem* c = from.get();
                               std::erase_if(hintCards, [c](const Ref<CardItem>& r) { return r.get() == c; });
                               if (c && home.get()) setOffset(c, home.get(), GetOffset(home.get()), nullptr);
                               if (c) c->SetAllowClick(true);
                               StageHudLink::Get().VisibleButtonsAction(true);
                           });
}

void SolitaireStageViewHelperClass::blinkStack(CardItem* card, bool blink) {
    if (!card) throw std::logic_error("Can't blink card is null!");
    for (CardItem* c = card; c; c = c->Child()) {
        if (blink) {
            blinkCards.push_back(Ref<CardItem>(c));
            if (c->blinkEffect) c->blinkEffect->start();
        } else if (c->blinkEffect) {
            c->blinkEffect->stop();
        }
    }
}

void SolitaireStageViewHelperClass::UnblinkAll() {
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

std::vector<int> SolitaireStageViewHelperClass::getNearestCards(CardItem* card) {
    std::vector<std::pair<float, int>> found;
    CardItem* own = card->RootItem();
    const Vector2 at = card->transform()->position().xy();
    auto consider = [&](CardItem* root) {
        if (!root || root == own) return;
        CardItem* top = root->TopItem();
        const float d = Vector2::Distance(top->transform()->position().xy(), at);
        if (d < maxRadiusToAttach) found.push_back({d, top->Id()});
    };
    for (CardItem* f : mFoundationStacks) consider(f);
    for (CardItem* t : mTableuStacks) consider(t);
    std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<int> ids;
    for (auto& [d, id] : found) ids.push_back(id);
    return ids;
}

// --- input ---

void SolitaireStageViewHelperClass::pressByCard(CardItem* targetCard) {
    if (manager) manager->OnClickAnywhere();
    if (targetCard) targetCard->RootItem()->gameObject()->SetAsLastSibling();
}

void SolitaireStageViewHelperClass::clickByCard(CardItem* clicked) {
    if (!clicked || !clicked->isOppened()) return;
    GameSettings::Instance().isSolutionMode = false;
    isNewGame = false;
    if (manager) manager->OnClickCard(clicked->Id(), clicked->Parent() ? clicked->Parent()->Id() : NULL_CARD);
}

void SolitaireStageViewHelperClass::startDragCard(CardItem* clicked) {
    if (!clicked || !clicked->isOppened()) return;
    isNewGame = false;
    GameSettings::Instance().isSolutionMode = false;
    clicked->SetAllowClick(false);
    lastParent = clicked->Parent();
    clickedLast = clicked;
    clicked->move()->Cancel();
    clicked->move()->SetPointer(clicked->transform()->position().xy());
    clicked->move()->MoveDragCard(true);
    StageHudLink::Get().ShowTriggerLess({});
}

void SolitaireStageViewHelperClass::dragCard(Vector3 position) {
    if (!clickedLast) return;
    clickedLast->move()->SetPointer(position.xy());
    if (touchPoint) touchPoint->transform()->SetPosition(position);
}

void SolitaireStageViewHelperClass::endDragCard(CardItem* clicked) {
    if (!clickedLast || !clickedLast->isOppened()) return;
    CardItem* card = clickedLast;
    card->SetAllowClick(true);
    card->move()->MoveDragCard(false);
    StageHudLink::Get().HideTriggerLess();
    std::vector<int> targets = getNearestCards(card);
    const int parentId = lastParent ? lastParent->Id() : NULL_CARD;
    clickedLast = nullptr;
    lastParent = nullptr;
    if (manager) manager->OnDropCard(card->Id(), parentId, targets, clicked ? clicked : card);
}

void SolitaireStageViewHelperClass::pressByVoid() {
    if (manager) manager->OnClickAnywhere();
}

void SolitaireStageViewHelperClass::pressByDeck() {
    if (manager) manager->OnClickAnywhere();
}
