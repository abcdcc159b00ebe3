#pragma once
// The move records the tool writes, numbered like the engine's ContractCommand::State so that a
// solution string can be read back by the game unchanged.

#include <string>
#include <vector>

namespace deals {

enum RecordAction : int {
    kNothing = 0,
    kMove = 1,
    kTurnCard = 2,
    kShiftDeckOnece = 3,
    kShiftDeckTwice = 4,
    kShiftDeckThird = 5,
    kReverseDeck = 6,
};

struct Record {
    int action = kNothing;
    int idFrom = -1;
    int idTo = -1;
    bool operator==(const Record&) const = default;
};

// Slot ids shared with the engine.
constexpr int kDeckSlot = -100;
constexpr int kNoCard = -1;
inline int columnSlot(int column) {
    return -105 - column;
}  // column 0..6
// Foundations are bound to suits: -101 Hearts, -102 Diamonds, -103 Clubs, -104 Spades.
inline int foundationSlot(int suit) {
    static constexpr int kSlots[4] = {-102, -101, -103, -104};
    return kSlots[suit];
}

// "a:from:to" records joined with "*".
std::string formatSolution(const std::vector<Record>& records);

// Uniform length of a solution: card moves, stock clicks and recycles (turns are not counted).
int uniformMoves(const std::vector<Record>& records);
int recyclesUsed(const std::vector<Record>& records);

}  // namespace deals
