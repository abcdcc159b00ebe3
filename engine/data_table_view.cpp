/*
 * Builds a linked picture of the table from the piles of a Data. Refresh creates the roots, splits
 * the deck list by face into stock and waste, and has Stack chain each pile's cards onto its root.
 * All items sit in one vector, and the id map and the stack getters find them there by index.
 * Nothing follows the Data by itself, so the getters answer from the last Refresh.
 */
#include "engine/data_table_view.h"

DataTableView::DataTableView(const Data& data) : data(&data) {
    Refresh();
}

void DataTableView::Refresh() {
    const Data::HolderArray& holder = data->Holder();
    std::size_t cardCount = 0;
    for (const Conteiner& pile : holder) cardCount += pile.Element().size();

    items.clear();
    byId.clear();
    // Reserved up front: items link to each other by address.
    items.reserve(kRootCount + cardCount);
    auto addRoot = [this](int id) {
        Item root;
        root.id = id;
        root.root = true;
        items.push_back(root);
    };
    // The order of these calls must match the root index constants: stock 0, waste 1, foundations
    // 2 to 5, columns 6 to 12.
    addRoot(Data::DECK_PIVOT);
    addRoot(WASTE_SLOT_ID);
    for (int id : Data::THRON_PIVOTS) addRoot(id);
    for (int id : Data::COMMUNITY_PIVOTS) addRoot(id);
    items[kStockRoot].deck = true;
    items[kWasteRoot].deck = true;
    for (std::size_t i = 0; i < Data::THRON_SLOTS_COUNT; ++i)
        items[kFirstFoundationRoot + i].foundation = true;

    std::vector<const Card*> stock;
    std::vector<const Card*> waste;
    for (const Card& card : holder[Data::DECK_INDEX].Element()) {
        (card.IsOpened() ? waste : stock).push_back(&card);
    }
    // The next card to draw (index 0) is the top of the stock pile.
    Stack(kStockRoot, std::vector<const Card*>(stock.rbegin(), stock.rend()));
    Stack(kWasteRoot, waste);
    for (int i = 0; i < Data::THRON_SLOTS_COUNT; ++i) {
        std::vector<const Card*> pile;
        for (const Card& card : holder[Data::THRON_MIN_INDEX + i].Element()) pile.push_back(&card);
        Stack(kFirstFoundationRoot + i, pile);
    }
    for (int i = 0; i < Data::COMMUNITY_SLOTS_COUNT; ++i) {
        std::vector<const Card*> pile;
        for (const Card& card : holder[Data::COMMUNITY_MIN_INDEX + i].Element()) pile.push_back(&card);
        Stack(kFirstTableauRoot + i, pile);
    }
    // Roots come first in the vector and emplace keeps the first entry, so on an equal id the root
    // would win over a card.
    for (std::size_t i = 0; i < items.size(); ++i) byId.emplace(items[i].id, i);
}

// Links both ways, bottom to top: cards 7 and 12 give root, 7, 12, and the child of 12 stays null.
// The vector must not grow past its reserved size here, or `below` and the links already made
// would dangle.
void DataTableView::Stack(std::size_t rootIndex, const std::vector<const Card*>& cards) {
    Item* below = &items[rootIndex];
    for (const Card* card : cards) {
        Item item;
        item.id = card->Id();
        item.suit = card->Suit();
        item.rank = card->Rank();
        item.opened = card->IsOpened();
        item.parent = below;
        items.push_back(item);
        Item* placed = &items.back();
        below->child = placed;
        below = placed;
    }
}

const ICardItem* DataTableView::FindCardItem(int id) const {
    const auto found = byId.find(id);
    // A slot id yields its root item; an unknown id yields null.
    return found == byId.end() ? nullptr : &items[found->second];
}

std::array<const ICardItem*, 4> DataTableView::foundationStacks() const {
    std::array<const ICardItem*, 4> roots{};
    // An empty pile still returns its root, with a null childCard.
    for (std::size_t i = 0; i < roots.size(); ++i) roots[i] = &items[kFirstFoundationRoot + i];
    return roots;
}

std::array<const ICardItem*, 7> DataTableView::tableuStacks() const {
    std::array<const ICardItem*, 7> roots{};
    for (std::size_t i = 0; i < roots.size(); ++i) roots[i] = &items[kFirstTableauRoot + i];
    return roots;
}

const ICardItem* DataTableView::stockStack() const {
    return &items[kStockRoot];
}

const ICardItem* DataTableView::containerStack() const {
    return &items[kWasteRoot];
}
