#include "engine/solver/solver.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <memory>
#include <new>
#include <stdexcept>
#include <unordered_map>

#include <sys/mman.h>

#include "engine/solver/position.h"
#include "engine/solver/solver_board.h"
#include "engine/solver/solver_shorten.h"

namespace deals {

namespace {

using Clock = std::chrono::steady_clock;

struct Phase {
    int gWeight;  // f = gWeight * g + hWeight * h + downWeight * (face-down cards)
    int hWeight;
    int downWeight;
    MoveGenOptions gen;
    uint64_t maxStates;
    // After the first goal the search goes on for a few more states (the states the first goal
    // took times extraMul, within [extraMin, extraMax]) keeping the cheapest goal, and drops
    // every board that cannot beat it. extraMax 0: the first goal is the answer.
    uint64_t extraMul = 0, extraMin = 0, extraMax = 0;
    // The stock cards still to draw count in h, but in f with this weight instead of hWeight:
    // weighed like the rest, drawing through the stock looks like progress and the search
    // races through it, which costs extra passes.
    int stockWeight = 2;  // at most hWeight
    bool prune = true;    // see SearchSettings::prune
    // Improving a known solution: its cost is the bound from the start, every goal cheaper than
    // the bound is kept without cutting the search short, and a board of the known solution
    // (its table hash, mapped to the moves that remain after it and their index) is a goal too,
    // reached when the search gets there in fewer moves than the solution does.
    const std::unordered_map<uint64_t, std::pair<int, uint32_t>>* known = nullptr;
    int bound = 0;
};

enum NodeState : uint8_t { kOpen, kClosed, kSuperseded };

// One board of the search: 44 bytes. The table keeps the high half of the board's hash, the node
// the low half, so that a lookup compares all 64 bits.
struct Node {
    Packed board;
    uint32_t hashLow;
    uint32_t parentState;  // parent index << 2 | NodeState
    uint16_t move;         // Move::pack() fits in 15 bits
    uint16_t g;

    uint32_t parent() const { return parentState >> 2; }
    NodeState state() const { return NodeState(parentState & 3); }
    void setState(NodeState s) { parentState = (parentState & ~3u) | s; }
};
static_assert(sizeof(Node) == 44);

// Moves pack as kind | a << 8 | b << 16 | c << 24 with kind < 8, a < 32, b < 8 and c < 16: they
// are stored in 16 bits.
uint16_t packMove(uint32_t m) {
    if ((m & ~0x0F0F1F07u) != 0) throw std::logic_error("solver: a move does not fit its 16 bits");
    return uint16_t((m & 7) | ((m >> 8) & 31) << 3 | ((m >> 16) & 7) << 8 | ((m >> 24) & 15) << 11);
}
uint32_t unpackMove(uint16_t v) {
    return uint32_t(v & 7) | uint32_t((v >> 3) & 31) << 8 | uint32_t((v >> 8) & 7) << 16 |
           uint32_t((v >> 11) & 15) << 24;
}

// The nodes in fixed blocks: growing never copies them nor holds two copies at once.
class NodeStore {
public:
    static constexpr int kBlockBits = 16;
    static constexpr size_t kBlock = size_t(1) << kBlockBits;

