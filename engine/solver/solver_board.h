#pragma once
// The solver's own compact board: a working form that moves are applied to, and a packed form
// of eight 32-bit words kept per search node.
//
// Cards are codes 0..51 (code = 13 * suit + rank - 1, so the game's id is code + 1). Only the
// number of face-down cards of a column is kept: they are always the bottom cards of the deal's
// column. The face-up run of a column is always a proper build (descending, alternating colours),
// so it packs as its base card, its length and one suit bit per further card. The talon (stock
// and waste) keeps the deal's relative order forever, so it packs as a mask of the deal's stock
// cards still present plus the number of them already drawn in this pass.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/solver/record.h"

namespace deals {

inline int suitOf(int code) {
    return code / 13;
}
inline int rankOf(int code) {
    return code % 13 + 1;
}
inline bool isRed(int code) {
    return code < 26;
}
inline int codeOf(int suit, int rank) {
    return suit * 13 + rank - 1;
}
// Set bits of a word, in plain arithmetic: the build targets processors that may lack a
// population-count instruction, and the library call it would make instead is slower.
inline int countBits(uint32_t v) {
    v = v - ((v >> 1) & 0x55555555u);
    v = (v & 0x33333333u) + ((v >> 2) & 0x33333333u);
    return int((((v + (v >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

// The fixed facts of one deal that the packed form leaves out.
struct DealTables {
    int draw = 1;                     // 1 or 3 cards per stock click
    uint8_t column[7][7] = {};        // column k's dealt cards, bottom first (k + 1 of them)
    uint8_t stock[24] = {};           // the stock in drawing order
    uint8_t downBlockers[7][8] = {};  // face-down cards over a lower card of their suit, per down count
    uint64_t blocksDown[7][8] =
        {};  // cards that, face up there, lie over a lower face-down card of their suit

    DealTables(const std::array<uint8_t, 52>& codes, int drawCount);
};

using Packed = std::array<uint32_t, 8>;

struct Board {
    uint8_t up[7][13];  // face-up run of each column, bottom first
    uint8_t nUp[7];
    uint8_t down[7];
    uint8_t found[4];  // cards on the foundation of each suit
    uint32_t talon;    // bit i: stock card i is still in the talon
    uint8_t waste;     // talon cards already drawn in this pass
    uint8_t recycles;  // waste turns so far, capped at 3 (only the first few matter)

    static Board initial(const DealTables& t);
    static Board unpack(const Packed& p, const DealTables& t);
    Packed pack() const;

    bool won() const { return found[0] + found[1] + found[2] + found[3] == 52; }
    int top(int col) const { return nUp[col] ? up[col][nUp[col] - 1] : -1; }
    bool empty(int col) const { return nUp[col] == 0 && down[col] == 0; }
    bool playable(int code) const { return found[suitOf(code)] == rankOf(code) - 1; }
    // No card that could ever want to lie on this one is off the foundations, so sending it
    // up can never hurt.
    bool safeToFoundation(int code) const;
    int talonCards(const DealTables& t, uint8_t* list) const;  // deal stock indexes, in order
};

// The packed form of `b`, reached from `from` by one move and its safe foundation moves, with
// the words of the columns that did not change taken from `fromPacked` (from.pack()).
Packed packChanged(const Board& b, const Board& from, const Packed& fromPacked);

// Canonical key of a packed board: columns that hold no face-down card are interchangeable, so
// the columns are sorted (a column with face-down cards keeps its identity in its key).
Packed canonical(const Packed& p);
uint64_t hashKey(const Packed& key);

enum MoveKind : uint8_t { kTabFound, kTabTab, kTalonFound, kTalonTab, kFoundTab };

struct Move {
    uint8_t kind;
    uint8_t a;  // source column, talon position (1-based, after the draws) or foundation suit
    uint8_t b;  // target column
    uint8_t c;  // run index for kTabTab; 1 when a talon move turns the waste first
    uint32_t pack() const {
        return uint32_t(kind) | uint32_t(a) << 8 | uint32_t(b) << 16 | uint32_t(c) << 24;
    }
    static Move unpack(uint32_t v) {
        return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    }
};

struct MoveGenOptions {
    bool complete = true;       // every legal move; else drop moves that rarely help
    int maxRecycles = 99;       // waste turns allowed in the whole game
    bool kingForEmpty = false;  // when not complete: empty a column only with a King in sight
};

// Appends the candidate moves of a board (after its safe foundation moves have been made).
void generateMoves(const Board& b, const DealTables& t, const MoveGenOptions& opt, std::vector<Move>& out);

// Applies a move; returns its uniform cost (draws, recycles and the card move). Records are
// appended when `rec` is given.
int applyMove(Board& b, const DealTables& t, Move m, std::vector<Record>* rec);

// Plays every safe foundation move; returns how many.
int autoMoves(Board& b, const DealTables& t, std::vector<Record>* rec);

// True when nothing is face down and the talon is empty: then every remaining card goes up in
// one move each.
bool finishable(const Board& b);
int finish(Board& b, const DealTables& t, std::vector<Record>* rec);

// True when some cards of the tableau can never leave their columns, which proves the board
// lost: every card has to leave its column to reach the foundations. Looked at are the face-down
// cards and the base of each face-up run (the cards above a base can leave with it). A set of
// such cards is stuck when each of them, not a King, has a lower card of its suit and both of
// the cards it could be built on lying under a card of the set: then none of them can be the
// first of the set to leave.
bool deadlocked(const Board& b, const DealTables& t);

// A lower bound on the uniform moves still needed.
int lowerBound(const Board& b, const DealTables& t);

}  // namespace deals
