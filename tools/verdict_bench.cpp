#include "tools/verdict_bench.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <random>
#include <sstream>
#include <stdexcept>

#include "engine/solver/position.h"
#include "engine/solver/solver_board.h"
#include "tools/bench.h"
#include "tools/deal_text.h"

namespace deals {

namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

std::vector<Record> parseRecords(const std::string& text) {
    std::vector<Record> out;
    std::istringstream in(text);
    std::string part;
    while (std::getline(in, part, '*')) {
        Record r;
        char c1 = 0, c2 = 0;
        std::istringstream p(part);
        if (!(p >> r.action >> c1 >> r.idFrom >> c2 >> r.idTo) || c1 != ':' || c2 != ':') {
            throw std::runtime_error("verdict bench: unreadable record \"" + part + "\"");
        }
        out.push_back(r);
    }
    return out;
}

int talonCard(const Board& b, const DealTables& t, int n) {
    uint32_t m = b.talon;
    for (; n > 0; --n) m &= m - 1;
    return t.stock[std::countr_zero(m)];
}

// The column or foundation a record's target names: a column 0..6, or 7 + suit.
int targetOf(const Board& b, int idTo) {
    for (int c = 0; c < 7; ++c) {
        if (idTo == columnSlot(c) || (b.nUp[c] && b.top(c) + 1 == idTo)) return c;
    }
    for (int s = 0; s < 4; ++s) {
        if (idTo == foundationSlot(s) || (b.found[s] && codeOf(s, b.found[s]) + 1 == idTo)) return 7 + s;
    }
    return -1;
}

// Plays one record on the solver's board, as the game would; false when it cannot be played.
bool playRecord(Board& b, const DealTables& t, const Record& r) {
    const int n = countBits(b.talon);
    switch (r.action) {
        case kTurnCard:
            return true;  // the move before it turned the card already
        case kShiftDeckOnece:
        case kShiftDeckTwice:
        case kShiftDeckThird:
            if (b.waste >= n) return false;
            b.waste = uint8_t(std::min(n, b.waste + r.action - kShiftDeckOnece + 1));
            return true;
        case kReverseDeck:
            if (b.waste < n) return false;
            b.waste = 0;
            if (b.recycles < 3) ++b.recycles;
            return true;
        case kMove:
            break;
        default:
            return false;
    }
    const int card = r.idFrom - 1, to = targetOf(b, r.idTo);
    if (card < 0 || card >= 52 || to < 0) return false;
    const bool home = to >= 7;
    if (b.waste > 0 && talonCard(b, t, b.waste - 1) == card) {
        applyMove(b, t, {uint8_t(home ? kTalonFound : kTalonTab), b.waste, uint8_t(home ? 0 : to), 0},
                  nullptr);
        return true;
    }
    for (int c = 0; c < 7; ++c) {
        for (int i = 0; i < b.nUp[c]; ++i) {
            if (b.up[c][i] != card) continue;
            if (home) {
                if (i != b.nUp[c] - 1) return false;
                applyMove(b, t, {kTabFound, uint8_t(c), 0, 0}, nullptr);
            } else {
                applyMove(b, t, {kTabTab, uint8_t(c), uint8_t(to), uint8_t(i)}, nullptr);
            }
            return true;
        }
    }
    const int s = suitOf(card);
    if (!home && b.found[s] == rankOf(card)) {
        applyMove(b, t, {kFoundTab, uint8_t(s), uint8_t(to), 0}, nullptr);
        return true;
    }
    return false;
}

struct Timer {
    std::vector<double> ms;
    VerdictTimes times;

