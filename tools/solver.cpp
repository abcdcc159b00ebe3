/*
 * Searches for a winning line of play from a deal, most promising boards first. solve runs up to
 * two phases; in each a new Search takes boards from buckets ordered by priority f, expands them
 * and files the results in a hash table that weeds out repeats. Nodes remember parent and move, so
 * a goal can be traced back to the root, and replay plays those moves again to get the records.
 * Running dry proves a deal unsolvable only in the complete phase; a search ended by a limit
 * leaves it unknown.
 */
#include "tools/solver.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "tools/solver_board.h"

namespace deals {

namespace {

using Clock = std::chrono::steady_clock;

struct Phase {
    int gWeight;  // f = gWeight * g + hWeight * h + downWeight * (face-down cards)
    int hWeight;
    int downWeight;
    MoveGenOptions gen;
    uint64_t maxStates;
};

// A superseded node has been replaced by a cheaper way to the same position but still sits in its
// bucket until popped.
enum NodeState : uint8_t { kOpen, kClosed, kSuperseded };

struct Node {
    Packed board;
    uint32_t parent;
    uint32_t move;
    uint16_t g;
    uint8_t state;
};

// Open addressing over node indexes; a slot holds the top half of the key's hash and index + 1.
class Table {
public:
    explicit Table(int bits = 16) : slots_(size_t(1) << bits, 0), mask_((size_t(1) << bits) - 1) {}

    // The slot for this key: an existing entry or the empty slot where it belongs.
    template <class Same>
    uint64_t* find(uint64_t hash, Same&& same) {
        uint32_t tag = uint32_t(hash >> 32);
        for (size_t i = hash & mask_;; i = (i + 1) & mask_) {
            uint64_t& s = slots_[i];
            if (!s) return &s;
            // The tag spares most full comparisons; `same` then decides, as different keys can
            // share a tag. Index + 1 keeps node 0 distinct from an empty slot.
            if (uint32_t(s >> 32) == tag && same(uint32_t(s) - 1)) return &s;
        }
    }
    static void set(uint64_t* slot, uint64_t hash, uint32_t node) {
        *slot = (hash >> 32) << 32 | (uint64_t(node) + 1);
    }
    // Keeps the load under one half; `hashOf` recomputes a node's hash.
    template <class HashOf>
    void grow(size_t used, HashOf&& hashOf) {
        if (used * 2 < slots_.size()) return;
        std::vector<uint64_t> old(slots_.size() * 2, 0);
        old.swap(slots_);
        mask_ = slots_.size() - 1;
        for (uint64_t s : old) {
            if (!s) continue;
            uint32_t node = uint32_t(s) - 1;
            // The slot keeps just the top half of the hash, while the position comes from the low
            // bits, so the hash must be computed again.
            uint64_t h = hashOf(node);
            size_t i = h & mask_;
            while (slots_[i]) i = (i + 1) & mask_;
            slots_[i] = s;
        }
    }

private:
    std::vector<uint64_t> slots_;
    size_t mask_;
};

class Search {
public:
    Search(const DealTables& t, const Phase& phase, const SolveLimits& limits, Clock::time_point deadline)
        : t_(t), phase_(phase), limits_(limits), deadline_(deadline) {}

    // Returns the goal node, or -1; `exhausted` tells whether nothing was left to expand.
    long run(uint64_t& expanded, bool& exhausted, bool& outOfTime) {
        Board root = Board::initial(t_);
        int g0 = autoMoves(root, t_, nullptr);
        // The root becomes node 0, where the walk back from a goal stops.
        addNode(root, 0, 0, g0);
        std::vector<Move> moves;
        exhausted = false;
        outOfTime = false;
        for (;;) {
            long idx = pop();
            if (idx < 0) {
                exhausted = true;
                return -1;
            }
            Node& node = nodes_[idx];
            if (node.state == kSuperseded) continue;
            node.state = kClosed;
            Board b = Board::unpack(node.board, t_);
            if (b.won() || finishable(b)) return idx;
            // With a limit of 1000 the 1001st board is counted but not expanded. A goal is
            // recognised before this test and costs nothing.
            if (++expanded > phase_.maxStates) return -1;
            // The clock and the cancel flag are looked at once per 1024 boards to keep the check
            // cheap.
            if ((expanded & 1023) == 0 && stopped()) {
                outOfTime = true;
                return -1;
            }
            // Copied out now, because addNode may reallocate nodes_ and leave `node` dangling.
            int g = node.g;
            moves.clear();
            generateMoves(b, t_, phase_.gen, moves);
            for (Move m : moves) {
                Board c = b;
                int cost = applyMove(c, t_, m, nullptr);
                cost += autoMoves(c, t_, nullptr);
                addNode(c, uint32_t(idx), m.pack(), g + cost);
            }
        }
    }

    const Node& node(long i) const { return nodes_[i]; }

private:
    bool stopped() const {
        if (limits_.cancel && limits_.cancel->load(std::memory_order_relaxed)) return true;
        return limits_.budgetMs > 0 && Clock::now() > deadline_;
    }

    Packed keyOf(const Packed& board) const {
        Packed k = canonical(board);
        // Under the first phase's cap of 2 the turn count stays in the key; under the second's 99
        // boards that differ in nothing else count as one.
        if (phase_.gen.maxRecycles >= 3) k[7] &= ~(3u << 29);  // the count only matters under a cap
        return k;
    }

