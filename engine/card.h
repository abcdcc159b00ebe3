#pragma once

#include <string>

// Wherever an operation answers with a card id, this means "no card".
inline constexpr int NULL_CARD = -1;

// Text forms write booleans the way the game's logs always have.
inline const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// One playing card. Ids follow 13 * suit + rank, so they run 1..52 (Diamonds, Hearts, Clubs, Spades).
class Card {
public:
    static constexpr int ACE = 1;
    static constexpr int KING = 13;
    static constexpr int RED_SUIT_RANGE = 1;  // highest suit code that is red (0 Diamonds, 1 Hearts)

    Card() = default;
    Card(int id, int rank, int suit);
    Card(int id, int rank, int suit, bool isOpened);
    Card(int id, int rank, int suit, bool isOpened, bool isMovedToCommunity, bool isMovedToThron);

    int Id() const { return id; }
    int Rank() const { return rank; }
    int Suit() const { return suit; }
    bool IsOpened() const { return isOpened; }
    void SetIsOpened(bool value) { isOpened = value; }

    bool IsRed() const { return suit <= RED_SUIT_RANGE; }
    bool IsAce() const { return rank == ACE; }
    bool IsKing() const { return rank == KING; }

    // Scoring markers: a card pays for reaching a foundation only once.
    bool IsPayedForCommunity() const { return isMovedToCommunity; }
    void SetIsPayedForCommunity(bool value) { isMovedToCommunity = value; }
    bool IsPayedForThron() const { return isMovedToThron; }
    void SetIsPayedForThron(bool value) { isMovedToThron = value; }

    Card Copy() const { return *this; }

    // Overwrites identity and face; the scoring markers stay as they are.
    void SetCard(int id, int rank, int suit, bool isOpened);

    std::string ToString() const;

    bool operator==(const Card&) const = default;

private:
    int id = -1;
    int rank = -1;
    int suit = -1;
    bool isOpened = false;
    bool isMovedToCommunity = false;
    bool isMovedToThron = false;
};
