// Solving a game in progress: positions taken from the middle of real solutions are solved again,
// the answer replays to a win from there, waste turns already made count against the limit, and a
// table the compact board cannot hold is answered as unknown without a search.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>

#include "engine/solver/position.h"
#include "engine/solver/record.h"

namespace deals {
namespace {

using Codes = std::array<uint8_t, 52>;

// Shuffles by hand, swapping each place from the last down with one at or below it. The output of
// mt19937 is fixed by the standard while that of std::shuffle is not, so a seed names the same
// deal with every library.
Codes shuffled(uint32_t seed) {
    Codes c;
    for (int i = 0; i < 52; ++i) c[size_t(i)] = uint8_t(i);
    std::mt19937 rng(seed);
    for (size_t i = 51; i > 0; --i) std::swap(c[i], c[rng() % (i + 1)]);
    return c;
}

// "id:rank:suit:face" cards joined with "*": the codes are the ids minus one.
Codes parse(const std::string& deal) {
    // Reading a number stops at the first colon, so "52:13:3:0" yields id 52 and code 51; rank,
    // suit and face are ignored. There is no bounds check: the text must hold at most 52 cards.
    Codes c{};
    std::stringstream in(deal);
    std::string card;
    size_t i = 0;
    while (std::getline(in, card, '*')) c[i++] = uint8_t(std::stoi(card) - 1);
    return c;
}

// Lays the codes out column by column: column k takes k + 1 codes in a row, the first k of them
// face down. Column 2 gets codes 3 to 5 with two face down, the seven columns use up codes 0 to
// 27, and the other 24 become the stock, whose front is the next card drawn.
Position dealt(const Codes& codes, int draw) {
    Position p;
    p.deal = codes;
    p.draw = draw;
    size_t n = 0;
    for (int k = 0; k < 7; ++k) {
        for (int i = 0; i <= k; ++i) p.columns[size_t(k)].cards.push_back(codes[n++]);
        p.columns[size_t(k)].faceDown = k;
    }
    while (n < 52) p.stock.push_back(codes[n++]);
    return p;
}

// Plays the solver's records on a position as the table would.
class Player {
public:
    // Keeps a reference, so every applied record changes the caller's position in place, and that
    // position must outlive the player.
    explicit Player(Position& p) : p(p) {}

