/*
 * Decides which moves a deal allows, suggests moves, tests for the end of the game and cycles the
 * stock. Queries on the table call View() once and hand the result, or card items from it, to
 * inner steps, so the pointers stay valid throughout. FindAllPlaces collects targets,
 * FindUserPlace shuffles them, and FindSolverPlace filters them by their position in the Data. The
 * stock methods change the deck list in the Data directly: the front is drawn next, the back was
 * drawn last. A table view that has been set must be in step with the Data, since FindSolverPlace
 * reads both.
 */
#include "engine/logic.h"

#include <algorithm>

namespace {

// Both colours are asked for on each side, so an item that reports neither colour matches nothing.
bool ColoursDiffer(const ICardItem* a, const ICardItem* b) {
    return (a->isRedSuit() && b->isBlackSuit()) || (a->isBlackSuit() && b->isRedSuit());
}

bool IsTableauSlot(int id) {
    // Slot ids fall from the first column to the last, so front() is the upper bound.
    return id <= Data::COMMUNITY_PIVOTS.front() && id >= Data::COMMUNITY_PIVOTS.back();
}

ContractCommand MoveCommand(int idFrom, int idTo) {
    return ContractCommand(ContractCommand::State::Move, idFrom, idTo);
}

}  // namespace

Logic::Logic(Data& data) : data(&data) {}

const ICardTableView& Logic::View() {
    // The mirror is built on first use and refreshed on every later call, so items taken from an
    // earlier result must not be used after calling this again.
    if (tableView != nullptr) return *tableView;
    if (!mirror) {
        mirror = std::make_unique<DataTableView>(*data);
    } else {
        mirror->Refresh();
    }
    return *mirror;
}

int Logic::ThronForSuit(int suit) {
    // The foundations are bound to suits in this order: Hearts, Diamonds, Clubs, Spades.
    switch (suit) {
        // Suit numbers put Diamonds at 0 and Hearts at 1, the reverse of the foundations, so these
        // two cases cross over: a Diamond goes to THRON_PIVOTS[1].
        case 0:
            return Data::THRON_PIVOTS[1];
        case 1:
            return Data::THRON_PIVOTS[0];
        case 2:
            return Data::THRON_PIVOTS[2];
        case 3:
            return Data::THRON_PIVOTS[3];
        default:
            return NULL_CARD;
    }
}

// ---------------------------------------------------------------------------------------------
// Placement checks. None tests that the target is a pile top or face up: only tops are offered.

bool Logic::CanPutCardToCommunityBase(const ICardItem* from, const ICardItem* to) {
    if (from == nullptr || to == nullptr) return false;
    // The target must be the slot itself with nothing on it; the King may carry cards, as its own
    // children are not tested.
    return IsTableauSlot(to->Id()) && !to->hasChildCard() && from->King();
}

bool Logic::CanPutCardToThronBase(const ICardItem* from, const ICardItem* to) {
    if (from == nullptr || to == nullptr) return false;
    return !to->hasChildCard() && ThronForSuit(from->Suit()) == to->Id() && from->Ace();
}

// The target ranks one higher: a red 6 goes on a black 7, since 7 - 6 is 1.
bool Logic::CanPutCardToCommunityCards(const ICardItem* from, const ICardItem* to) {
    if (from == nullptr || to == nullptr) return false;
    // A drop is offered the foundation tops as well: the alternating-colour rule holds in the
    // columns only, or a Seven of Spades would land on the Hearts foundation's Eight.
    return IsTableauSlot(to->getRootCard()->Id()) && ColoursDiffer(from, to) &&
           to->Rank() - from->Rank() == 1;
}

bool Logic::CanPutCardToThronCards(const ICardItem* from, const ICardItem* to) {
    if (from == nullptr || to == nullptr) return false;
    // A card reaches a foundation alone, never with cards on it.
    return to->getRootCard()->isFoundation() && !from->hasChildCard() && from->Suit() == to->Suit() &&
           from->Rank() - to->Rank() == 1;
}

bool Logic::CanPutCardToCommunityBase(int idFrom, int idTo) {
    const ICardTableView& view = View();
    return CanPutCardToCommunityBase(view.FindCardItem(idFrom), view.FindCardItem(idTo));
}

bool Logic::CanPutCardToThronBase(int idFrom, int idTo) {
    const ICardTableView& view = View();
    return CanPutCardToThronBase(view.FindCardItem(idFrom), view.FindCardItem(idTo));
}

