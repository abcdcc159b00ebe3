#pragma once

#include <array>

// The read-only picture of the table that the placement rules, hints and end-of-game tests read.
//
// The table view mirrors every pile as a chain of card objects carrying the engine's ids: a pile
// root (slot id, suit and rank -1) with its cards lying on it from the bottom up. The view
// implements these two interfaces with its real card objects; DataTableView implements them from
// a Data, so the rules also run with no view (the deal tool, the tests).

// The waste pile exists only in the view; the engine keeps stock and waste in one deck list.
inline constexpr int WASTE_SLOT_ID = -300;

// One card object, or one pile root.
class ICardItem {
public:
    virtual ~ICardItem() = default;

    virtual int Id() const = 0;
    virtual int Suit() const = 0;  // 0..3; -1 for a pile root
    virtual int Rank() const = 0;  // 1..13; -1 for a pile root
    virtual bool isOppened() const = 0;
    virtual bool isRoot() const = 0;
    virtual bool isDeck() const = 0;        // the stock root or the waste root
    virtual bool isFoundation() const = 0;  // a foundation root
    // What this lies on; null for a root.
    virtual const ICardItem* parentCard() const = 0;
    // What lies directly on this; null when nothing does.
    virtual const ICardItem* childCard() const = 0;

    // Derived queries; a view may override them when it keeps them itself.
    virtual bool hasChildCard() const { return childCard() != nullptr; }
    // The root at the bottom of this pile (a root is its own root).
    virtual const ICardItem* getRootCard() const;
    // Its pile's root is a foundation slot (-104..-101).
    virtual bool CardInFoundationStack() const;
    virtual bool King() const { return Rank() == 13; }
    virtual bool Ace() const { return Rank() == 1; }
    virtual bool isRedSuit() const { return Suit() == 0 || Suit() == 1; }
    virtual bool isBlackSuit() const { return Suit() == 2 || Suit() == 3; }

    // The top item of the pile this lies in, walking up from this one (itself when nothing lies on it).
    const ICardItem* getChildestCard() const;
};

// The whole table as the rules see it.
class ICardTableView {
public:
    virtual ~ICardTableView() = default;

    // The card or pile root with this id; null when the table has none.
    virtual const ICardItem* FindCardItem(int id) const = 0;
    virtual std::array<const ICardItem*, 4> foundationStacks() const = 0;  // -101, -102, -103, -104
    virtual std::array<const ICardItem*, 7> tableuStacks() const = 0;      // -105 .. -111
    virtual const ICardItem* stockStack() const = 0;                       // face-down stock root
    virtual const ICardItem* containerStack() const = 0;                   // face-up waste root
};
