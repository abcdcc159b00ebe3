/*
 * Converts deals between text and card codes, and splits a deal file into named entries.
 * readDealList only separates names from deal strings; parseDeal is where a string is checked,
 * card by card, before its codes can be used. Both rest on split, and formatDeal is the reverse of
 * parseDeal.
 */
#include "tools/deal_text.h"

#include <charconv>

namespace deals {

namespace {

// Empty parts are kept, so "a**b" gives three and an empty text gives one. The parts are views
// into s, whose characters must outlive them.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t end = s.find(sep, start);
        parts.push_back(
            s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

bool toInt(std::string_view s, int& v) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must fill the whole text: "12x" stops early at the x and is refused.
    return ec == std::errc() && ptr == s.data() + s.size() && !s.empty();
}

}  // namespace

bool parseDeal(std::string_view text, DealCodes& codes, std::string& error) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' '))
        text.remove_suffix(1);
    std::vector<std::string_view> parts = split(text, '*');
    if (parts.size() != 52) {
        error = "a deal has " + std::to_string(parts.size()) + " cards, not 52";
        return false;
    }
    uint64_t seen = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        std::vector<std::string_view> f = split(parts[i], ':');
        int id, rank, suit;
        // The fourth field has to be there but its value is not read.
        if (f.size() < 4 || !toInt(f[0], id) || !toInt(f[1], rank) || !toInt(f[2], suit)) {
            error = "card " + std::to_string(i + 1) + " \"" + std::string(parts[i]) +
                    "\" is not id:rank:suit:faceUp";
            return false;
        }
        // Rank 5 of suit 2 must have id 13 * 2 + 5 = 31. Passing this also puts id in 1..52, which
        // the shifts below rely on.
        if (rank < 1 || rank > 13 || suit < 0 || suit > 3 || id != 13 * suit + rank) {
            error =
                "card " + std::to_string(i + 1) + " \"" + std::string(parts[i]) + "\" is no card of the pack";
            return false;
        }
        if (seen >> (id - 1) & 1) {
            error = "card id " + std::to_string(id) + " appears twice";
            return false;
        }
        seen |= uint64_t(1) << (id - 1);
        // Codes are written as the cards pass, so a failure further on leaves the array partly
        // filled.
        codes[i] = uint8_t(id - 1);
    }
    return true;
}

std::string formatDeal(const DealCodes& codes) {
    std::string out;
    for (size_t i = 0; i < codes.size(); ++i) {
        int c = codes[i];
        if (i) out += '*';
        // Code 30 becomes "31:5:2:0".
        out += std::to_string(c + 1) + ':' + std::to_string(c % 13 + 1) + ':' + std::to_string(c / 13) + ":0";
    }
    return out;
}

std::vector<NamedDeal> readDealList(std::string_view fileText) {
    std::vector<NamedDeal> out;
    int line = 0;
    for (std::string_view l : split(fileText, '\n')) {
        // Blank lines are counted too, so a number used as a name matches the line in the file.
        ++line;
        while (!l.empty() && (l.back() == '\r' || l.back() == ' ')) l.remove_suffix(1);
        if (l.empty()) continue;
        size_t space = l.find(' ');
        if (space == std::string_view::npos) {
            out.push_back({std::to_string(line), std::string(l)});
        } else {
            out.push_back({std::string(l.substr(0, space)), std::string(l.substr(space + 1))});
        }
    }
    return out;
}

}  // namespace deals