    // Returns false when a record does not fit the table. It checks where cards lie, not whether
    // rank and colour allow the move. Records name cards by ids from 1, the piles hold codes from
    // 0, hence the minus one throughout.
    bool Apply(const Record& r) {
        switch (r.action) {
            case kMove:
                return move(uint8_t(r.idFrom - 1), r.idTo);
            case kTurnCard:
                for (auto& col : p.columns) {
                    // A column is ready for a turn when its face-down count equals its size: four
                    // cards with three face down become three and three once the top one leaves,
                    // and the turn lowers the count to two. The test for more than zero keeps
                    // empty columns away from back().
                    if (col.faceDown > 0 && int(col.cards.size()) == col.faceDown &&
                        col.cards.back() == r.idFrom - 1) {
                        --col.faceDown;
                        return true;
                    }
                }
                return false;
            case kShiftDeckOnece:
            case kShiftDeckTwice:
            case kShiftDeckThird:
                // Relies on the three draw actions having consecutive values: the third gives k =
                // 0, 1, 2 and so three cards. If the stock runs out midway the answer is false,
                // but the cards already drawn stay in the waste.
                for (int k = 0; k <= r.action - kShiftDeckOnece; ++k) {
                    if (p.stock.empty()) return false;
                    p.waste.push_back(p.stock.front());
                    p.stock.erase(p.stock.begin());
                }
                return true;
            case kReverseDeck:
                // The waste is filled oldest card first, so handing it over whole puts the first
                // drawn card at the front again. The swap leaves the waste empty because the stock
                // was. The count matters later, when the solver sets it against its limit.
                if (!p.stock.empty()) return false;
                p.stock.swap(p.waste);
                ++p.recycles;
                return true;
        }
        return false;
    }
    bool Won() const {
        size_t home = 0;
        for (const auto& f : p.foundations) home += f.size();
        return home == 52;
    }

private:
    // Finds the pile a move goes to, named either by its slot or by the card on top of it. A
    // buried card gives null, and so does a waste card, since nothing may be put on the waste.
    std::vector<uint8_t>* pileOf(int id) {
        for (int c = 0; c < 7; ++c)
            if (id == columnSlot(c)) return &p.columns[size_t(c)].cards;
        for (int s = 0; s < 4; ++s)
            if (id == foundationSlot(s)) return &p.foundations[size_t(s)];
        // Slots have been dealt with by now, so the narrowing to one byte sees card ids.
        const uint8_t code = uint8_t(id - 1);
        for (auto& col : p.columns)
            if (!col.cards.empty() && col.cards.back() == code) return &col.cards;
        for (auto& f : p.foundations)
            if (!f.empty() && f.back() == code) return &f;
        return nullptr;
    }
    // The target is looked up before anything is lifted, and a card that is not found lifts
    // nothing, so a failed move leaves the position as it was. A face-down card uncovered here
    // stays down until its own turn record.
    bool move(uint8_t code, int to) {
        std::vector<uint8_t>* target = pileOf(to);
        if (!target) return false;
        std::vector<uint8_t> run;
        if (!p.waste.empty() && p.waste.back() == code) {
            p.waste.pop_back();
            run = {code};
        } else {
            for (auto& col : p.columns) {
                // The search starts past the face-down cards, so those cannot be picked up. From a
                // column the card takes along everything lying on it.
                auto it = std::find(col.cards.begin() + col.faceDown, col.cards.end(), code);
                if (it != col.cards.end()) {
                    // Copied before the erase, which makes the iterator invalid.
                    run.assign(it, col.cards.end());
                    col.cards.erase(it, col.cards.end());
                    break;
                }
            }
            // The top card of a foundation may also come back to the tableau; the check for an
            // empty run skips this when the card was already found.
            for (auto& f : p.foundations)
                if (run.empty() && !f.empty() && f.back() == code) {
                    f.pop_back();
                    run = {code};
                }
        }
        if (run.empty()) return false;
        target->insert(target->end(), run.begin(), run.end());
        return true;
    }
    Position& p;
};

// A shared cap on the number of states, so that a hard deal gives up instead of searching on.
SolveLimits limits() {
    SolveLimits l;
    l.maxStates = 100'000;
    return l;
}

// A solved deal of this draw mode among the first shuffles.
Codes solvedDeal(int draw, SolveResult& result) {
    // The loop has no upper bound and ends with the first seed the solver wins. The caller also
    // receives that win through the result argument.
    for (uint32_t seed = 1;; ++seed) {
        const Codes c = shuffled(seed);
        result = solve(c, draw, limits());
        if (result.outcome == Outcome::Solved) return c;
    }
}

class SolvePositionByDraw : public ::testing::TestWithParam<int> {};

TEST_P(SolvePositionByDraw, SolvesFromTheDealAndFromTheMiddleOfAGameAndTheAnswerWinsFromThere) {
    const int draw = GetParam();
    SolveResult whole;
    const Codes codes = solvedDeal(draw, whole);
    // Starts from the untouched deal, a third of the way in and halfway: for 120 records that is
    // 0, 40 and 60.
    for (size_t cut : {size_t(0), whole.records.size() / 3, whole.records.size() / 2}) {
        SCOPED_TRACE("cut " + std::to_string(cut));
        // A turn belongs to the move before it: never stop between the two.
        while (cut < whole.records.size() && whole.records[cut].action == kTurnCard) ++cut;
        Position p = dealt(codes, draw);
        Player player(p);
        for (size_t i = 0; i < cut; ++i) ASSERT_TRUE(player.Apply(whole.records[i]));
        // The player still refers to the same position, so the new records go on from the cut, and
        // reaching 52 cards home proves the answer and not just the outcome.
        const SolveResult r = solvePosition(p, limits());
        ASSERT_EQ(r.outcome, Outcome::Solved);
        for (const Record& rec : r.records) ASSERT_TRUE(player.Apply(rec));
        EXPECT_TRUE(player.Won());
    }
}

INSTANTIATE_TEST_SUITE_P(Draws, SolvePositionByDraw, ::testing::Values(1, 3));

TEST(SolvePosition, WasteTurnsAlreadyMadeCountAgainstTheLimit) {
    // A draw-three deal that cannot be won without turning the waste.
    Codes codes{};
    // Looks for a deal that is solved under the usual limits but not when no waste turn is
    // allowed, so turns are what decides it.
    for (uint32_t seed = 1;; ++seed) {
        codes = shuffled(seed);
        SolveLimits noTurn = limits();
        noTurn.maxRecycles = 0;
        if (solve(codes, 3, limits()).outcome == Outcome::Solved &&
            solve(codes, 3, noTurn).outcome != Outcome::Solved)
            break;
    }
    Position p = dealt(codes, 3);
    SolveLimits vegas = limits();
    vegas.maxRecycles = 2;
    EXPECT_EQ(solvePosition(p, vegas).outcome, Outcome::Solved);  // both turns still to come
    p.recycles = 2;                                               // both turns made
    // With two turns made and a limit of two, none remain, which is the case the deal was chosen
    // to fail. The check is for not solved, since the search may also end without a verdict.
    const SolveResult r = solvePosition(p, vegas);
    EXPECT_NE(r.outcome, Outcome::Solved);
    EXPECT_TRUE(r.records.empty());
}

// A draw-one deal where putting the Five of Clubs on the Six of Hearts (once the Six is on the
// Seven of Clubs) takes away the only way the Five of Spades can uncover its column.
constexpr const char* kTrapDeal =
    "52:13:3:0*40:1:3:0*44:5:3:0*45:6:3:0*6:6:0:0*33:7:2:0*24:11:1:0*12:12:0:0*27:1:2:0*28:2:2:0*"
    "25:12:1:0*50:11:3:0*35:9:2:0*4:4:0:0*41:2:3:0*46:7:3:0*14:1:1:0*26:13:1:0*43:4:3:0*51:12:3:0*"
    "2:2:0:0*17:4:1:0*34:8:2:0*47:8:3:0*37:11:2:0*42:3:3:0*1:1:0:0*15:2:1:0*19:6:1:0*31:5:2:0*20:7:1:0*"
    "21:8:1:0*22:9:1:0*30:4:2:0*10:10:0:0*9:9:0:0*29:3:2:0*18:5:1:0*49:10:3:0*48:9:3:0*7:7:0:0*5:5:0:0*"
    "39:13:2:0*11:11:0:0*38:12:2:0*13:13:0:0*3:3:0:0*8:8:0:0*32:6:2:0*23:10:1:0*16:3:1:0*36:10:2:0";

TEST(SolvePosition, ProvesAPositionLostAndTheOneBeforeItWinnable) {
    Position p = dealt(parse(kTrapDeal), 1);
    Player player(p);
    const int sixHearts = 19, fiveClubs = 31, sevenClubs = 33;
    ASSERT_TRUE(player.Apply({kShiftDeckOnece}));
    ASSERT_TRUE(player.Apply({kMove, sixHearts, sevenClubs}));
    ASSERT_TRUE(player.Apply({kShiftDeckOnece}));
    SolveLimits first = limits();
    first.firstAnswer = true;  // the verdict's mode: a depth-first search first
    EXPECT_EQ(solvePosition(p, limits()).outcome, Outcome::Solved);
    EXPECT_EQ(solvePosition(p, first).outcome, Outcome::Solved);
    ASSERT_TRUE(player.Apply({kMove, fiveClubs, sixHearts}));
    EXPECT_EQ(solvePosition(p, limits()).outcome, Outcome::Unsolvable);
    EXPECT_EQ(solvePosition(p, first).outcome, Outcome::Unsolvable);
}

// A draw-three deal whose first moves leave the Two of Hearts on the waste in mid-pass, with
// the Ace of Diamonds two cards under the end of the talon: sending the Two home there shifts every
// later draw by one, and the Ace is never on top again; leaving it, the next pass reaches the Ace.
constexpr const char* kMidPassDeal =
    "16:3:1:0*45:6:3:0*44:5:3:0*42:3:3:0*9:9:0:0*2:2:0:0*18:5:1:0*38:12:2:0*23:10:1:0*8:8:0:0*48:9:3:0*"
    "30:4:2:0*36:10:2:0*22:9:1:0*31:5:2:0*11:11:0:0*29:3:2:0*41:2:3:0*19:6:1:0*3:3:0:0*26:13:1:0*"
    "4:4:0:0*7:7:0:0*5:5:0:0*20:7:1:0*40:1:3:0*51:12:3:0*33:7:2:0*35:9:2:0*17:4:1:0*52:13:3:0*"
    "24:11:1:0*43:4:3:0*49:10:3:0*21:8:1:0*34:8:2:0*25:12:1:0*13:13:0:0*14:1:1:0*28:2:2:0*50:11:3:0*"
    "10:10:0:0*39:13:2:0*47:8:3:0*37:11:2:0*6:6:0:0*32:6:2:0*46:7:3:0*15:2:1:0*27:1:2:0*1:1:0:0*"
    "12:12:0:0";

TEST(SolvePosition, ADrawThreeWasteCardInMidPassIsNotSentHomeBehindThePlayersBack) {
    Position p = dealt(parse(kMidPassDeal), 3);
    Player player(p);
    const Record opening[] = {
        {kMove, 33, 8},  {kTurnCard, 51},   {kMove, 51, 26},   {kTurnCard, 40},   {kMove, 40, -104},
        {kTurnCard, 20}, {kShiftDeckThird}, {kShiftDeckThird}, {kShiftDeckThird}, {kShiftDeckThird},
        {kMove, 28, 16}, {kMove, 14, -101}, {kShiftDeckThird}, {kShiftDeckThird}, {kShiftDeckThird},
    };
    for (const Record& r : opening) ASSERT_TRUE(player.Apply(r));
    ASSERT_EQ(p.waste.back(), 14);  // the Two of Hearts, which could go home
    for (bool firstAnswer : {false, true}) {
        SCOPED_TRACE(firstAnswer ? "first answer" : "best first");
        SolveLimits l = limits();
        l.firstAnswer = firstAnswer;
        const SolveResult r = solvePosition(p, l);
        ASSERT_EQ(r.outcome, Outcome::Solved);
        Position q = p;
        Player from(q);
        for (const Record& rec : r.records) ASSERT_TRUE(from.Apply(rec));
        EXPECT_TRUE(from.Won());
    }
}

// Tables the compact board cannot hold: each is answered Unknown before any search.
TEST(SolvePosition, ATableTheBoardCannotHoldIsUnknownWithoutASearch) {
    SolveResult whole;
    const Codes codes = solvedDeal(1, whole);
    Position mid = dealt(codes, 1);
    Player player(mid);
    for (size_t i = 0; i < whole.records.size() / 3; ++i) ASSERT_TRUE(player.Apply(whole.records[i]));
    // The changes below swap the first two talon cards and remove one, so at least two must be
    // there.
    ASSERT_GE(mid.stock.size() + mid.waste.size(), 2u);
    // The unchanged position is solved, so each Unknown below comes from the change made to it.
    ASSERT_EQ(solvePosition(mid, limits()).outcome, Outcome::Solved);

    struct Case {
        const char* name;
        void (*change)(Position&);
    };
    const Case cases[] = {
        {"a face-down card that the deal did not give its column",
         [](Position& p) {
             // Swaps the lowest cards of the first two columns that have face-down cards. Pile
             // sizes, face-down counts and the set of 52 cards stay the same; just the match with
             // the deal is broken.
             std::vector<uint8_t>* first = nullptr;
             for (auto& col : p.columns) {
                 if (col.faceDown == 0) continue;
                 if (!first) {
                     first = &col.cards;
                 } else {
                     std::swap((*first)[0], col.cards[0]);
                     return;
                 }
             }
         }},
        {"a face-up run that is not a build",
         [](Position& p) {
             // Moves a talon card onto the first column with an open top that it may not be built
             // on. A black five, for instance, passes over a red six and lands on some other card.
             // No card is lost, so the broken run is what must be noticed.
             std::vector<uint8_t>& from = p.waste.empty() ? p.stock : p.waste;
             const uint8_t card = from.back();
             for (auto& col : p.columns) {
                 if (col.cards.size() <= size_t(col.faceDown)) continue;
                 const uint8_t top = col.cards.back();
                 if (rankOf(top) == rankOf(card) + 1 && isRed(top) != isRed(card)) continue;
                 from.pop_back();
                 col.cards.push_back(card);
                 return;
             }
         }},
        {"the talon out of the deal's order",
         [](Position& p) {
             // Waste followed by stock is the order in which the deal gave the talon. The first
             // two cards trade places and the list is cut again at the same point, so both sizes
             // stay as they were.
             std::vector<uint8_t> talon = p.waste;
             talon.insert(talon.end(), p.stock.begin(), p.stock.end());
             std::swap(talon[0], talon[1]);
             p.waste.assign(talon.begin(), talon.begin() + long(p.waste.size()));
             p.stock.assign(talon.begin() + long(p.waste.size()), talon.end());
         }},
        {"a card missing", [](Position& p) { (p.stock.empty() ? p.waste : p.stock).pop_back(); }},
        {"more face-down cards than the deal gave", [](Position& p) { p.columns[0].faceDown = 1; }},
        {"a draw of two", [](Position& p) { p.draw = 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes its own copy, so the changes do not add up.
        Position p = mid;
        c.change(p);
        const SolveResult r = solvePosition(p, limits());
        EXPECT_EQ(r.outcome, Outcome::Unknown);
        // Zero states shows that the table was turned down before the search began, not given up
        // on during it.
        EXPECT_EQ(r.states, 0u);
    }
}

}  // namespace
}  // namespace deals
