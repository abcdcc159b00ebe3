/*
 * Turns a list of move records into text and counts its moves and waste turns in single passes.
 */
#include "engine/solver/record.h"

namespace deals {

std::string formatSolution(const std::vector<Record>& records) {
    std::string out;
    out.reserve(records.size() * 9);
    for (size_t i = 0; i < records.size(); ++i) {
        // Separating before all but the first leaves no trailing mark: {1, 5, -105} and {2, 7, -1}
        // give "1:5:-105*2:7:-1".
        if (i > 0) out += '*';
        out += std::to_string(records[i].action);
        out += ':';
        out += std::to_string(records[i].idFrom);
        out += ':';
        out += std::to_string(records[i].idTo);
    }
    return out;
}

int uniformMoves(const std::vector<Record>& records) {
    int n = 0;
    for (const Record& r : records) {
        // A shift counts once, whichever of the three shift actions it is.
        if (r.action != kTurnCard && r.action != kNothing) ++n;
    }
    return n;
}

int recyclesUsed(const std::vector<Record>& records) {
    int n = 0;
    for (const Record& r : records) {
        if (r.action == kReverseDeck) ++n;
    }
    return n;
}

}  // namespace deals
