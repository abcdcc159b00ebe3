/*
 * Deals a card list into twelve piles and then moves cards between them by id. IdAnalizator turns
 * an id into a pile and a position, and the moving methods check its result before they edit the
 * pile's list. Those positions describe the layout at the time of the lookup, so each method
 * finishes its lookups before it erases. A second set of piles, filled once by the constructor, is
 * what Restart and the starting-card getters read.
 */
#include "engine/data.h"

#include <stdexcept>
#include <string>

namespace {

constexpr int kTableauCards = 28;  // 1 + 2 + ... + 7

}  // namespace

Data::Data(std::vector<Card> deck) {
    // Checked first because the dealing loop and the erase below both take 28 cards without
    // looking at the size again.
    if (deck.size() < static_cast<std::size_t>(kTableauCards)) {
        throw std::invalid_argument("A deal needs at least 28 cards to fill the tableau, got " +
                                    std::to_string(deck.size()));
    }
    std::array<std::vector<Card>, COMMUNITY_SLOTS_COUNT> columns;
    std::size_t next = 0;
    for (int k = 0; k < COMMUNITY_SLOTS_COUNT; ++k) {
        // Column 0 gets card 0, column 1 gets cards 1 and 2, and so on to column 6 with cards 21
        // to 27.
        for (int taken = 0; taken <= k; ++taken) columns[k].push_back(deck[next++]);
    }
    // The 29th card becomes index 0, the next to draw; a list of 52 leaves 24 here.
    deck.erase(deck.begin(), deck.begin() + kTableauCards);

    holder[DECK_INDEX] = Conteiner(DECK_PIVOT, std::move(deck));
    for (int i = 0; i < THRON_SLOTS_COUNT; ++i) {
        holder[THRON_MIN_INDEX + i] = Conteiner(THRON_PIVOTS[i], {});
    }
    for (int k = 0; k < COMMUNITY_SLOTS_COUNT; ++k) {
        columns[k].back().SetIsOpened(true);
        holder[COMMUNITY_MIN_INDEX + k] = Conteiner(COMMUNITY_PIVOTS[k], std::move(columns[k]));
    }
    // Taken last, so the stored layout already has the column tops face up.
    fixHolder = holder;
}

ConstantContainer Data::GetStackHolderId() const {
    return ConstantContainer(NULL_CARD, DECK_PIVOT, THRON_PIVOTS, COMMUNITY_PIVOTS);
}

std::vector<Card> Data::GetStartingCards() const {
    std::vector<Card> cards;
    for (int index = COMMUNITY_MIN_INDEX; index <= COMMUNITY_MAX_INDEX; ++index) {
        Utils::AddTo(fixHolder[index].Element(), cards);
    }
    Utils::AddTo(fixHolder[DECK_INDEX].Element(), cards);
    return cards;
}

std::vector<int> Data::GetStartingCardsId() const {
    std::vector<int> ids;
    for (const Card& card : GetStartingCards()) ids.push_back(card.Id());
    return ids;
}

void Data::Restart() {
    holder = fixHolder;
}

// Slot ids are tried before cards, and the first match wins. An unknown id returns the default
// result. The card pointer refers into the live list, so it must not be used once that list
// changes.
IdResult Data::IdAnalizator(int id) const {
    IdResult result;
    // The deck's own slot id is deliberately not a base: nothing is ever put onto the deck.
    for (int index = THRON_MIN_INDEX; index <= COMMUNITY_MAX_INDEX; ++index) {
        if (holder[index].Id() != id) continue;
        result.id = id;
        result.isFind = true;
        result.isBase = true;
        result.isInThronBase = index <= THRON_MAX_INDEX;
        result.isInCommunityBase = index >= COMMUNITY_MIN_INDEX;
        result.conteinerIndex = index;
        return result;
    }
    for (int index = 0; index < CONTAINER_COUNT; ++index) {
        const std::vector<Card>& list = holder[index].Element();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].Id() != id) continue;
            result.id = id;
            result.isFind = true;
            result.isCard = true;
            result.card = &list[i];
            result.conteinerIndex = index;
            result.elementIndex = static_cast<int>(i);
            result.isInDeck = index == DECK_INDEX;
            result.isInThron = index >= THRON_MIN_INDEX && index <= THRON_MAX_INDEX;
            result.isInCommunity = index >= COMMUNITY_MIN_INDEX;
            result.isFirst = i == 0;
            result.isLast = i + 1 == list.size();
            // The bottom card's parent is its slot: -105 for the bottom card of the first column.
            result.parentId = i == 0 ? holder[index].Id() : list[i - 1].Id();
            return result;
        }
    }
    return result;
}