bool Logic::CanPutCardToCommunityCards(int idFrom, int idTo) {
    const ICardTableView& view = View();
    return CanPutCardToCommunityCards(view.FindCardItem(idFrom), view.FindCardItem(idTo));
}

bool Logic::CanPutCardToThronCards(int idFrom, int idTo) {
    const ICardTableView& view = View();
    return CanPutCardToThronCards(view.FindCardItem(idFrom), view.FindCardItem(idTo));
}

bool Logic::CanAttach(int idFrom, int idTo) {
    const ICardTableView& view = View();
    const ICardItem* from = view.FindCardItem(idFrom);
    const ICardItem* to = view.FindCardItem(idTo);
    return CanPutCardToCommunityBase(from, to) || CanPutCardToThronBase(from, to) ||
           CanPutCardToCommunityCards(from, to) || CanPutCardToThronCards(from, to);
}

// ---------------------------------------------------------------------------------------------
// Places of one card.

std::vector<int> Logic::FindPlacesInThronBase(const ICardItem* card) {
    if (card == nullptr) return {};
    // Names the suit's slot without looking at the table: neither the card's rank nor whether the
    // slot is free is tested, so FindAllPlaces and GetHints check for an Ace first.
    const int thron = ThronForSuit(card->Suit());
    if (thron == NULL_CARD) return {};
    return {thron};
}

std::vector<int> Logic::FindPlacesInThron(const ICardTableView& view, const ICardItem* card) {
    std::vector<int> places;
    if (card == nullptr) return places;
    for (const ICardItem* root : view.foundationStacks()) {
        const ICardItem* top = root->getChildestCard();
        // Only a lone card can go up; a 2 with anything on it finds no place even when its Ace is
        // the top.
        if (card->Rank() - top->Rank() == 1 && card->Suit() == top->Suit() && !card->hasChildCard()) {
            places.push_back(top->Id());
        }
    }
    return places;
}

std::vector<int> Logic::FindPlacesInCommunityBase(const ICardTableView& view, const ICardItem* card) {
    if (card == nullptr || !card->King()) return {};
    for (const ICardItem* root : view.tableuStacks()) {
        if (!root->hasChildCard()) return {root->Id()};
    }
    return {};
}

std::vector<int> Logic::FindPlacesInCommunity(const ICardTableView& view, const ICardItem* card) {
    std::vector<int> places;
    if (card == nullptr) return places;
    for (const ICardItem* root : view.tableuStacks()) {
        // Empty columns are left to FindPlacesInCommunityBase; past this line top is a real card.
        if (!root->hasChildCard()) continue;
        const ICardItem* top = root->getChildestCard();
        if (top->Rank() - card->Rank() == 1 && ColoursDiffer(top, card)) places.push_back(top->Id());
    }
    return places;
}

std::vector<int> Logic::FindAllPlaces(const ICardTableView& view, int id) {
    const ICardItem* card = view.FindCardItem(id);
    if (card == nullptr || card->isRoot() || card->isDeck()) return {};
    // An Ace not yet on a foundation gets its suit's slot and nothing else, so it is not offered a
    // 2 in a column; only a suit outside 0..3 falls through to the searches below.
    if (card->Ace()) {
        if (card->CardInFoundationStack()) return {};
        std::vector<int> own = FindPlacesInThronBase(card);
        if (!own.empty()) return own;
    }
    // Foundations first; the tableau only when no foundation takes the card.
    std::vector<int> thron = FindPlacesInThron(view, card);
    if (!thron.empty()) return thron;
    return card->King() ? FindPlacesInCommunityBase(view, card) : FindPlacesInCommunity(view, card);
}

std::vector<int> Logic::FindUserPlace(const ICardTableView& view, int id) {
    std::vector<int> places = FindAllPlaces(view, id);
    // The list holds targets of one kind only, so shuffling changes the choice among equals, not
    // the preference for foundations.
    utils.ShuffleList(places);
    return places;
}

std::vector<int> Logic::FindSolverPlace(const ICardTableView& view, int id) {
    const std::vector<int> places = FindUserPlace(view, id);
    const IdResult card = data->IdAnalizator(id);
    std::vector<IdResult> located;
    for (int place : places) located.push_back(data->IdAnalizator(place));

    std::vector<int> result;
    for (const IdResult& place : located) {
        if (place.isCard && place.isInThron) result.push_back(place.id);
    }
    // A King leaves this block with the foundation tops found so far and at most one empty column;
    // it never reaches the loop over tableau cards below.
    if (card.isCard && card.card->IsKing()) {
        // The next card to draw is a King: moving it to an empty column is no reason to draw.
        if (card.isInDeck && card.elementIndex == 0) return result;
        for (const IdResult& place : located) {
            if (place.isInCommunityBase) {
                result.push_back(place.id);
                break;
            }
        }
        return result;
    }
    if (card.isCard && card.card->IsAce()) {
        for (const IdResult& place : located) {
            if (place.isInThronBase) {
                result.push_back(place.id);
                break;
            }
        }
    }
    for (const IdResult& place : located) {
        if (place.isCard && place.isInCommunity) result.push_back(place.id);
    }
    return result;
}

