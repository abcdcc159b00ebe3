#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "engine/card_table_view.h"
#include "engine/data.h"

// The table as the view would show it, computed from a Data: the rules' stand-in for the view
// when the engine runs alone.
//
// Piles get roots with the engine's slot ids; the deck list is split the way the view splits it:
// the face-down cards lie on the stock root (-100) with the next card to draw on top, and the
// face-up cards lie on the waste root (WASTE_SLOT_ID) oldest first, so the playable waste card is on
// top.
//
// It is a snapshot: call Refresh() after the Data changes. Refresh() rebuilds every item, so
// pointers handed out before it are no longer valid. The Data must outlive the mirror.
class DataTableView final : public ICardTableView {
public:
    explicit DataTableView(const Data& data);

    DataTableView(const DataTableView&) = delete;
    DataTableView& operator=(const DataTableView&) = delete;

    void Refresh();

    const ICardItem* FindCardItem(int id) const override;
    std::array<const ICardItem*, 4> foundationStacks() const override;
    std::array<const ICardItem*, 7> tableuStacks() const override;
    const ICardItem* stockStack() const override;
    const ICardItem* containerStack() const override;

private:
    class Item final : public ICardItem {
    public:
        int Id() const override { return id; }
        int Suit() const override { return suit; }
        int Rank() const override { return rank; }
        bool isOppened() const override { return opened; }
        bool isRoot() const override { return root; }
        bool isDeck() const override { return deck; }
        bool isFoundation() const override { return foundation; }
        const ICardItem* parentCard() const override { return parent; }
        const ICardItem* childCard() const override { return child; }

        int id = -1;
        int suit = -1;
        int rank = -1;
        bool opened = false;
        bool root = false;
        bool deck = false;
        bool foundation = false;
        Item* parent = nullptr;
        Item* child = nullptr;
    };

    // Puts the cards, bottom first, onto the root at items[rootIndex].
    void Stack(std::size_t rootIndex, const std::vector<const Card*>& cards);

    static constexpr std::size_t kStockRoot = 0;
    static constexpr std::size_t kWasteRoot = 1;
    static constexpr std::size_t kFirstFoundationRoot = 2;
    static constexpr std::size_t kFirstTableauRoot = 6;
    static constexpr std::size_t kRootCount = 13;

    const Data* data;
    std::vector<Item> items;  // the 13 roots first, then the cards
    std::unordered_map<int, std::size_t> byId;
};