    void addNode(const Board& c, uint32_t parent, uint32_t move, int g) {
        Packed p = c.pack();
        Packed key = keyOf(p);
        uint64_t h = hashKey(key);
        uint64_t* slot = table_.find(h, [&](uint32_t other) { return keyOf(nodes_[other].board) == key; });
        if (*slot) {
            Node& old = nodes_[uint32_t(*slot) - 1];
            // An equal or dearer way brings nothing new, and an expanded node is not opened again
            // even for a cheaper one.
            if (old.g <= g || old.state == kClosed) return;
            old.state = kSuperseded;
        }
        uint32_t idx = uint32_t(nodes_.size());
        // The board is stored as it is, not in its canonical form, so that the stored moves fit it
        // when replayed.
        nodes_.push_back({p, parent, move, uint16_t(g), kOpen});
        Table::set(slot, h, idx);
        table_.grow(nodes_.size(), [&](uint32_t n) { return hashKey(keyOf(nodes_[n].board)); });
        // A finishable board needs one move per card still off the foundations. With 40 cards
        // there and g = 60, the first phase's default weights give f = 60 + 2 * 12 = 84.
        int rest =
            finishable(c) ? 52 - (c.found[0] + c.found[1] + c.found[2] + c.found[3]) : lowerBound(c, t_);
        int downCards = 0;
        for (int col = 0; col < 7; ++col) downCards += c.down[col];
        size_t f = size_t(phase_.gWeight) * g + size_t(phase_.hWeight) * rest + size_t(phase_.downWeight) * downCards;
        if (f >= buckets_.size()) buckets_.resize(f + 64);
        buckets_[f].push_back(idx);
        // A child can rank below its parent, so the scan position may have to move back.
        minF_ = std::min(minF_, f);
    }

    long pop() {
        while (minF_ < buckets_.size()) {
            auto& bucket = buckets_[minF_];
            if (!bucket.empty()) {
                // Within a bucket the newest node goes first, which favours going deeper among
                // equals.
                uint32_t idx = bucket.back();
                bucket.pop_back();
                return idx;
            }
            ++minF_;
        }
        return -1;
    }

    const DealTables& t_;
    Phase phase_;
    const SolveLimits& limits_;
    Clock::time_point deadline_;
    std::vector<Node> nodes_;
    Table table_;
    std::vector<std::vector<uint32_t>> buckets_;
    size_t minF_ = 0;
};

std::vector<Record> replay(const DealTables& t, const std::vector<Move>& moves) {
    std::vector<Record> rec;
    Board b = Board::initial(t);
    autoMoves(b, t, &rec);
    for (Move m : moves) {
        applyMove(b, t, m, &rec);
        // Automatic moves must run at the same points as in the search, or the next stored move
        // would meet another board.
        autoMoves(b, t, &rec);
    }
    finish(b, t, &rec);
    if (!b.won()) throw std::logic_error("solver: a found solution does not replay to a win");
    return rec;
}

int envInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v ? std::atoi(v) : fallback;
}

}  // namespace

SolveResult solve(const std::array<uint8_t, 52>& codes, int draw, const SolveLimits& limits) {
    DealTables t(codes, draw);
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limits.budgetMs);

    // First a quick search that keeps to two waste turns and skips moves that rarely help, then
    // a full one, whose running dry is a proof.
    // The quick search gets at most half the states, so that a small budget still leaves room for
    // the full search and its proofs.
    uint64_t first = std::min<uint64_t>(limits.maxStates / 2, uint64_t(envInt("SD_A_STATES", 200000)));
    Phase phases[2] = {
        {envInt("SD_A_G", 1), envInt("SD_A_H", 2), envInt("SD_A_D", 0), {false, 2}, first},
        {envInt("SD_B_G", 1), envInt("SD_B_H", 3), envInt("SD_B_D", 0), {true, 99}, limits.maxStates - first},
    };
    SolveResult result;
    for (const Phase& phase : phases) {
        if (phase.maxStates == 0) continue;
        Search search(t, phase, limits, deadline);
        uint64_t expanded = 0;
        bool exhausted = false, outOfTime = false;
        long goal = search.run(expanded, exhausted, outOfTime);
        result.states += expanded;
        if (goal >= 0) {
            std::vector<Move> moves;
            // Collects the moves from goal to root, hence the reversal below. A goal at the root
            // gives an empty list.
            for (long i = goal; i != 0; i = search.node(i).parent)
                moves.push_back(Move::unpack(search.node(i).move));
            std::reverse(moves.begin(), moves.end());
            result.outcome = Outcome::Solved;
            result.records = replay(t, moves);
            return result;
        }
        // When the first phase runs dry, that proves nothing, since it skips moves and caps the
        // turns; the loop goes on to the full search.
        if (exhausted && phase.gen.complete && phase.gen.maxRecycles >= 3) {
            result.outcome = Outcome::Unsolvable;
            return result;
        }
        // Both phases share one deadline, so the next would be stopped too.
        if (outOfTime) break;
    }
    result.outcome = Outcome::Unknown;
    return result;
}

}  // namespace deals