std::vector<int> Logic::FindPlacesInThronBase(int id) {
    return FindPlacesInThronBase(View().FindCardItem(id));
}

std::vector<int> Logic::FindPlacesInThron(int id) {
    const ICardTableView& view = View();
    return FindPlacesInThron(view, view.FindCardItem(id));
}

std::vector<int> Logic::FindPlacesInCommunityBase(int id) {
    const ICardTableView& view = View();
    return FindPlacesInCommunityBase(view, view.FindCardItem(id));
}

std::vector<int> Logic::FindPlacesInCommunity(int id) {
    const ICardTableView& view = View();
    return FindPlacesInCommunity(view, view.FindCardItem(id));
}

std::vector<int> Logic::FindAllPlaces(int id) {
    return FindAllPlaces(View(), id);
}

std::vector<int> Logic::FindUserPlace(int id) {
    return FindUserPlace(View(), id);
}

std::vector<int> Logic::FindSolverPlace(int id) {
    return FindSolverPlace(View(), id);
}

bool Logic::HasBetterPlace(int id) {
    return !FindUserPlace(View(), id).empty();
}

int Logic::GetBetterPlace(int id) {
    const std::vector<int> places = FindUserPlace(View(), id);
    return places.empty() ? NULL_CARD : utils.RandomElement(places);
}

int Logic::ShouldOpenDownCard(int id) {
    const ICardItem* card = View().FindCardItem(id);
    if (card == nullptr) return NULL_CARD;
    const ICardItem* below = card->parentCard();
    // Its face is not looked at: the card below is returned even when it is already open.
    return below != nullptr && !below->isRoot() ? below->Id() : NULL_CARD;
}

// ---------------------------------------------------------------------------------------------
// Hints.

bool Logic::GetFirstAndLastOpenCommunityCardHints(const ICardTableView& view, ContractCommand& hint) {
    const std::array<const ICardItem*, 7> columns = view.tableuStacks();
    for (std::size_t from = 0; from < columns.size(); ++from) {
        for (const ICardItem* card = columns[from]->childCard(); card != nullptr; card = card->childCard()) {
            // Closed cards are passed over, but any open card may start a move, not just the top
            // one, because the cards on it go along: a red 7 carrying a black 6 can be hinted onto
            // a black 8.
            if (!card->isOppened()) continue;
            for (std::size_t to = 0; to < columns.size(); ++to) {
                if (to == from) continue;
                const ICardItem* top = columns[to]->getChildestCard();
                if (top->Rank() - card->Rank() == 1 && ColoursDiffer(top, card)) {
                    hint = MoveCommand(card->Id(), top->Id());
                    return true;
                }
            }
        }
    }
    return false;
}

std::vector<ContractCommand> Logic::GetHints() {
    const ICardTableView& view = View();
    const ICardItem* waste = view.containerStack();
    const ICardItem* w = waste->getChildestCard();
    const bool hasWaste = waste->hasChildCard();

    // The order of the tests is the order of preference: waste to foundation, then column by
    // column an Ace to its slot or the waste card onto the top, and last a move between columns. A
    // waste move onto the first column therefore wins over an Ace on the second.
    if (hasWaste) {
        const std::vector<int> thron = FindPlacesInThron(view, w);
        if (!thron.empty()) return {MoveCommand(w->Id(), thron.front())};
    }
    for (const ICardItem* root : view.tableuStacks()) {
        const ICardItem* top = root->getChildestCard();
        if (top->Ace()) {
            const std::vector<int> own = FindPlacesInThronBase(top);
            if (!own.empty()) return {MoveCommand(top->Id(), own.front())};
        } else if (hasWaste && top->Rank() - w->Rank() == 1 && ColoursDiffer(w, top)) {
            return {MoveCommand(w->Id(), top->Id())};
        }
    }
    ContractCommand hint;
    if (GetFirstAndLastOpenCommunityCardHints(view, hint)) return {hint};
    return {};
}