    size_t size() const { return size_; }
    Node& operator[](size_t i) { return blocks_[i >> kBlockBits][i & (kBlock - 1)]; }
    const Node& operator[](size_t i) const { return blocks_[i >> kBlockBits][i & (kBlock - 1)]; }
    void push_back(const Node& n) {
        if ((size_ & (kBlock - 1)) == 0) blocks_.push_back(std::make_unique_for_overwrite<Node[]>(kBlock));
        (*this)[size_++] = n;
    }

private:
    std::vector<std::unique_ptr<Node[]>> blocks_;
    size_t size_ = 0;
};

// A zero-filled array of plain records straight from the system. Large tables ask for huge
// pages: the lookups land all over the table, and small pages would cost a TLB miss each.
template <class T>
class ZeroedArray {
public:
    explicit ZeroedArray(size_t n) : n_(n) {
        bytes_ = std::max<size_t>(n * sizeof(T), 1);
        void* p = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        if (bytes_ >= (size_t(4) << 20)) madvise(p, bytes_, MADV_HUGEPAGE);
#endif
        data_ = static_cast<T*>(p);
    }
    ~ZeroedArray() {
        if (data_) munmap(data_, bytes_);
    }
    ZeroedArray(const ZeroedArray&) = delete;
    ZeroedArray& operator=(const ZeroedArray&) = delete;
    void swap(ZeroedArray& o) {
        std::swap(data_, o.data_);
        std::swap(n_, o.n_);
        std::swap(bytes_, o.bytes_);
    }
    size_t size() const {
        return n_;
    }
    T& operator[](size_t i) {
        return data_[i];
    }
    const T& operator[](size_t i) const {
        return data_[i];
    }

private:
    T* data_ = nullptr;
    size_t n_ = 0;
    size_t bytes_ = 0;
};

// Open addressing over node indexes, keyed by the full 64-bit hash of the canonical key: two
// different boards meeting on all 64 bits is too rare to matter (about one deal in 10^5 at the
// largest budgets would lose one state), and it spares recomputing keys on every probe and
// every growth. A slot is 8 bytes: the node and the high half of its hash, which also picks the
// slot; the low half lives in the node and is only read when the high halves agree.
class Table {
public:
    explicit Table(int bits = 16) : slots_(size_t(1) << bits), mask_((size_t(1) << bits) - 1) {}

    struct Slot {
        uint32_t node = 0;  // index + 1; 0 while empty
        uint32_t hashHigh = 0;
    };

    // The slot for this hash: an existing entry or the empty slot where it belongs.
    Slot* find(uint64_t hash, const NodeStore& nodes) {
        const uint32_t high = uint32_t(hash >> 32), low = uint32_t(hash);
        for (size_t i = high & mask_;; i = (i + 1) & mask_) {
            Slot& s = slots_[i];
            if (!s.node || (s.hashHigh == high && nodes[s.node - 1].hashLow == low)) return &s;
        }
    }
    void prefetch(uint64_t hash) const { __builtin_prefetch(&slots_[uint32_t(hash >> 32) & mask_]); }
    static void set(Slot* slot, uint64_t hash, uint32_t node) { *slot = {node + 1, uint32_t(hash >> 32)}; }
    // Keeps the load under three quarters: with slots this small, a probe seldom leaves its cache
    // line, and the table takes 11 to 21 bytes a board.
    void grow(size_t used) {
        if (used * 4 < slots_.size() * 3) return;
        ZeroedArray<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        mask_ = slots_.size() - 1;
        for (size_t k = 0; k < old.size(); ++k) {
            const Slot& s = old[k];
            if (!s.node) continue;
            size_t i = s.hashHigh & mask_;
            while (slots_[i].node) i = (i + 1) & mask_;
            slots_[i] = s;
        }
    }

private:
    ZeroedArray<Slot> slots_;
    size_t mask_;
};

// The table key of a packed board in a search that allows `maxRecycles` waste turns.
Packed searchKey(const Packed& board, int draw, int maxRecycles, bool prune) {
    Packed k = canonical(board);
    if (maxRecycles < 3) return k;
    k[7] &= ~(3u << 29);  // the count only matters under a cap
    if (prune) {
        // With the waste turned at will, every waste position that draws and turns lead to
        // and back from is the same board: they offer the same talon moves, and each of those
        // ends in the same board. In draw one that is every position; in draw three the
        // positions a fresh pass stops at (multiples of three, and the end of the talon).
        const uint32_t waste = (k[7] >> 24) & 31;
        const uint32_t cards = uint32_t(countBits(k[7] & 0xffffff));
        if (draw == 1 || waste % 3 == 0 || waste == cards) k[7] &= ~(31u << 24);
    }
    return k;
}

class Search {
public:
    Search(const DealTables& t, const Board& start, const Phase& phase, const SolveLimits& limits,
           Clock::time_point deadline)
        : t_(t), start_(start), phase_(phase), limits_(limits), deadline_(deadline) {}

