#pragma once
// The table view's card lookup: the card objects by id, the piles as the rules read them, every
// card as the development checker sees it, and whether the table has come to rest.
#include <array>
#include <vector>

#include "engine/card_table_view.h"
#include "engine/debug_card_info.h"

class CardItem;
class SolitaireStageViewHelperClass;

class StageCardLookup {
public:
    explicit StageCardLookup(SolitaireStageViewHelperClass& owner) : owner(owner) {}

    CardItem* FindCard(int id) const;
    CardItem* getCardById(int id) const;
    const ICardItem* FindCardItem(int id) const;
    std::array<const ICardItem*, 4> foundationStacks() const;
    std::array<const ICardItem*, 7> tableuStacks() const;
    const ICardItem* stockStack() const;
    const ICardItem* containerStack() const;
    std::vector<IDebugCardInfo> GetAllCards() const;
    bool IsSettled() const;

private:
    SolitaireStageViewHelperClass& owner;
};
