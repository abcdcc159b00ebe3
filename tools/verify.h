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
    std::vector<int> recycles;        // [k]: passed pairs whose solution turns the waste k times
    int overRecycles = 0;             // failed pairs that win, but beyond the waste-turn limit
};

// "records per solution: median ...; waste turns: 0: ..% ..., 1: ..." for the passed pairs, one
// share for every number of turns up to the largest seen.
std::string formatLibraryFigures(const VerifyReport& report);

// A whole library text: CRLF-terminated lines in deal/solution pairs, nothing else. With
// `maxRecycles` >= 0 a pair whose solution turns the waste more often than that fails.
VerifyReport verifyLibrary(const std::string& text, int draw, int maxRecycles = -1);

}  // namespace deals