    // Returns the goal node (the cheapest found, when improving), or -1; `exhausted` tells
    // whether nothing was left to expand.
    long run(uint64_t& expanded, bool& exhausted, bool& outOfTime) {
        Board root = start_;
        int g0 = autoMoves(root, t_, nullptr);
        bound_ = phase_.known ? phase_.bound : 0;
        best_ = -1;
        joinAt_ = -1;
        long& best = best_;
        addNode(root, 0, 0, g0);
        std::vector<Move> moves;
        exhausted = false;
        outOfTime = false;
        uint64_t stopAt = phase_.maxStates;
        for (;;) {
            long idx = pop();
            if (idx < 0) {
                exhausted = true;
                return best;
            }
            Node& node = nodes_[size_t(idx)];
            if (node.state() == kSuperseded) continue;
            node.setState(kClosed);
            Board b = Board::unpack(node.board, t_);
            if (bound_ > 0 && node.g + remaining(b) >= bound_) continue;  // the bound fell since
            if (b.won() || finishable(b)) {
                if (best < 0) firstGoalAt_ = Clock::now();
                if (phase_.extraMax == 0 && !phase_.known) return idx;
                int cost = node.g + remaining(b);
                if (bound_ == 0 || cost < bound_) {
                    if (best < 0 && !phase_.known) {
                        uint64_t extra =
                            std::clamp(expanded * phase_.extraMul, phase_.extraMin, phase_.extraMax);
                        stopAt = std::min(stopAt, expanded + extra);
                    }
                    best = idx;
                    joinAt_ = -1;
                    bound_ = cost;
                }
                continue;
            }
            if (expanded >= stopAt) return best;  // counted only when expanded
            ++expanded;
            if ((expanded & 1023) == 0 && stopped()) {
                outOfTime = true;
                return best;
            }
            int g = node.g;
            moves.clear();
            generateMoves(b, t_, phase_.gen, moves);
            // All children first, their table slots fetched ahead, then the lookups.
            children_.clear();
            for (Move m : moves) {
                Board c = b;
                int cost = applyMove(c, t_, m, nullptr);
                cost += autoMoves(c, t_, nullptr);
                Child child;
                if (!prepare(c, m.pack(), g + cost, child, &b, &node.board)) continue;
                table_.prefetch(child.hash);
                children_.push_back(child);
            }
            for (const Child& child : children_) insert(child, uint32_t(idx));
        }
    }

    const Node& node(long i) const { return nodes_[size_t(i)]; }
    Clock::time_point firstGoalAt() const { return firstGoalAt_; }
    // When improving: the index in the known solution where the best goal joins it (-1: the
    // goal is a win of its own).
    long joinAt() const { return joinAt_; }

private:
    bool stopped() const {
        if (limits_.cancel && limits_.cancel->load(std::memory_order_relaxed)) return true;
        return limits_.budgetMs > 0 && Clock::now() > deadline_;
    }

    Packed keyOf(const Packed& board) const {
        return searchKey(board, t_.draw, phase_.gen.maxRecycles, phase_.prune);
    }

    // A board about to join the search, with what its insertion needs.
    struct Child {
        Packed board;
        uint64_t hash;
        uint32_t move;
        int g, rest, down, stock;
    };

    // False when the board cannot beat the best goal found so far.
    // `parent` and its packed form, when given, spare packing the columns the move left alone.
    bool prepare(const Board& c, uint32_t move, int g, Child& child, const Board* parent = nullptr,
                 const Packed* parentPacked = nullptr) const {
        child.rest = remaining(c);
        if (bound_ > 0 && g + child.rest >= bound_) return false;
        child.board = parent ? packChanged(c, *parent, *parentPacked) : c.pack();
        child.hash = hashKey(keyOf(child.board));
        child.move = move;
        child.g = g;
        child.down = 0;
        for (int col = 0; col < 7; ++col) child.down += c.down[col];
        int left = countBits(c.talon) - c.waste;
        child.stock = t_.draw == 1 ? left : (left + 2) / 3;
        return true;
    }

    void addNode(const Board& c, uint32_t parent, uint32_t move, int g) {
        Child child;
        if (prepare(c, move, g, child)) insert(child, parent);
    }

