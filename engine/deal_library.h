#pragma once

// The deal libraries and their two text formats.
//
// A library is a text of CRLF-terminated lines (the last line end may be missing) in pairs: line 2i is deal
// i's deal string, line 2i + 1 its solution string. A deal string is the 52 cards in deal order joined by
// "*", each "id:rank:suit:faceUp" ("1" is face up, anything else face down; the layout turns the column tops
// up in any case). A solution string is the move records in playing order joined by "*", each
// "action:idFrom:idTo" with the ContractCommand::State numbers.

#include <array>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/card.h"
#include "engine/contract_command.h"
#include "engine/utils.h"

// A deal or solution string that cannot be read; what() names the part and field that failed,
// e.g. "deal string: card 7 \"12:x:0:0\": rank \"x\" is not an integer".
class DealFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A library of which no pair can be played: the game cannot deal at all.
class DealLibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Turns the two strings of a pair into what the engine is built from. Stateless.
class CalendarParser {
public:
    // One card per "*"-separated part. Id, rank and suit are decimal integers within the 16-bit
    // signed range (sign and surrounding blanks allowed); fields after the fourth are ignored.
    // Throws DealFormatError.
    static std::vector<Card> DeckParse(const std::string& deck);

    // One record per "*"-separated part: three 32-bit decimal integers, the action being one of
    // the ContractCommand::State values. Throws DealFormatError.
    static std::vector<ContractCommand> SolutionCommandsParse(const std::string& commands);
};

// One pair of a library, read and checked: what Solitaire is built from.
struct DealPair {
    std::array<std::string, 2> strings;  // {deal string, solution string}
    std::vector<Card> cards;
    std::vector<ContractCommand> commands;
    int index = -1;  // the pair's index in its library
};

// One deal library, split into lines, handing out random pairs.
//
// The engine knows only the standard library, so it cannot open the game's resources itself:
// SolutionAsset(bool) asks the loader installed with SetTextLoader() for the text of the draw-one
// (true) or draw-three (false) library. The game installs a loader over its resources at start-up;
// tests and tools build a SolutionAsset straight from a text instead.
class SolutionAsset {
public:
    using TextLoader = std::function<std::string(bool isOneCard)>;

    // Replaces the process-wide loader; an empty function removes it.
    static void SetTextLoader(TextLoader loader);

    // Reads the library of the draw mode through the loader. Throws DealLibraryError when no
    // loader is installed or the loader throws.
    explicit SolutionAsset(bool isOneCard);
    // A library given as its text.
    explicit SolutionAsset(std::string text);
    explicit SolutionAsset(const char* text) : SolutionAsset(std::string(text)) {}

    // Number of complete pairs: a final line end adds no pair, and a last line without one still
    // completes its pair.
    int Count() const { return static_cast<int>((txtLines.size() - 1) / 2); }

    // {deal string, solution string} of a uniformly chosen pair, carriage returns removed. Throws
    // DealLibraryError when the library has no pair.
    std::array<std::string, 2> Get();

    // Pair `index` as it stands in the text, carriage returns removed.
    std::array<std::string, 2> Pair(int index) const;

    // Draws pairs at random until one parses and holds the 52 cards of a pack; a broken pair is
    // not drawn again, and one log line says how many were refused and why the first was (its
    // bytes escaped). Throws
    // DealLibraryError, saying how many pairs failed, when none is usable.
    DealPair GetPlayable();

    // Reads and checks pair `index`; throws DealFormatError naming what failed.
    DealPair Parse(int index) const;

    const std::vector<std::string>& Lines() const { return txtLines; }

private:
    std::vector<std::string> txtLines;
    std::string name;  // for messages: "draw-one library", "draw-three library" or "deal library"
    Utils utils;
};
