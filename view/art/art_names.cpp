/*
 * Builds sprite names from numbers; apart from the suit, values go into the name unchecked.
 */
#include "view/art/art_names.h"

namespace ArtNames {
char SuitLetter(int suit) {
    static const char kLetters[4] = {'d', 'h', 'c', 's'};
    // The range test keeps a bad suit from reading outside the table.
    return suit >= 0 && suit < 4 ? kLetters[suit] : '?';
}

std::string CardFace(int skin, int suit, int rank) {
    return "Cards/skin" + std::to_string(skin) + "/" + SuitLetter(suit) + "_" + std::to_string(rank);
}

std::string CardBack(int index) {
    return "Cards/back_" + std::to_string(index);
}

std::string Background(int index, bool portrait) {
    return std::string(portrait ? "Backgrounds/portrait_" : "Backgrounds/landscape_") + std::to_string(index);
}
}  // namespace ArtNames
