#pragma once
// Deal strings as the tool reads and writes them: 52 "id:rank:suit:faceUp" parts joined by "*",
// in deal order (columns first, then the stock, first card to draw first).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace deals {

using DealCodes = std::array<uint8_t, 52>;  // card codes 0..51 (the game's id minus one)

// Reads a deal string; on failure returns false and says why in `error`. Besides the format it
// checks that the 52 cards are distinct and that each id agrees with its rank and suit.
bool parseDeal(std::string_view text, DealCodes& codes, std::string& error);

// Every face-up field is "0": the layout turns the column tops up by itself.
std::string formatDeal(const DealCodes& codes);

struct NamedDeal {
    std::string name;  // the line's first word, or its line number when it has one word only
    std::string text;
};

// Lines of "<name> <deal string>" or just "<deal string>"; blank lines are skipped.
std::vector<NamedDeal> readDealList(std::string_view fileText);

}  // namespace deals