    void insert(const Child& child, uint32_t parent) {
        const int g = child.g;
        const uint64_t h = child.hash;
        // A board of the known solution reached in fewer moves: a cheaper solution.
        const std::pair<int, uint32_t>* join = nullptr;
        if (phase_.known) {
            auto it = phase_.known->find(h);
            if (it != phase_.known->end() && g + it->second.first < bound_) join = &it->second;
        }
        Table::Slot* slot = table_.find(h, nodes_);
        if (slot->node) {
            Node& old = nodes_[slot->node - 1];
            if (old.g <= g) return;
            if (old.state() == kClosed) {
                // Not searched again, but the way there is kept for the cheaper solution.
                if (join) {
                    nodes_.push_back(
                        {child.board, uint32_t(h), parent << 2 | kClosed, packMove(child.move), uint16_t(g)});
                    joined(uint32_t(nodes_.size() - 1), g, *join);
                }
                return;
            }
            old.setState(kSuperseded);
        }
        if (nodes_.size() >= (size_t(1) << 30)) throw std::length_error("solver: too many boards");
        uint32_t idx = uint32_t(nodes_.size());
        nodes_.push_back({child.board, uint32_t(h), parent << 2 | kOpen, packMove(child.move), uint16_t(g)});
        Table::set(slot, h, idx);
        table_.grow(nodes_.size());
        size_t f = size_t(phase_.gWeight) * size_t(g) + size_t(phase_.hWeight) * size_t(child.rest) +
                   size_t(phase_.downWeight) * size_t(child.down);
        f -= size_t(phase_.hWeight - phase_.stockWeight) * size_t(child.stock);
        if (f >= buckets_.size()) buckets_.resize(f + 64);
        buckets_[f].push_back(idx);
        minF_ = std::min(minF_, f);
        if (join) joined(idx, g, *join);
    }

    void joined(uint32_t idx, int g, const std::pair<int, uint32_t>& join) {
        bound_ = g + join.first;
        best_ = idx;
        joinAt_ = long(join.second);
    }

    // Exact for a board that only has to be played up, else a lower bound.
    int remaining(const Board& c) const {
        return finishable(c) ? 52 - (c.found[0] + c.found[1] + c.found[2] + c.found[3]) : lowerBound(c, t_);
    }

    long pop() {
        while (minF_ < buckets_.size()) {
            auto& bucket = buckets_[minF_];
            if (!bucket.empty()) {
                uint32_t idx = bucket.back();
                bucket.pop_back();
                return idx;
            }
            ++minF_;
        }
        return -1;
    }

    const DealTables& t_;
    Board start_;
    Phase phase_;
    const SolveLimits& limits_;
    Clock::time_point deadline_;
    NodeStore nodes_;
    Table table_;
    std::vector<std::vector<uint32_t>> buckets_;
    size_t minF_ = 0;
    int bound_ = 0;
    long best_ = -1, joinAt_ = -1;
    std::vector<Child> children_;
    Clock::time_point firstGoalAt_{};
};

// A set of 64-bit hashes by open addressing. It starts small and doubles, so that a deal
// answered within a few hundred boards touches a few pages only.
class HashSet {
public:
    explicit HashSet(int bits) : slots_(size_t(1) << bits, 0), mask_(slots_.size() - 1) {}

    // True when `h` was not in the set (it is now).
    bool insert(uint64_t h) {
        h |= 1;  // 0 marks an empty slot
        for (size_t i = size_t(h >> 32) & mask_;; i = (i + 1) & mask_) {
            if (slots_[i] == h) return false;
            if (slots_[i] == 0) {
                slots_[i] = h;
                if (++used_ * 4 >= slots_.size() * 3) grow();
                return true;
            }
        }
    }

private:
    void grow() {
        std::vector<uint64_t> old(slots_.size() * 2, 0);
        old.swap(slots_);
        mask_ = slots_.size() - 1;
        for (uint64_t h : old) {
            if (!h) continue;
            size_t i = size_t(h >> 32) & mask_;
            while (slots_[i]) i = (i + 1) & mask_;
            slots_[i] = h;
        }
    }

    std::vector<uint64_t> slots_;
    size_t mask_;
    size_t used_ = 0;
};

// The greedy order of the depth-first search: the moves most likely to lead somewhere first.
// Turning a face-down card counts most (the more cards still under it, the more), then cards
// going home, then talon cards coming into play; moves that only shuffle face-up cards around
// come last.
int moveScore(const Board& b, Move m) {
    switch (m.kind) {
        case kTabFound:
            return b.nUp[m.a] == 1 && b.down[m.a] > 0 ? 100 + b.down[m.a] : 60;
        case kTabTab:
            if (m.c == 0) return b.down[m.a] > 0 ? 90 + b.down[m.a] : 10;  // else it empties a column
            return b.playable(b.up[m.a][m.c - 1]) ? 70 : 5;                // it uncovers a card for home
        case kTalonFound:
            return m.c ? 35 : 55;
        case kTalonTab:
            return m.c ? 20 : 40;
        default:
            return 0;  // a card back from its foundation
    }
}

// Depth-first search for any solution, over the quick moves in the greedy order, remembering
// every board entered so that none is entered twice.
class DepthFirst {
public:
    DepthFirst(const DealTables& t, const MoveGenOptions& gen, bool prune, const SolveLimits& limits,
               Clock::time_point deadline)
        : t_(t), gen_(gen), prune_(prune), limits_(limits), deadline_(deadline), seen_(12) {}

