#include "engine/solver/solver_shorten.h"

#include <algorithm>
#include <unordered_map>

namespace deals {

namespace {

bool sameMove(Move x, Move y) {
    return x.kind == y.kind && x.a == y.a && x.b == y.b && x.c == y.c;
}

// The generator offers a King only the first empty column; any other empty one serves as well.
bool legal(const Board& b, const DealTables& t, Move m, std::vector<Move>& scratch) {
    scratch.clear();
    // With a limit of 99 waste turns are unrestricted here, as a board's count stops at 3; run()
    // compares the final count itself.
    generateMoves(b, t, {true, 99}, scratch);
    for (Move g : scratch) {
        if (sameMove(g, m)) return true;
        bool toColumn = m.kind == kTabTab || m.kind == kTalonTab || m.kind == kFoundTab;
        if (toColumn && g.kind == m.kind && g.a == m.a && g.c == m.c && m.b < 7 && b.empty(m.b) &&
            b.empty(g.b) && !(m.kind == kTabTab && m.b == m.a)) {
            return true;
        }
    }
    return false;
}

int onFoundations(const Board& b) {
    return b.found[0] + b.found[1] + b.found[2] + b.found[3];
}

bool done(const Board& b) {
    return b.won() || finishable(b);
}

// The boards along a solution (after each move and its safe foundation moves, the initial one
// first) and the cost up to each; false when a move is illegal or the end is no win.
bool walk(const DealTables& t, const std::vector<Move>& moves, std::vector<Board>& boards,
          std::vector<int>& cost, int& total) {
    std::vector<Move> scratch;
    boards.clear();
    cost.clear();
    Board b = Board::initial(t);
    int c = autoMoves(b, t, nullptr);
    boards.push_back(b);
    cost.push_back(c);
    for (Move m : moves) {
        // applyMove checks nothing, so legality is tested first. A move listed after the board is
        // already done fails the walk too.
        if (done(b) || !legal(b, t, m, scratch)) return false;
        c += applyMove(b, t, m, nullptr);
        c += autoMoves(b, t, nullptr);
        boards.push_back(b);
        cost.push_back(c);
    }
    if (!done(b)) return false;
    // Each card not yet home costs one more move: at cost 90 with 40 cards up, the total is 90 +
    // 52 - 40 = 102.
    total = c + 52 - onFoundations(b);
    return true;
}

Packed keyOf(const Board& b) {
    Packed k = canonical(b.pack());
    k[7] &= ~(3u << 29);  // the recycle count is compared on its own
    return k;
}

// Equal face-down counts are enough because columnMap compares columns with face-down cards only
// at the same index, where the deal fixes those cards.
bool sameColumn(const Board& x, int cx, const Board& y, int cy) {
    return x.down[cx] == y.down[cy] && x.nUp[cx] == y.nUp[cy] &&
           std::equal(x.up[cx], x.up[cx] + x.nUp[cx], y.up[cy]);
}

// The column of `x` that holds what column k of `y` holds, for boards equal up to the order of
// their columns without face-down cards; false when they are not.
bool columnMap(const Board& x, const Board& y, int map[7]) {
    bool used[7] = {};
    for (int k = 0; k < 7; ++k) {
        map[k] = -1;
        if (y.down[k]) {
            if (!sameColumn(x, k, y, k)) return false;
            map[k] = k;
            used[k] = true;
        }
    }
    // Only empty columns can match more than one candidate, and `used` gives each of them a column
    // of its own.
    for (int k = 0; k < 7; ++k) {
        if (map[k] >= 0) continue;
        for (int c = 0; c < 7; ++c) {
            if (!used[c] && x.down[c] == 0 && sameColumn(x, c, y, k)) {
                map[k] = c;
                used[c] = true;
                break;
            }
        }
        if (map[k] < 0) return false;
    }
    return true;
}

// Only column numbers change. The talon position, the foundation suit and the run index mean the
// same on both boards.
Move remap(Move m, const int map[7]) {
    switch (m.kind) {
        case kTabFound:
            m.a = uint8_t(map[m.a]);
            break;
        case kTabTab:
            m.a = uint8_t(map[m.a]);
            m.b = uint8_t(map[m.b]);
            break;
        case kTalonTab:
        case kFoundTab:
            m.b = uint8_t(map[m.b]);
            break;
        default:
            break;
    }
    return m;
}

class Shortener {
public:
    Shortener(const DealTables& t, const ShortenOptions& o) : t_(t), o_(o) {}

