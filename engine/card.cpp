/*
 * Constructors, overwrite and log text of the card value; members a constructor is not given keep
 * their defaults, so a card starts face down and unpaid.
 */
#include "engine/card.h"

Card::Card(int id, int rank, int suit) : id(id), rank(rank), suit(suit) {}

Card::Card(int id, int rank, int suit, bool isOpened) : id(id), rank(rank), suit(suit), isOpened(isOpened) {}

Card::Card(int id, int rank, int suit, bool isOpened, bool isMovedToCommunity, bool isMovedToThron)
    : id(id),
      rank(rank),
      suit(suit),
      isOpened(isOpened),
      isMovedToCommunity(isMovedToCommunity),
      isMovedToThron(isMovedToThron) {}

void Card::SetCard(int newId, int newRank, int newSuit, bool newIsOpened) {
    id = newId;
    rank = newRank;
    suit = newSuit;
    isOpened = newIsOpened;
}

// The scoring markers are not printed, so two cards that compare unequal can give the same text.
std::string Card::ToString() const {
    return "[Card: Id=" + std::to_string(id) + ", Rank=" + std::to_string(rank) +
           ", Suit=" + std::to_string(suit) + ", IsOpened=" + BoolText(isOpened) +
           ", IsRed=" + BoolText(IsRed()) + ", IsAce=" + BoolText(IsAce()) +
           ", IsKing=" + BoolText(IsKing()) + "]";
}