    // True with the solution's moves in `path`; `expanded` counts the boards entered.
    bool run(const Board& start, uint64_t maxStates, uint64_t& expanded, std::vector<Move>& path,
             bool& outOfTime) {
        outOfTime = false;
        path.clear();
        Board root = start;
        autoMoves(root, t_, nullptr);
        if (root.won() || finishable(root)) return true;
        push(root, root.pack());
        while (!stack_.empty()) {
            Frame& f = stack_.back();
            if (f.next == f.end) {
                pool_.resize(f.begin);
                stack_.pop_back();
                if (!path.empty()) path.pop_back();
                continue;
            }
            const Move m = pool_[f.next++];
            Board c = f.board;
            applyMove(c, t_, m, nullptr);
            autoMoves(c, t_, nullptr);
            if (c.won() || finishable(c)) {
                path.push_back(m);
                return true;
            }
            const Packed packed = packChanged(c, f.board, f.packed);
            if (!seen_.insert(hashKey(searchKey(packed, t_.draw, gen_.maxRecycles, prune_)))) continue;
            if (++expanded > maxStates) return false;
            if ((expanded & 255) == 0 && stopped()) {
                outOfTime = true;
                return false;
            }
            path.push_back(m);
            push(c, packed);  // `f` is not used past this point
        }
        return false;
    }

private:
    struct Frame {
        Board board;
        Packed packed;
        uint32_t begin, end, next;
    };

    void push(const Board& b, const Packed& packed) {
        moves_.clear();
        generateMoves(b, t_, gen_, moves_);
        scored_.clear();
        for (Move m : moves_) scored_.push_back({moveScore(b, m), m});
        std::stable_sort(scored_.begin(), scored_.end(),
                         [](const Scored& x, const Scored& y) { return x.score > y.score; });
        const uint32_t begin = uint32_t(pool_.size());
        for (const Scored& s : scored_) pool_.push_back(s.move);
        stack_.push_back({b, packed, begin, uint32_t(pool_.size()), begin});
    }

    bool stopped() const {
        if (limits_.cancel && limits_.cancel->load(std::memory_order_relaxed)) return true;
        return limits_.budgetMs > 0 && Clock::now() > deadline_;
    }

    struct Scored {
        int score;
        Move move;
    };

    const DealTables& t_;
    MoveGenOptions gen_;
    bool prune_;
    const SolveLimits& limits_;
    Clock::time_point deadline_;
    HashSet seen_;
    std::vector<Frame> stack_;
    std::vector<Move> pool_, moves_;
    std::vector<Scored> scored_;
};

std::vector<Record> replay(const DealTables& t, const Board& start, const std::vector<Move>& moves) {
    std::vector<Record> rec;
    Board b = start;
    autoMoves(b, t, &rec);
    for (Move m : moves) {
        applyMove(b, t, m, &rec);
        autoMoves(b, t, &rec);
    }
    finish(b, t, &rec);
    if (!b.won()) throw std::logic_error("solver: a found solution does not replay to a win");
    return rec;
}

}  // namespace

SolveResult solve(const std::array<uint8_t, 52>& codes, int draw, const SolveLimits& limits) {
    const Clock::time_point t0 = Clock::now();
    DealTables t(codes, draw);
    const double tablesMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    SolveResult r = solveFromBoard(t, Board::initial(t), limits, true);
    if (r.firstMs >= 0) r.firstMs += tablesMs;
    return r;
}

SolveResult solveFromBoard(const DealTables& t, const Board& start, const SolveLimits& limits,
                           bool fromDeal) {
    const Clock::time_point began = Clock::now();
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limits.budgetMs);

