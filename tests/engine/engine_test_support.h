#pragma once

// Small builders shared by the engine tests: cards by suit and rank, standard deals, and boards
// laid out card by card for the rule tests.

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/card.h"
#include "engine/contract_command.h"
#include "engine/data.h"
#include "engine/engine_log.h"
#include "engine/solitaire.h"
#include "engine/utils.h"

// Readable test output for move records.
inline void PrintTo(const ContractCommand& command, std::ostream* out) {
    *out << command.ToString();
}

namespace enginetest {

enum SuitCode { kDiamonds = 0, kHearts = 1, kClubs = 2, kSpades = 3 };

inline int Id(int suit, int rank) {
    return 13 * suit + rank;
}
inline Card Up(int suit, int rank) {
    return Card(Id(suit, rank), rank, suit, true);
}
inline Card Down(int suit, int rank) {
    return Card(Id(suit, rank), rank, suit, false);
}

// The 52 cards in id order (c0 is id 1), all face down.
inline std::vector<Card> OrderedDeck(std::size_t count = 52) {
    std::vector<Card> cards;
    for (int id = 1; id <= static_cast<int>(count); ++id) {
        const int suit = (id - 1) / 13;
        cards.push_back(Down(suit, id - 13 * suit));
    }
    return cards;
}

// A board given pile by pile, bottom card first. Foundations are in slot order -101..-104
// (Hearts, Diamonds, Clubs, Spades); the deck is the engine's list: stock first, then waste.
struct Layout {
    std::array<std::vector<Card>, 7> columns{};
    std::array<std::vector<Card>, 4> foundations{};
    std::vector<Card> deck{};
};

// A Solitaire whose live board is the layout. Its dealt layout (Restart) stays the ordered deal.
inline std::unique_ptr<Solitaire> MakeGame(const Layout& layout, std::vector<ContractCommand> solution = {}) {
    auto game = std::make_unique<Solitaire>(OrderedDeck(), std::move(solution));
    Data::HolderArray& holder = game->GetData().Holder();
    holder[Data::DECK_INDEX].SetElement(layout.deck);
    for (int i = 0; i < 4; ++i) holder[Data::THRON_MIN_INDEX + i].SetElement(layout.foundations[i]);
    for (int i = 0; i < 7; ++i) holder[Data::COMMUNITY_MIN_INDEX + i].SetElement(layout.columns[i]);
    return game;
}

// Every engine log line written while it lives.
class LogCapture {
public:
    LogCapture() {
        SetEngineLogHook([this](EngineLogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { SetEngineLogHook({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;
};

// Fixes every random source made while it lives, so a test can repeat a choice per seed.
class ScopedSeed {
public:
    explicit ScopedSeed(std::uint64_t seed) { Utils::SetGlobalSeed(seed); }
    ~ScopedSeed() { Utils::ClearGlobalSeed(); }
    ScopedSeed(const ScopedSeed&) = delete;
    ScopedSeed& operator=(const ScopedSeed&) = delete;
};

inline std::vector<int> Ids(const std::vector<Card>& cards) {
    std::vector<int> ids;
    for (const Card& card : cards) ids.push_back(card.Id());
    return ids;
}

inline std::vector<int> Range(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

}  // namespace enginetest