    SolveResult measure(const DealTables& t, const Board& b, const VerdictBenchOptions& o) {
        const Clock::time_point t0 = Clock::now();
        const SolveResult r = solveFromBoard(t, b, o.limits, false);
        const double took = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        ms.push_back(took);
        ++times.positions;
        if (took <= o.fastMs) {
            ++times.fast;
        } else {
            ++times.slow[r.outcome == Outcome::Solved ? 0 : r.outcome == Outcome::Unsolvable ? 1 : 2];
        }
        if (r.outcome == Outcome::Solved) ++times.solved;
        if (r.outcome == Outcome::Unsolvable) ++times.unsolvable;
        if (r.outcome == Outcome::Unknown) ++times.unknown;
        return r;
    }
    VerdictTimes done() {
        times.medianMs = median(ms);
        times.p90Ms = percentile(ms, 0.9);
        times.maxMs = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
        return times;
    }
};

}  // namespace

VerdictBenchReport runVerdictBench(const std::string& library, const VerdictBenchOptions& o,
                                   std::ostream* log) {
    const std::vector<std::string> lines = splitLines(library);
    if (lines.size() % 2) throw std::runtime_error("verdict bench: the library is not deal/solution pairs");
    const int pairs = std::min<int>(o.pairs, int(lines.size() / 2));
    std::vector<DealCodes> deals(size_t(std::max(pairs, 0)));
    Timer along, random;
    for (int i = 0; i < pairs; ++i) {
        std::string error;
        if (!parseDeal(lines[size_t(2 * i)], deals[size_t(i)], error)) {
            throw std::runtime_error("verdict bench: pair " + std::to_string(i + 1) + ": " + error);
        }
        const DealTables t(deals[size_t(i)], o.draw);
        Board b = Board::initial(t);
        along.measure(t, b, o);
        for (const Record& r : parseRecords(lines[size_t(2 * i + 1)])) {
            if (!playRecord(b, t, r)) {
                throw std::runtime_error("verdict bench: pair " + std::to_string(i + 1) +
                                         ": a record does not play on the solver's board");
            }
            if (r.action == kTurnCard || b.won()) continue;
            // A stored solution goes on from here: a position on it answered lost is a fault.
            if (along.measure(t, b, o).outcome == Outcome::Unsolvable) {
                ++along.times.wrong;
                if (log) *log << "pair " << (i + 1) << ": a position on its solution answered lost\n";
            }
        }
        if (log)
            *log << "pair " << (i + 1) << ": " << along.times.positions << " positions so far\n"
                 << std::flush;
    }
    std::mt19937_64 rng(o.seed);
    MoveGenOptions every;  // every legal move, any number of waste turns
    std::vector<Move> moves;
    for (int g = 0; g < o.randomGames && pairs > 0; ++g) {
        const DealTables t(deals[size_t(g % pairs)], o.draw);
        Board b = Board::initial(t);
        random.measure(t, b, o);
        for (int step = 0; step < o.randomSteps; ++step) {
            moves.clear();
            generateMoves(b, t, every, moves);
            if (moves.empty()) break;
            applyMove(b, t, moves[size_t(rng() % moves.size())], nullptr);
            if (b.won()) break;
            random.measure(t, b, o);
        }
        if (log)
            *log << "random game " << (g + 1) << ": " << random.times.positions << " positions so far\n"
                 << std::flush;
    }
    return {along.done(), random.done()};
}

std::string formatVerdictBench(const VerdictBenchReport& r, double fastMs) {
    std::ostringstream o;
    o.setf(std::ios::fixed);
    o.precision(3);
    auto line = [&](const char* what, const VerdictTimes& v) {
        o << what << ": " << v.positions << " positions (" << v.solved << " winnable, " << v.unsolvable
          << " lost, " << v.unknown << " unknown); within " << fastMs << " ms: " << v.fast << " ("
          << (v.positions ? 100.0 * v.fast / v.positions : 0) << " %); ms median " << v.medianMs << ", p90 "
          << v.p90Ms << ", max " << v.maxMs << "; the slower ones " << v.slow[0] << " winnable, " << v.slow[1]
          << " lost, " << v.slow[2] << " unknown";
        if (v.wrong) o << "; FAULT: " << v.wrong << " positions on a stored solution answered lost";
        o << '\n';
    };
    line("along the stored solutions", r.alongSolutions);
    line("random legal play", r.randomPlay);
    return o.str();
}

}  // namespace deals
