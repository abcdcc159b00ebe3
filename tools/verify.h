#pragma once
// Replays deal/solution pairs through the game's own engine (Solitaire and its Logic), checking
// every record against the rules, to all 52 cards on the foundations.

#include <string>
#include <vector>

namespace deals {

// The first fault of one pair's replay, or "" when it wins.
std::string verifyPair(const std::string& deal, const std::string& solution, int draw);

struct VerifyReport {
    int passed = 0;
    int failed = 0;
    std::vector<std::string> faults;  // "pair <i>: <first fault>", one per failed pair
    std::vector<int> records;         // records of each passed pair's solution
    int recycles[4] = {};             // passed pairs whose solution turns the waste 0, 1, 2, more times
};

// "records per solution: median ...; waste turns: 0: ..% ..." for the passed pairs.
std::string formatLibraryFigures(const VerifyReport& report);

// A whole library text: CRLF-terminated lines in deal/solution pairs, nothing else.
VerifyReport verifyLibrary(const std::string& text, int draw);

}  // namespace deals