    // First quick searches that keep to one and two waste turns and skip moves that rarely help,
    // then one over the quick moves with any number of turns, then a full one, whose running dry
    // is a proof. The first phases get at most a share of the states, so that a small budget
    // still leaves room for the full search and its proofs.
    const SearchSettings& set = limits.search;
    uint64_t first = std::min<uint64_t>(limits.maxStates / 2, set.twoTurnStates);
    uint64_t zero = std::min<uint64_t>(limits.maxStates / 4, set.oneTurnStates);
    uint64_t second = std::min<uint64_t>((limits.maxStates - first - zero) / 2, set.quickStates);
    auto phaseOf = [](const PhaseWeights& w, MoveGenOptions gen, uint64_t states) {
        Phase p{w.g, w.h, w.down, gen, states};
        return p;
    };
    Phase phases[4] = {
        phaseOf(set.oneTurn, {false, set.oneTurnRecycles}, zero),
        phaseOf(set.twoTurn, {false, 2}, first),
        phaseOf(set.quick, {false, 99}, second),
        phaseOf(set.full, {true, 99}, limits.maxStates - first - zero - second),
    };
    const bool capped = set.capDirect && limits.maxRecycles >= 0 && limits.maxRecycles < 3;
    if (capped) {
        // The quick search with any number of turns would be the two-turn one again: its
        // states go to that one.
        phases[1].maxStates += phases[2].maxStates;
        phases[2].maxStates = 0;
        for (Phase& phase : phases)
            phase.gen.maxRecycles = std::min(phase.gen.maxRecycles, limits.maxRecycles);
    }
    for (Phase& phase : phases) {
        phase.gen.kingForEmpty = set.kingForEmpty;
        phase.extraMul = set.extraMul;
        phase.extraMin = set.extraMin;
        phase.extraMax = set.extraMax;
        phase.prune = set.prune;
    }
    // The first two searches, where most deals are won, do not let stock draws pass for
    // progress; the later ones, for the hard deals, do: it gets them through the stock sooner.
    for (int p = 0; p < 4; ++p) {
        phases[p].stockWeight = std::min(phases[p].hWeight, p < 2 ? set.stockWeight : phases[p].hWeight);
    }
    auto pathOf = [](const Search& search, long goal) {
        std::vector<Move> moves;
        for (long i = goal; i != 0; i = search.node(i).parent())
            moves.push_back(Move::unpack(unpackMove(search.node(i).move)));
        std::reverse(moves.begin(), moves.end());
        return moves;
    };
    SolveResult result;
    if (set.prune) {
        Board root = Board::initial(t);
        autoMoves(root, t, nullptr);
        if (deadlocked(root, t)) {
            result.outcome = Outcome::Unsolvable;
            return result;
        }
    }
    int found = -1;  // the phase that found a solution
    std::vector<Move> best;
    uint64_t findStates = 0;
    auto msSince = [](Clock::time_point t0) {
        return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    };
    if (limits.firstAnswer && set.firstStates > 0) {
        MoveGenOptions gen{false, limits.maxRecycles >= 0 ? limits.maxRecycles : 99, set.kingForEmpty};
        DepthFirst dfs(t, gen, set.prune, limits, deadline);
        uint64_t expanded = 0;
        bool outOfTime = false;
        const bool won =
            dfs.run(start, std::min(set.firstStates, limits.maxStates), expanded, best, outOfTime);
        result.states += expanded;
        if (won) {
            result.outcome = Outcome::Solved;
            result.firstMs = msSince(began);
            result.records = replay(t, start, best);
            return result;
        }
        if (outOfTime) return result;
    }
    for (int p = 0; p < 4 && found < 0; ++p) {
        const Phase& phase = phases[p];
        if (phase.maxStates == 0) continue;
        Search search(t, start, phase, limits, deadline);
        uint64_t expanded = 0;
        bool exhausted = false, outOfTime = false;
        long goal = search.run(expanded, exhausted, outOfTime);
        result.states += expanded;
        if (goal >= 0) {
            found = p;
            findStates = expanded;
            result.firstMs = std::chrono::duration<double, std::milli>(search.firstGoalAt() - began).count();
            best = pathOf(search, goal);
            break;
        }
        if (exhausted && phase.gen.complete && (capped || phase.gen.maxRecycles >= 3)) {
            result.outcome = Outcome::Unsolvable;
            return result;
        }
        if (outOfTime) break;
    }
    if (found < 0) {
        result.outcome = Outcome::Unknown;
        return result;
    }
    result.outcome = Outcome::Solved;

