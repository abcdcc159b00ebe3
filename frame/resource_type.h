#pragma once
// The resource kinds of the economy. Their numbers are stored in save files and in the
// configuration tables, so they never change (there is no 5).
#include <optional>
#include <string>
#include <tuple>

#include "frame/card_type.h"

enum class ResourceType {
    GOLD = 0,
    None = 1,
    MONEY = 2,
    iphonePiece = 3,
    Undo = 4,
    Tips = 6,
    Score = 7,
    amazonPiece1 = 8,
    amazonPiece2 = 9,
    amazonPiece3 = 10,
    lottoTicket = 11,
    slotPrizePool = 101,
};

// The enumerator's name ("slotPrizePool"): the key of a resource in saved maps.
std::string ResourceTypeName(ResourceType type);

enum class eItemType { none = 0, gold = 1, cash = 2, score = 3, undo = 4, magicWand = 5 };
