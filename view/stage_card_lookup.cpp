/*
 * Answers questions about the table without changing it, reading the owner's id map, slots and
 * running routines. Single cards come from the id map, which also holds the slots themselves,
 * while piles are reached from their slots. The full listing walks each pile in turn, and the rest
 * check combines the deal, delayed turns and each card's own motion.
 */
#include "view/stage_card_lookup.h"

#include <stdexcept>
#include <string>

#include "view/card_item.h"
#include "view/card_move.h"
#include "view/card_shaker_anim.h"
#include "view/stage_view_helper.h"

CardItem* StageCardLookup::FindCard(int id) const {
    auto it = owner.cardsOnStage.find(id);
    return it == owner.cardsOnStage.end() ? nullptr : it->second;
}

// For callers that can't go on without the card: an unknown id throws here, where FindCard returns
// null.
CardItem* StageCardLookup::getCardById(int id) const {
    CardItem* c = FindCard(id);
    if (!c) throw std::logic_error("Can't find card with id " + std::to_string(id));
    return c;
}

const ICardItem* StageCardLookup::FindCardItem(int id) const {
    return FindCard(id);
}

std::array<const ICardItem*, 4> StageCardLookup::foundationStacks() const {
    const auto& f = owner.mFoundationStacks;
    return {f[0], f[1], f[2], f[3]};
}

std::array<const ICardItem*, 7> StageCardLookup::tableuStacks() const {
    std::array<const ICardItem*, 7> out{};
    for (size_t i = 0; i < 7; ++i) out[i] = owner.mTableuStacks[i];
    return out;
}

const ICardItem* StageCardLookup::stockStack() const {
    return owner.mStockStack;
}

const ICardItem* StageCardLookup::containerStack() const {
    return owner.mContainerStack;
}

std::vector<IDebugCardInfo> StageCardLookup::GetAllCards() const {
    std::vector<IDebugCardInfo> out;
    auto add = [&](CardItem* c, IDebugCardInfo::Zone zone, int zoneIndex, int index) {
        IDebugCardInfo info;
        info.id = c->Id();
        info.isOpen = c->isOppened();
        // Rank and suit are cast straight across, so the numbering on both sides has to agree.
        info.rank = IDebugCardInfo::Rank(c->Rank());
        info.suit = IDebugCardInfo::Suit(c->Suit());
        info.zone = zone;
        info.zoneIndex = zoneIndex;
        info.cardIndexInStack = index;
        out.push_back(info);
    };
    if (owner.mStockStack) {
        // The stock is numbered from its top, the next card to draw, as the engine keeps it.
        std::vector<CardItem*> stock = owner.mStockStack->getChildCardsList();
        // The list runs from the bottom up and is read backwards: with three cards, index 0 takes
        // element 2, the top one.
        for (size_t i = 0; i < stock.size(); ++i)
            add(stock[stock.size() - 1 - i], IDebugCardInfo::Zone::Deck, 0, int(i));
    }
    if (owner.mContainerStack) {
        std::vector<CardItem*> waste = owner.mContainerStack->getChildCardsList();
        // The waste shares the Deck zone with the stock; zone index 1 tells it apart, and its
        // cards count from the bottom.
        for (size_t i = 0; i < waste.size(); ++i) add(waste[i], IDebugCardInfo::Zone::Deck, 1, int(i));
    }
    for (size_t f = 0; f < 4; ++f) {
        if (!owner.mFoundationStacks[f]) continue;
        std::vector<CardItem*> pile = owner.mFoundationStacks[f]->getChildCardsList();
        for (size_t i = 0; i < pile.size(); ++i)
            add(pile[i], IDebugCardInfo::Zone::Foundation, int(f), int(i));
    }
    for (size_t t = 0; t < 7; ++t) {
        if (!owner.mTableuStacks[t]) continue;
        std::vector<CardItem*> pile = owner.mTableuStacks[t]->getChildCardsList();
        for (size_t i = 0; i < pile.size(); ++i) add(pile[i], IDebugCardInfo::Zone::Tableu, int(t), int(i));
    }
    return out;
}

bool StageCardLookup::IsSettled() const {
    // Between two dealt cards nothing need be moving, so the flag has to answer for the whole
    // deal.
    if (owner.dealing) return false;
    // A turn still waiting out its delay doesn't show on the card yet, only in its routine.
    for (auto& h : owner.pendingTurns)
        if (h.IsRunning()) return false;
    for (auto& [id, c] : owner.cardsOnStage) {
        // Slots are in the map too, but they are no cards in motion.
        if (c->isRoot()) continue;
        if (c->IsTurning() || c->move()->moveType != CardMoveType::None || c->shaker()->IsShaking())
            return false;
    }
    return true;
}