    std::vector<Move> run(std::vector<Move> moves) {
        int total = 0;
        if (!walk(t_, moves, boards_, cost_, total)) return moves;
        // Raised to the turns the given solution already takes, so a splice that turns the waste
        // as often is still accepted.
        maxRecycles_ = std::max<int>(o_.maxRecycles, boards_.back().recycles);
        for (int pass = 0; pass < o_.passes && seen_ < o_.maxBoards; ++pass) {
            bool gained = false;
            // The last board is done and needs no detour. The board budget is tested between
            // starts, so an exploration once begun runs to its end.
            for (size_t i = 0; i + 1 < boards_.size() && seen_ < o_.maxBoards; ++i) {
                // Rebuilt for each start, since an accepted splice replaces boards_.
                index();
                best_ = {};
                seq_.clear();
                explore(i, boards_[i], o_.depth, 0);
                if (best_.saving <= 0) continue;
                // Move k leads from board k to board k + 1. With i = 10 and a detour to board 14,
                // moves 10 to 13 are replaced and the tail starts at move 14.
                std::vector<Move> next(moves.begin(), moves.begin() + long(i));
                next.insert(next.end(), best_.seq.begin(), best_.seq.end());
                if (best_.to > 0) {
                    for (size_t k = size_t(best_.to); k < moves.size(); ++k)
                        next.push_back(remap(moves[k], best_.map));
                }
                std::vector<Board> boards;
                std::vector<int> cost;
                int nextTotal = 0;
                if (!walk(t_, next, boards, cost, nextTotal) || nextTotal >= total ||
                    boards.back().recycles > maxRecycles_) {
                    continue;  // a splice that does not hold is dropped
                }
                moves = std::move(next);
                boards_ = std::move(boards);
                cost_ = std::move(cost);
                total = nextTotal;
                gained = true;
            }
            if (!gained) break;
        }
        return moves;
    }

private:
    struct Best {
        int saving = 0;
        int to = 0;  // the board reached (its index), or -1 for the end of the game
        std::vector<Move> seq;
        int map[7] = {};
    };

    void index() {
        where_.clear();
        // When two boards share a key the later index wins, which lets a detour skip the longer
        // stretch.
        for (size_t j = 0; j < boards_.size(); ++j) where_[hashKey(keyOf(boards_[j]))] = int(j);
    }

    void consider(size_t i, const Board& c, int cost) {
        ++seen_;
        const int here = cost_[i] + cost;
        if (done(c)) {
            int total = here + 52 - onFoundations(c);
            int saving = cost_.back() + 52 - onFoundations(boards_.back()) - total;
            if (saving > best_.saving) best_ = {saving, -1, seq_, {}};
            return;
        }
        auto it = where_.find(hashKey(keyOf(c)));
        if (it == where_.end()) return;
        int j = it->second;
        // Only boards after i can shorten anything. Extra waste turns at the meeting point would
        // carry through the rest of the game, so they are refused.
        if (size_t(j) <= i || c.recycles > boards_[size_t(j)].recycles) return;
        // If board i costs 40, the detour 4 and board j 47, the saving is 47 - 44 = 3.
        int saving = cost_[size_t(j)] - here;
        if (saving <= best_.saving) return;
        Best b{saving, j, seq_, {}};
        // The lookup matched only a hash; this compares the columns themselves and yields the map
        // that remap() needs.
        if (!columnMap(c, boards_[size_t(j)], b.map)) return;
        best_ = std::move(b);
    }

    void explore(size_t i, const Board& b, int depth, int cost) {
        std::vector<Move> moves;
        generateMoves(b, t_, {true, maxRecycles_}, moves);
        for (Move m : moves) {
            Board c = b;
            int k = applyMove(c, t_, m, nullptr);
            k += autoMoves(c, t_, nullptr);
            seq_.push_back(m);
            consider(i, c, cost + k);
            // Each level plays one move, so depth 2 tries sequences of one and two moves. A done
            // board is not extended, as walk() rejects moves after it.
            if (depth > 1 && !done(c)) explore(i, c, depth - 1, cost + k);
            seq_.pop_back();
        }
    }

    const DealTables& t_;
    ShortenOptions o_;
    int maxRecycles_ = 2;
    uint64_t seen_ = 0;
    std::vector<Board> boards_;
    std::vector<int> cost_;
    std::unordered_map<uint64_t, int> where_;
    std::vector<Move> seq_;
    Best best_;
};

}  // namespace

// Returns -1 when the moves are illegal or do not end in a win.
int solutionCost(const DealTables& t, const std::vector<Move>& moves) {
    std::vector<Board> boards;
    std::vector<int> cost;
    int total = 0;
    return walk(t, moves, boards, cost, total) ? total : -1;
}

bool spliceRest(const DealTables& t, const std::vector<Move>& prefix, const std::vector<Move>& moves,
                size_t from, std::vector<Move>& out) {
    if (from > moves.size()) return false;
    auto play = [&t](const std::vector<Move>& line, size_t n) {
        Board b = Board::initial(t);
        autoMoves(b, t, nullptr);
        for (size_t i = 0; i < n; ++i) {
            applyMove(b, t, line[i], nullptr);
            autoMoves(b, t, nullptr);
        }
        return b;
    };
    int map[7];
    if (!columnMap(play(prefix, prefix.size()), play(moves, from), map)) return false;
    out = prefix;
    for (size_t k = from; k < moves.size(); ++k) out.push_back(remap(moves[k], map));
    return true;
}

std::vector<Move> shortenSolution(const DealTables& t, std::vector<Move> moves,
                                  const ShortenOptions& options) {
    return Shortener(t, options).run(std::move(moves));
}

}  // namespace deals