std::vector<int> Logic::DeckHintIndexes(int n, bool isOneCardSet) {
    std::vector<int> indexes;
    if (n <= 0) return indexes;
    if (isOneCardSet) {
        for (int i = 0; i < n; ++i) indexes.push_back(i);
        return indexes;
    }
    // Each draw of three shows a card at 2, 5, 8, ...; the last draw may show fewer.
    int i = -1;
    do {
        // For n = 7 this gives 2, 5 and then 6; for n = 2 the first step is already cut to 1.
        // Reaching n - 1 is what ends the loop.
        i = i + 3 < n ? i + 3 : n - 1;
        indexes.push_back(i);
    } while (i < n - 1);
    return indexes;
}

bool Logic::HasHintInDeck(bool isOneCardSet) {
    // One table serves the whole search; calling the public FindSolverPlace for each id would
    // refresh the mirror every time.
    const ICardTableView& view = View();
    const std::vector<Card>& deck = data->Holder()[Data::DECK_INDEX].Element();
    // Ids first: FindSolverPlace only reads, but the list is not ours to hold on to.
    std::vector<int> ids;
    for (int index : DeckHintIndexes(static_cast<int>(deck.size()), isOneCardSet)) {
        ids.push_back(deck[static_cast<std::size_t>(index)].Id());
    }
    return std::any_of(ids.begin(), ids.end(), [&](int id) { return !FindSolverPlace(view, id).empty(); });
}

int Logic::GetLastClosedCardInDeck() const {
    const std::vector<Card>& deck = data->Holder()[Data::DECK_INDEX].Element();
    // Draws take the front, so the closed card nearest the back is the last to come up.
    for (auto card = deck.rbegin(); card != deck.rend(); ++card) {
        if (!card->IsOpened()) return card->Id();
    }
    return Data::DECK_PIVOT;
}

// ---------------------------------------------------------------------------------------------
// End of game and stock.

bool Logic::IsComplete() {
    int kings = 0;
    for (const ICardItem* root : View().foundationStacks()) {
        if (root->getChildestCard()->King()) ++kings;
    }
    // Four foundations must show a King; three finished ones are not enough.
    return kings > 3;
}

bool Logic::IsCommunityHasAllOpenCard() {
    const ICardTableView& view = View();
    if (view.containerStack()->hasChildCard() || view.stockStack()->hasChildCard()) return false;
    int cards = 0;
    for (const ICardItem* root : view.tableuStacks()) {
        for (const ICardItem* card = root->childCard(); card != nullptr; card = card->childCard()) {
            if (!card->isOppened()) return false;
            ++cards;
        }
    }
    // With no cards left in the columns the answer is false, so a finished board does not count
    // here.
    return cards > 0;
}

bool Logic::IsDeckEmpty() {
    // Cards in the waste do not count: once the stock is used up this is true, however many cards
    // the waste holds.
    return !View().stockStack()->hasChildCard();
}

int Logic::DeckRestCardsCount() {
    int count = 0;
    for (const ICardItem* card = View().stockStack()->childCard(); card != nullptr;
         card = card->childCard()) {
        ++count;
    }
    return count;
}

// ---------------------------------------------------------------------------------------------
// Stock cycle on the deck list: face-down stock first, face-up waste after it.

int Logic::GetNextDeckCard() {
    std::vector<Card>& deck = data->Holder()[Data::DECK_INDEX].Element();
    const std::size_t n = deck.size();
    if (n == 0) return NULL_CARD;
    // The front card goes to the back face up: stock 1 2 and waste 3, stored as 1 2 3, become 2 3
    // 1. Drawing a full stock to its end brings back the starting order, so ReverseDeck(false)
    // alone turns the waste into a new stock.
    const int id = deck.front().Id();
    // A lone card is already at the back, so it needs no move; either way index n - 1 is the drawn
    // card.
    if (n >= 2) data->MoveToEndList(id);
    deck[n - 1].SetIsOpened(true);
    return id;
}

void Logic::UndoShiftDeck() {
    std::vector<Card>& deck = data->Holder()[Data::DECK_INDEX].Element();
    if (deck.empty()) return;
    // Close the card before moving it: afterwards back() is a different card whenever the deck
    // holds more than one.
    deck.back().SetIsOpened(false);
    data->MoveToHomeList(deck.back().Id());
}

void Logic::ReverseDeck(bool isOpenCard) {
    for (Card& card : data->Holder()[Data::DECK_INDEX].Element()) card.SetIsOpened(isOpenCard);
}
