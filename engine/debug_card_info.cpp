/*
 * Turns card snapshots into log text and maps the engine's flat holder index onto a zone and an
 * index within it. The two holder functions split the same index ranges, so a change of layout has
 * to reach both. Values outside the enumerations are still printed, as numbers, while a holder
 * index outside the ranges throws.
 */
#include "engine/debug_card_info.h"

#include <stdexcept>

#include "engine/card.h"
#include "engine/data.h"

std::string ToString(IDebugCardInfo::Rank rank) {
    static const char* const kNames[] = {"Ace",   "Two",  "Three", "Four", "Five", "Six", "Seven",
                                         "Eight", "Nine", "Ten",   "Jack", "Quen", "King"};
    const int value = static_cast<int>(rank);
    // Ranks start at 1 and the table at 0, so 3 reads kNames[2], "Three"; 0 or 14 comes back as
    // digits instead of reading past the table.
    if (value >= 1 && value <= 13) return kNames[value - 1];
    return std::to_string(value);
}

std::string ToString(IDebugCardInfo::Suit suit) {
    static const char* const kNames[] = {"Diamonds", "Heart", "Clubs", "Spades"};
    const int value = static_cast<int>(suit);
    if (value >= 0 && value <= 3) return kNames[value];
    return std::to_string(value);
}

std::string ToString(IDebugCardInfo::Zone zone) {
    static const char* const kNames[] = {"Deck", "Foundation", "Tableu"};
    const int value = static_cast<int>(zone);
    if (value >= 0 && value <= 2) return kNames[value];
    return std::to_string(value);
}

std::string IDebugCardInfo::ToString() const {
    // The leading :: is needed: inside the member, plain ToString finds only the member itself,
    // which takes no arguments.
    return "Card Id: " + std::to_string(id) + " Open: " + BoolText(isOpen) + " Rank: " + ::ToString(rank) +
           " Suit: " + ::ToString(suit) + " Zone: " + ::ToString(zone) +
           " ZoneIndex: " + std::to_string(zoneIndex) + " InStackIndex: " + std::to_string(cardIndexInStack);
}

IDebugCardInfo::Zone ZoneOfHolder(int holderIndex) {
    if (holderIndex == Data::DECK_INDEX) return IDebugCardInfo::Zone::Deck;
    if (holderIndex >= Data::THRON_MIN_INDEX && holderIndex <= Data::THRON_MAX_INDEX) {
        return IDebugCardInfo::Zone::Foundation;
    }
    if (holderIndex >= Data::COMMUNITY_MIN_INDEX && holderIndex <= Data::COMMUNITY_MAX_INDEX) {
        return IDebugCardInfo::Zone::Tableu;
    }
    throw std::logic_error("Out of raange zone");
}

int ZoneIndexOfHolder(int holderIndex, bool isOpened) {
    if (holderIndex == Data::DECK_INDEX) return isOpened ? 1 : 0;
    if (holderIndex >= Data::THRON_MIN_INDEX && holderIndex <= Data::THRON_MAX_INDEX) {
        return holderIndex - Data::THRON_MIN_INDEX;
    }
    if (holderIndex >= Data::COMMUNITY_MIN_INDEX && holderIndex <= Data::COMMUNITY_MAX_INDEX) {
        // Columns start at holder 5, so holder 7 gives 2.
        return holderIndex - Data::COMMUNITY_MIN_INDEX;
    }
    throw std::logic_error("Out of range zone index");
}
