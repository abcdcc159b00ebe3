#pragma once
// Short texts about the table for the autoplay log lines: a digest of where every card lies and
// whether it is face up, and the counters of the game in progress. Whole-program tests compare
// these lines across runs of the program.
#include <string>

class IDebugGame;
class StageManager;

namespace TableReport {
// Sixteen hex digits over every card's place and face, in card order.
std::string Digest(const IDebugGame& side);
// "moves M, score S, time T, first arrivals F, table D" (time in whole seconds; first arrivals
// are the cards already paid for reaching a foundation; the digest is the rules engine's).
std::string Describe(const StageManager& stage);
}  // namespace TableReport