Card* Data::FindCard(int id) {
    return const_cast<Card*>(static_cast<const Data&>(*this).FindCard(id));
}

const Card* Data::FindCard(int id) const {
    return IdAnalizator(id).card;
}

int Data::GetCountElementsInHolder(int index) const {
    // A negative index becomes a huge unsigned value in the cast, so at() throws for it as well.
    return static_cast<int>(holder.at(static_cast<std::size_t>(index)).Element().size());
}

void Data::TurnCard(int id) {
    if (Card* card = FindCard(id)) card->SetIsOpened(!card->IsOpened());
}

bool Data::Move(int idFrom, int idTo) {
    const IdResult from = IdAnalizator(idFrom);
    const IdResult to = IdAnalizator(idTo);
    if (!from.isFind || !to.isFind || idFrom == idTo || !from.isCard) return false;
    // Within one pile there is nothing to move, and the copy below would run over its own list.
    if (from.conteinerIndex == to.conteinerIndex) return false;

    std::vector<Card>& source = holder[from.conteinerIndex].Element();
    const auto first = source.begin() + from.elementIndex;
    // Copied before the erase destroys the range. With a source of 5, 9, 3 and idFrom 9, the cards
    // 9 and 3 go over in that order and 5 stays.
    std::vector<Card> moving(first, source.end());
    source.erase(first, source.end());
    Utils::AddTo(moving, holder[to.conteinerIndex].Element());
    return true;
}

bool Data::ReturnToDeck(int idFrom) {
    const IdResult from = IdAnalizator(idFrom);
    if (!from.isCard || from.conteinerIndex == DECK_INDEX) return false;
    std::vector<Card>& source = holder[from.conteinerIndex].Element();
    const auto first = source.begin() + from.elementIndex;
    std::vector<Card> moving(first, source.end());
    source.erase(first, source.end());
    std::vector<Card>& deck = holder[DECK_INDEX].Element();
    // The block goes in front in its own order: x, y returned to a deck of a, b gives x, y, a, b.
    // Faces are left as they are.
    deck.insert(deck.begin(), moving.begin(), moving.end());
    return true;
}

bool Data::MoveToEndList(int id) {
    const IdResult found = IdAnalizator(id);
    if (!found.isCard) return false;
    std::vector<Card>& list = holder[found.conteinerIndex].Element();
    // A copy, since the erase shifts the later cards down and a reference would then show another
    // card.
    const Card card = list[found.elementIndex];
    list.erase(list.begin() + found.elementIndex);
    list.push_back(card);
    return true;
}

// Undoes MoveToEndList for a card that came from index 0: a, b, c becomes b, c, a and then a, b, c
// again.
bool Data::MoveToHomeList(int id) {
    const IdResult found = IdAnalizator(id);
    if (!found.isCard) return false;
    std::vector<Card>& list = holder[found.conteinerIndex].Element();
    const Card card = list[found.elementIndex];
    list.erase(list.begin() + found.elementIndex);
    list.insert(list.begin(), card);
    return true;
}

bool Data::MoveAboveInList(int id, int belowId) {
    const IdResult found = IdAnalizator(id);
    if (!found.isCard || id == belowId) return false;
    std::vector<Card>& list = holder[found.conteinerIndex].Element();
    // Compared with the pile's own id because IdAnalizator does not find the deck's slot id, yet
    // that id must work here as the bottom of the deck.
    const bool toBottom = holder[found.conteinerIndex].Id() == belowId;
    const IdResult below = IdAnalizator(belowId);
    if (!toBottom && (!below.isCard || below.conteinerIndex != found.conteinerIndex)) return false;
    const Card card = list[found.elementIndex];
    list.erase(list.begin() + found.elementIndex);
    std::size_t at = 0;
    if (!toBottom) {
        // Searched again after the erase, which moves belowId down by one if the card lay under
        // it. Putting a above c in a, b, c leaves b, c, finds c at 1 and inserts at 2.
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].Id() == belowId) at = i + 1;
    }
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), card);
    return true;
}
