#pragma once

#include <string>
#include <vector>

// The snapshot of one card that the consistency checker compares between the engine and the view.
struct IDebugCardInfo {
    enum class Rank { Ace = 1, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Quen, King };
    enum class Suit { Diamonds = 0, Heart = 1, Clubs = 2, Spades = 3 };
    enum class Zone { Deck = 0, Foundation = 1, Tableu = 2 };

    int id = -1;
    bool isOpen = false;
    Rank rank = Rank::Ace;
    Suit suit = Suit::Diamonds;
    Zone zone = Zone::Deck;
    // Deck: 0 stock, 1 waste. Foundation: 0..3. Tableau: column 0..6.
    int zoneIndex = 0;
    // Position in the pile; in the deck, position within the stock or within the waste.
    int cardIndexInStack = 0;

    std::string ToString() const;

    bool operator==(const IDebugCardInfo&) const = default;
};

// Names as they appear in the text form; a value outside the enumeration is written as its number.
std::string ToString(IDebugCardInfo::Rank rank);
std::string ToString(IDebugCardInfo::Suit suit);
std::string ToString(IDebugCardInfo::Zone zone);

// The zone and zone index of a holder index 0..11 (deck, foundations 1..4, columns 5..11).
// Any other index throws std::logic_error ("Out of raange zone" / "Out of range zone index").
IDebugCardInfo::Zone ZoneOfHolder(int holderIndex);
int ZoneIndexOfHolder(int holderIndex, bool isOpened);

// Anything that can list every card it shows: the engine and the table view.
class IDebugGame {
public:
    virtual ~IDebugGame() = default;
    virtual std::vector<IDebugCardInfo> GetAllCards() const = 0;
};