    // A solution that turns the waste more than twice cannot be won under Vegas's limit: a
    // search over every move within two turns, given a share of the states, looks for one.
    const int cap = limits.maxRecycles >= 0 ? std::min(2, limits.maxRecycles) : 2;
    // Turns already made before the start board count against the cap too.
    const int recycles = start.recycles + recyclesUsed(replay(t, start, best));
    uint64_t improve = std::min(std::max(findStates * set.vegasMul, set.vegasMin), set.vegasMax);
    improve = std::min<uint64_t>(improve, limits.maxStates - std::min(limits.maxStates, result.states));
    if (recycles > cap && improve > 0) {
        Phase phase = phaseOf(set.vegas, {true, cap}, improve);
        Search search(t, start, phase, limits, deadline);
        uint64_t expanded = 0;
        bool exhausted = false, outOfTime = false;
        long goal = search.run(expanded, exhausted, outOfTime);
        result.states += expanded;
        if (goal >= 0) best = pathOf(search, goal);
    }
    // The solution found is the bound of a search from the deal that looks for a cheaper one,
    // every board of the solution a goal with the rest of it known; a gain starts another round
    // with the new solution, up to `improveRounds`.
    auto improveOnce = [&](uint64_t states, const PhaseWeights& weights) {
        std::unordered_map<uint64_t, std::pair<int, uint32_t>> known;
        const int total = solutionCost(t, best);
        if (total < 0) return false;
        Board b = start;
        int c = autoMoves(b, t, nullptr);
        for (size_t i = 0;; ++i) {
            // The same board with fewer waste turns made can go on the same way.
            Board fewer = b;
            for (int r = 0; r <= b.recycles; ++r) {
                fewer.recycles = uint8_t(r);
                auto [it, added] = known.try_emplace(hashKey(searchKey(fewer.pack(), t.draw, cap, set.prune)),
                                                     total - c, uint32_t(i));
                if (!added && it->second.first > total - c) it->second = {total - c, uint32_t(i)};
            }
            if (i == best.size()) break;
            c += applyMove(b, t, best[i], nullptr);
            c += autoMoves(b, t, nullptr);
        }
        Phase phase = phaseOf(weights, {set.improveComplete, cap, set.kingForEmpty}, states);
        phase.prune = set.prune;
        phase.stockWeight = phase.hWeight;
        phase.known = &known;
        phase.bound = total;
        Search search(t, start, phase, limits, deadline);
        uint64_t expanded = 0;
        bool exhausted = false, outOfTime = false;
        long goal = search.run(expanded, exhausted, outOfTime);
        result.states += expanded;
        if (goal < 0) return false;
        std::vector<Move> next = pathOf(search, goal);
        if (search.joinAt() >= 0) {
            std::vector<Move> joined;
            if (!spliceRest(t, next, best, size_t(search.joinAt()), joined)) return false;
            next = std::move(joined);
        }
        const int cost = solutionCost(t, next);
        if (cost < 0 || cost >= total || recyclesUsed(replay(t, start, next)) > cap) return false;
        best = std::move(next);
        return true;
    };
    if (fromDeal && limits.shorten && !limits.firstAnswer) {
        // The rounds take turns between the two weightings; they stop when both fail in turn.
        int failed = 0;
        for (int round = 0; round < set.improveRounds && failed < 2; ++round) {
            uint64_t states = std::min<uint64_t>(
                set.improveStates, limits.maxStates - std::min(limits.maxStates, result.states));
            if (states == 0) break;
            const PhaseWeights& w = round % 2 && set.improveAlt.g > 0 ? set.improveAlt : set.improve;
            if (improveOnce(states, w)) {
                failed = 0;
            } else {
                ++failed;
                if (set.improveAlt.g == 0) break;
            }
        }
    }
    ShortenOptions shorten;
    shorten.depth = set.shortenDepth;
    shorten.passes = set.shortenPasses;
    shorten.maxBoards = set.shortenBoards;
    shorten.maxRecycles = cap;
    if (fromDeal && limits.shorten && shorten.depth > 0) best = shortenSolution(t, std::move(best), shorten);
    result.records = replay(t, start, best);
    if (limits.maxRecycles >= 0 && start.recycles + recyclesUsed(result.records) > limits.maxRecycles) {
        result.outcome = Outcome::Unknown;
        result.records.clear();
        result.overRecycles = true;
    }
    return result;
}

}  // namespace deals
