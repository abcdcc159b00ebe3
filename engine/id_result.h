#pragma once

#include "engine/card.h"

// Where an id lies on the board, as answered by Data::IdAnalizator. A default-constructed result
// is also the answer for an id that is not on the board.
struct IdResult {
    int id = NULL_CARD;
    bool isFind = false;             // a foundation or tableau slot, or a card
    bool isBase = false;             // a slot id (an empty pile position)
    bool isInThronBase = false;      // a foundation slot id
    bool isInCommunityBase = false;  // a tableau slot id
    bool isCard = false;
    bool isInDeck = false;
    bool isInThron = false;
    bool isInCommunity = false;
    // The live card inside Data, or null when the id is not a card. It points into the board, so
    // it is only valid until the next change of the layout.
    const Card* card = nullptr;
    int conteinerIndex = -1;  // holder index 0..11, also set for a slot id
    int elementIndex = -1;
    bool isFirst = false;
    bool isLast = false;
    int parentId = NULL_CARD;  // the card below, or the slot id when the card lies at the bottom
};
