/*
 * Rebuilds a table of piles as the solver's compact board and searches on from it. Each pile is
 * checked against the deal's tables while the board is filled, and the cards gathered along the
 * way must make up one whole deck before the board is handed out. The search starts only when that
 * conversion succeeds.
 */
#include "engine/solver/position.h"

#include <algorithm>

namespace deals {

namespace {

// Each of the 52 codes exactly once.
bool isPermutation(const uint8_t* codes, size_t n) {
    if (n != 52) return false;
    bool seen[52] = {};
    for (size_t i = 0; i < n; ++i) {
        // The range test comes first because the code then indexes `seen`.
        if (codes[i] >= 52 || seen[codes[i]]) return false;
        seen[codes[i]] = true;
    }
    return true;
}

}  // namespace

bool boardOfPosition(const Position& p, const DealTables& t, Board& out) {
    if (p.draw != 1 && p.draw != 3) return false;
    if (!isPermutation(p.deal.data(), p.deal.size())) return false;
    std::vector<uint8_t> all;
    all.reserve(52);
    Board b{};
    for (int k = 0; k < 7; ++k) {
        const Position::Column& col = p.columns[size_t(k)];
        const int n = int(col.cards.size());
        const int down = col.faceDown;
        // Face-down cards are the bottom of what the deal gave this column, in its order.
        if (down < 0 || down > k || down > n) return false;
        for (int i = 0; i < down; ++i) {
            if (col.cards[size_t(i)] != t.column[k][i]) return false;
        }
        // A run falling one rank at a time holds at most 13 cards.
        const int up = n - down;
        // The game turns a column's next card as soon as its face-up run is gone.
        if (up > 13 || (up == 0 && down > 0)) return false;
        for (int i = 0; i < up; ++i) {
            const uint8_t card = col.cards[size_t(down + i)];
            if (card >= 52) return false;
            if (i > 0) {
                const uint8_t below = b.up[k][i - 1];
                if (rankOf(card) + 1 != rankOf(below) || isRed(card) == isRed(below)) return false;
            }
            b.up[k][i] = card;
        }
        b.down[k] = uint8_t(down);
        b.nUp[k] = uint8_t(up);
        all.insert(all.end(), col.cards.begin(), col.cards.end());
    }
    bool suitTaken[4] = {};
    // The first card picks the suit and the rest must follow from the ace up, so the pile's size
    // alone describes it.
    for (const std::vector<uint8_t>& pile : p.foundations) {
        if (pile.empty()) continue;
        if (pile[0] >= 52) return false;
        const int suit = suitOf(pile[0]);
        if (suitTaken[suit]) return false;
        suitTaken[suit] = true;
        for (size_t i = 0; i < pile.size(); ++i) {
            if (pile[i] != codeOf(suit, int(i) + 1)) return false;
        }
        b.found[suit] = uint8_t(pile.size());
        all.insert(all.end(), pile.begin(), pile.end());
    }
    // The waste, then the stock, must be the deal's stock cards still in the talon, in deal order.
    std::vector<uint8_t> talon(p.waste);
    talon.insert(talon.end(), p.stock.begin(), p.stock.end());
    uint32_t mask = 0;
    int next = 0;
    // `next` never steps back, so a repeated or out-of-order card runs it to 24 and fails. With
    // waste {stock[0], stock[4]} and stock {stock[5]}, bits 0, 4 and 5 give mask 49, and the waste
    // count is 2.
    for (uint8_t card : talon) {
        while (next < 24 && t.stock[next] != card) ++next;
        if (next == 24) return false;
        mask |= 1u << next;
        ++next;
    }
    all.insert(all.end(), talon.begin(), talon.end());
    // Catches what the checks by pile cannot: a card missing from the table or lying in two piles.
    if (!isPermutation(all.data(), all.size())) return false;
    b.talon = mask;
    b.waste = uint8_t(p.waste.size());
    // Counts above 3 are stored as 3.
    b.recycles = uint8_t(std::clamp(p.recycles, 0, 3));
    // Written only here, so a refused position leaves the caller's board untouched.
    out = b;
    return true;
}

SolveResult solvePosition(const Position& p, const SolveLimits& limits) {
    if (p.draw != 1 && p.draw != 3) return {};
    DealTables t(p.deal, p.draw);
    Board start{};
    if (!boardOfPosition(p, t, start)) return {};
    return solveFromBoard(t, start, limits, false);
}

}  // namespace deals
