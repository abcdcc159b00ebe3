#include "engine/solver/solver_board.h"

#include <algorithm>
#include <bit>

namespace deals {

namespace {

int cardId(int code) {
    return code + 1;
}

// Bit c is set when card c's suit is odd (suits 1 and 3): the suit bit a run keeps per card.
constexpr uint64_t kOddSuit = ((uint64_t(1) << 13) - 1) << 13 | ((uint64_t(1) << 13) - 1) << 39;

// The deal stock index of the n-th talon card (0-based); the talon holds more than n cards.
int talonIndex(uint32_t talon, int n) {
    for (; n > 0; --n) talon &= talon - 1;
    return std::countr_zero(talon);
}

int columnTarget(const Board& b, int col) {
    return b.nUp[col] ? cardId(b.top(col)) : columnSlot(col);
}

int foundationTarget(const Board& b, int suit) {
    return b.found[suit] ? cardId(codeOf(suit, b.found[suit])) : foundationSlot(suit);
}

void record(std::vector<Record>* rec, int action, int from = kNoCard, int to = kNoCard) {
    if (rec) rec->push_back({action, from, to});
}

// Turns the next face-down card of a column once its face-up run is gone.
void uncover(Board& b, const DealTables& t, int col, std::vector<Record>* rec) {
    if (b.nUp[col] == 0 && b.down[col] > 0) {
        --b.down[col];
        b.up[col][0] = t.column[col][b.down[col]];
        b.nUp[col] = 1;
        record(rec, kTurnCard, cardId(b.up[col][0]));
    }
}

int firstEmptyColumn(const Board& b, int except) {
    for (int c = 0; c < 7; ++c) {
        if (c != except && b.empty(c)) return c;
    }
    return -1;
}

// Draws from the stock until `to` talon cards are in the waste; returns the stock clicks.
int drawTo(Board& b, const DealTables& t, int n, int to, std::vector<Record>* rec) {
    int p = b.waste;
    if (!rec) {
        // Every click but perhaps the last draws a full hand, and the last one stops at `to`
        // or the end of the talon: the count follows without stepping through the clicks.
        if (p >= to) return 0;
        b.waste = uint8_t(std::min(n, p + (to - p + t.draw - 1) / t.draw * t.draw));
        return (to - p + t.draw - 1) / t.draw;
    }
    int clicks = 0;
    while (p < to) {
        int k = std::min(t.draw, n - p);
        record(rec, t.draw == 1 ? kShiftDeckOnece : kShiftDeckOnece + k - 1);
        p += k;
        ++clicks;
    }
    b.waste = uint8_t(p);
    return clicks;
}

}  // namespace

DealTables::DealTables(const std::array<uint8_t, 52>& codes, int drawCount) : draw(drawCount) {
    int next = 0;
    for (int k = 0; k < 7; ++k) {
        for (int i = 0; i <= k; ++i) column[k][i] = codes[next++];
    }
    for (int i = 0; i < 24; ++i) stock[i] = codes[next++];
    for (int k = 0; k < 7; ++k) {
        int lowest[4] = {99, 99, 99, 99};  // lowest rank per suit among the first d cards
        uint8_t blockers = 0;
        for (int d = 0; d <= k; ++d) {
            downBlockers[k][d] = blockers;
            uint64_t mask = 0;
            for (int code = 0; code < 52; ++code) {
                if (rankOf(code) > lowest[suitOf(code)]) mask |= uint64_t(1) << code;
            }
            blocksDown[k][d] = mask;
            if (d < k) {
                int c = column[k][d];
                if (lowest[suitOf(c)] < rankOf(c)) ++blockers;
                lowest[suitOf(c)] = std::min(lowest[suitOf(c)], rankOf(c));
            }
        }
    }
}

Board Board::initial(const DealTables& t) {
    Board b{};
    for (int k = 0; k < 7; ++k) {
        b.down[k] = uint8_t(k);
        b.up[k][0] = t.column[k][k];
        b.nUp[k] = 1;
    }
    b.talon = (1u << 24) - 1;
    return b;
}

Board Board::unpack(const Packed& p, const DealTables& t) {
    (void)t;
    Board b;
    for (int col = 0; col < 7; ++col) {
        uint32_t w = p[col];
        b.down[col] = w & 7;
        int n = (w >> 3) & 15;
        b.nUp[col] = uint8_t(n);
        if (n) {
            int base = (w >> 7) & 63;
            uint32_t bits = (w >> 13) & 0xfff;
            b.up[col][0] = uint8_t(base);
            int rank = rankOf(base);
            bool red = isRed(base);
            for (int k = 1; k < n; ++k) {
                bool r = red != bool(k & 1);
                int suit = (r ? 0 : 2) + ((bits >> (k - 1)) & 1);
                b.up[col][k] = uint8_t(codeOf(suit, rank - k));
            }
        }
        if (col < 4) b.found[col] = uint8_t(w >> 28);
    }
    b.talon = p[7] & 0xffffff;
    b.waste = (p[7] >> 24) & 31;
    b.recycles = (p[7] >> 29) & 3;
    return b;
}

Packed Board::pack() const {
    Packed p;
    for (int col = 0; col < 7; ++col) {
        int n = nUp[col];
        uint32_t w = down[col] | uint32_t(n) << 3;
        if (n) {
            w |= uint32_t(up[col][0]) << 7;
            uint32_t bits = 0;
            for (int k = 1; k < n; ++k) bits |= uint32_t(kOddSuit >> up[col][k] & 1) << (k - 1);
            w |= bits << 13;
        }
        if (col < 4) w |= uint32_t(found[col]) << 28;
        p[col] = w;
    }
    p[7] = talon | uint32_t(waste) << 24 | uint32_t(recycles) << 29;
    return p;
}

Packed packChanged(const Board& b, const Board& from, const Packed& fromPacked) {
    // One move and its safe foundation moves add cards to a column only before they take any
    // away, from the top: a column with as many face-down and face-up cards as before holds
    // the same cards.
    Packed p;
    for (int col = 0; col < 7; ++col) {
        uint32_t w;
        if (b.nUp[col] == from.nUp[col] && b.down[col] == from.down[col]) {
            w = fromPacked[col] & 0x0fffffff;
        } else {
            const int n = b.nUp[col];
            w = b.down[col] | uint32_t(n) << 3;
            if (n) {
                w |= uint32_t(b.up[col][0]) << 7;
                uint32_t bits = 0;
                for (int k = 1; k < n; ++k) bits |= uint32_t(kOddSuit >> b.up[col][k] & 1) << (k - 1);
                w |= bits << 13;
            }
        }
        if (col < 4) w |= uint32_t(b.found[col]) << 28;
        p[col] = w;
    }
    p[7] = b.talon | uint32_t(b.waste) << 24 | uint32_t(b.recycles) << 29;
    return p;
}

bool Board::safeToFoundation(int code) const {
    int rank = rankOf(code);
    if (rank <= 2) return true;
    int o = isRed(code) ? 2 : 0;
    return found[o] >= rank - 1 && found[o + 1] >= rank - 1;
}

int Board::talonCards(const DealTables& t, uint8_t* list) const {
    (void)t;
    int n = 0;
    for (uint32_t m = talon; m; m &= m - 1) list[n++] = uint8_t(std::countr_zero(m));
    return n;
}

Packed canonical(const Packed& p) {
    uint32_t w[7];
    for (int col = 0; col < 7; ++col) {
        w[col] = p[col] & 0x0fffffff;
        if (w[col] & 7) w[col] |= uint32_t(col + 1) << 25;
    }
    // Seven words in ascending order by a fixed network of compare-exchanges, free of branches.
    auto cx = [&w](int i, int j) {
        const uint32_t lo = w[i] < w[j] ? w[i] : w[j];
        const uint32_t hi = w[i] ^ w[j] ^ lo;
        w[i] = lo;
        w[j] = hi;
    };
    cx(0, 6), cx(2, 3), cx(4, 5);
    cx(0, 2), cx(1, 4), cx(3, 6);
    cx(0, 1), cx(2, 5), cx(3, 4);
    cx(1, 2), cx(4, 6);
    cx(2, 3), cx(4, 5);
    cx(1, 2), cx(3, 4), cx(5, 6);
    return {w[0], w[1], w[2], w[3], w[4], w[5], w[6], p[7]};
}

uint64_t hashKey(const Packed& key) {
    uint64_t h = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 8; i += 2) {
        uint64_t v = key[i] | uint64_t(key[i + 1]) << 32;
        h ^= v;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    h *= 0x94D049BB133111EBull;
    h ^= h >> 29;
    return h;
}

void generateMoves(const Board& b, const DealTables& t, const MoveGenOptions& opt, std::vector<Move>& out) {
    int8_t topCol[52];  // column whose top is this card, or -1
    std::fill(std::begin(topCol), std::end(topCol), int8_t(-1));
    int emptyCol = -1;
    for (int c = 0; c < 7; ++c) {
        if (b.nUp[c]) {
            topCol[b.top(c)] = int8_t(c);
        } else if (emptyCol < 0) {
            emptyCol = c;
        }
    }
    // Columns a card (or a run based on it) may go onto.
    auto forTargets = [&](int card, int except, auto&& emit) {
        int rank = rankOf(card);
        if (rank == 13) {
            int e = firstEmptyColumn(b, except);
            if (e >= 0) emit(e);
            return;
        }
        int o = isRed(card) ? 2 : 0;
        for (int s = o; s < o + 2; ++s) {
            int col = topCol[codeOf(s, rank + 1)];
            if (col >= 0 && col != except) emit(col);
        }
    };

    // Talon cards that a few draws (and maybe one waste turn) bring to the top.
    uint8_t list[24];
    int n = b.talonCards(t, list);
    if (n > 0) {
        auto talonMoves = [&](int q, bool wrap) {
            int card = t.stock[list[q - 1]];
            uint8_t w = wrap ? 1 : 0;
            if (b.playable(card)) out.push_back({kTalonFound, uint8_t(q), 0, w});
            forTargets(card, -1, [&](int col) { out.push_back({kTalonTab, uint8_t(q), uint8_t(col), w}); });
        };
        int p = b.waste;
        bool canTurn = b.recycles < opt.maxRecycles;
        if (p > 0) talonMoves(p, false);
        if (t.draw == 1) {
            for (int q = p + 1; q <= n; ++q) talonMoves(q, false);
            if (canTurn) {
                for (int q = 1; q < p; ++q) talonMoves(q, true);
            }
        } else {
            uint32_t seen = 1u << p;
            for (int q = p; q < n;) {
                q = std::min(q + 3, n);
                seen |= 1u << q;
                talonMoves(q, false);
            }
            if (canTurn) {
                for (int q = 0; q < n;) {
                    q = std::min(q + 3, n);
                    if (seen & (1u << q)) break;
                    talonMoves(q, true);
                }
            }
        }
    }

    // Emptying a column only helps a King that could move into it. The quick searches ask for
    // one already in sight (face up in the tableau, not heading a column, or in the talon).
    bool kingInSight = opt.complete || !opt.kingForEmpty;
    for (int q = 0; q < n && !kingInSight; ++q) kingInSight = rankOf(t.stock[list[q]]) == 13;
    for (int c = 0; c < 7 && !kingInSight; ++c) {
        for (int i = 0; i < b.nUp[c]; ++i) {
            if (rankOf(b.up[c][i]) == 13 && (i > 0 || b.down[c] > 0)) kingInSight = true;
        }
    }

    for (int a = 0; a < 7; ++a) {
        int nUp = b.nUp[a];
        if (!nUp) continue;
        int top = b.top(a);
        if (b.playable(top)) out.push_back({kTabFound, uint8_t(a), 0, 0});
        for (int i = 0; i < nUp; ++i) {
            int card = b.up[a][i];
            if (i == 0 && b.down[a] == 0 && rankOf(card) == 13) continue;  // a King already heads its column
            if (i > 0 && !opt.complete && !b.playable(b.up[a][i - 1])) continue;
            if (i == 0 && b.down[a] == 0 && !kingInSight) continue;
            forTargets(card, a, [&](int col) {
                out.push_back({kTabTab, uint8_t(a), uint8_t(col), uint8_t(i)});
            });
        }
    }

    for (int s = 0; s < 4; ++s) {
        if (b.found[s] < 3) continue;
        int card = codeOf(s, b.found[s]);
        if (b.safeToFoundation(card)) continue;  // it would only be sent back up
        forTargets(card, -1, [&](int col) { out.push_back({kFoundTab, uint8_t(s), uint8_t(col), 0}); });
    }
}

int applyMove(Board& b, const DealTables& t, Move m, std::vector<Record>* rec) {
    switch (m.kind) {
        case kTabFound: {
            int card = b.top(m.a);
            record(rec, kMove, cardId(card), foundationTarget(b, suitOf(card)));
            ++b.found[suitOf(card)];
            --b.nUp[m.a];
            uncover(b, t, m.a, rec);
            return 1;
        }
        case kTabTab: {
            int from = m.a, to = m.b, i = m.c;
            record(rec, kMove, cardId(b.up[from][i]), columnTarget(b, to));
            int count = b.nUp[from] - i;
            std::copy_n(&b.up[from][i], count, &b.up[to][b.nUp[to]]);
            b.nUp[to] = uint8_t(b.nUp[to] + count);
            b.nUp[from] = uint8_t(i);
            uncover(b, t, from, rec);
            return 1;
        }
        case kTalonFound:
        case kTalonTab: {
            const int n = countBits(b.talon);
            int cost = 1;
            if (m.c) {
                cost += drawTo(b, t, n, n, rec) + 1;
                record(rec, kReverseDeck);
                b.waste = 0;
                if (b.recycles < 3) ++b.recycles;
            }
            cost += drawTo(b, t, n, m.a, rec);
            const int index = talonIndex(b.talon, m.a - 1);
            int card = t.stock[index];
            b.talon &= ~(1u << index);
            b.waste = uint8_t(m.a - 1);
            if (m.kind == kTalonFound) {
                record(rec, kMove, cardId(card), foundationTarget(b, suitOf(card)));
                ++b.found[suitOf(card)];
            } else {
                record(rec, kMove, cardId(card), columnTarget(b, m.b));
                b.up[m.b][b.nUp[m.b]++] = uint8_t(card);
            }
            return cost;
        }
        case kFoundTab: {
            int card = codeOf(m.a, b.found[m.a]);
            record(rec, kMove, cardId(card), columnTarget(b, m.b));
            --b.found[m.a];
            b.up[m.b][b.nUp[m.b]++] = uint8_t(card);
            return 1;
        }
    }
    return 0;
}

namespace {

// The cards that may go home now and safely: at most one a suit.
uint64_t safeHome(const Board& b) {
    // The next card of suit s has rank found[s] + 1; it is safe when both foundations of the
    // other colour hold at least found[s] cards (always for an Ace or a Two).
    const int minRed = std::min(b.found[0], b.found[1]), minBlack = std::min(b.found[2], b.found[3]);
    uint64_t m = 0;
    for (int s = 0; s < 4; ++s) {
        const int f = b.found[s];
        const int other = s < 2 ? minBlack : minRed;
        if (f < 13 && (f <= 1 || other >= f)) m |= uint64_t(1) << (13 * s + f);
    }
    return m;
}

}  // namespace

int autoMoves(Board& b, const DealTables& t, std::vector<Record>* rec) {
    int moves = 0;
    uint64_t home = safeHome(b);
    for (bool again = true; again;) {
        again = false;
        for (int c = 0; c < 7; ++c) {
            while (b.nUp[c] && (home >> b.up[c][b.nUp[c] - 1] & 1)) {
                applyMove(b, t, {kTabFound, uint8_t(c), 0, 0}, rec);
                home = safeHome(b);
                ++moves;
                again = true;
            }
        }
        // The waste top goes up as it lies: no draws, the waste one card shorter. In draw three
        // that is only safe at the end of the talon: anywhere else it shifts the cards that the
        // later draws stop at, and a card reachable before may be out of reach after it (the
        // move stays a candidate of the search instead).
        while (b.waste > 0 && (t.draw == 1 || b.waste == countBits(b.talon))) {
            const int index = talonIndex(b.talon, b.waste - 1);
            const int card = t.stock[index];
            if (!(home >> card & 1)) break;
            record(rec, kMove, cardId(card), foundationTarget(b, suitOf(card)));
            ++b.found[suitOf(card)];
            b.talon &= ~(1u << index);
            --b.waste;
            home = safeHome(b);
            ++moves;
            again = true;
        }
    }
    return moves;
}

bool finishable(const Board& b) {
    if (b.talon) return false;
    for (int c = 0; c < 7; ++c) {
        if (b.down[c]) return false;
    }
    return true;
}

int finish(Board& b, const DealTables& t, std::vector<Record>* rec) {
    int moves = 0;
    while (!b.won()) {
        bool moved = false;
        for (int c = 0; c < 7; ++c) {
            if (b.nUp[c] && b.playable(b.top(c))) {
                applyMove(b, t, {kTabFound, uint8_t(c), 0, 0}, rec);
                ++moves;
                moved = true;
            }
        }
        if (!moved) break;  // cannot happen for a finishable board
    }
    return moves;
}

bool deadlocked(const Board& b, const DealTables& t) {
    int colOf[52], posOf[52];
    std::fill(std::begin(colOf), std::end(colOf), -1);
    bool member[52] = {};
    for (int c = 0; c < 7; ++c) {
        if (!b.nUp[c]) continue;
        for (int j = 0; j <= b.down[c]; ++j) {
            const int card = j < b.down[c] ? t.column[c][j] : b.up[c][0];
            colOf[card] = c;
            posOf[card] = j;
            member[card] = rankOf(card) > 1;  // an Ace can always go home
        }
    }
    for (bool changed = true; changed;) {
        changed = false;
        int top[7] = {-1, -1, -1, -1, -1, -1, -1};  // the highest member of each column
        for (int card = 0; card < 52; ++card) {
            if (member[card]) top[colOf[card]] = std::max(top[colOf[card]], posOf[card]);
        }
        auto buried = [&](int card) { return colOf[card] >= 0 && posOf[card] < top[colOf[card]]; };
        for (int card = 0; card < 52; ++card) {
            if (!member[card]) continue;
            const int suit = suitOf(card), rank = rankOf(card);
            bool homeBlocked = false;
            for (int r = b.found[suit] + 1; r < rank && !homeBlocked; ++r)
                homeBlocked = buried(codeOf(suit, r));
            const int o = isRed(card) ? 2 : 0;
            // A King is built on nothing; it may always find an empty column.
            const bool buildBlocked =
                rank < 13 && buried(codeOf(o, rank + 1)) && buried(codeOf(o + 1, rank + 1));
            if (!homeBlocked || !buildBlocked) {
                member[card] = false;
                changed = true;
            }
        }
    }
    return std::any_of(std::begin(member), std::end(member), [](bool m) { return m; });
}

int lowerBound(const Board& b, const DealTables& t) {
    int h = 52 - (b.found[0] + b.found[1] + b.found[2] + b.found[3]);
    int n = countBits(b.talon);
    int stock = n - b.waste;
    h += t.draw == 1 ? stock : (stock + 2) / 3;
    for (int c = 0; c < 7; ++c) {
        int d = b.down[c];
        if (!d) continue;
        h += t.downBlockers[c][d];
        uint64_t mask = t.blocksDown[c][d];
        for (int i = 0; i < b.nUp[c]; ++i) {
            if (mask >> b.up[c][i] & 1) {
                ++h;
                break;
            }
        }
    }
    return h;
}

}  // namespace deals
