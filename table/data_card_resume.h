#pragma once
// The records of the game in progress: one player step (or one card of a slot snapshot), and a
// group of them (the step log, or one slot's cards from the bottom up).
#include <tuple>
#include <vector>

#include "platform/record_fields.h"

struct DataCardResume {
    int id = 0;           // the card moved; -99 a draw; 0 a recycle. In a snapshot: the card
    int bestPlaceId = 0;  // the destination; -99 a draw; 0 a recycle. In a snapshot: 0
    int parentID = 0;     // the view parent left; a draw's card count (1 or 3); 0 a recycle
    bool isOpen = false;  // the parent was face up. In a snapshot: the card is face up
    int mCardType = 0;    // the parent's special type (eCardType)

    bool ShiftDeck() const { return id == -99 && bestPlaceId == -99; }
    bool TurnDeck() const { return id == 0 && bestPlaceId == 0; }
    bool operator==(const DataCardResume&) const = default;

    static constexpr auto Fields() {
        using R = DataCardResume;
        return std::make_tuple(JsonField("id", &R::id), JsonField("bestPlaceId", &R::bestPlaceId),
                               JsonField("parentID", &R::parentID), JsonField("isOpen", &R::isOpen),
                               JsonField("mCardType", &R::mCardType));
    }
};

struct DataCardResumeGroup {
    int id = 0;  // the step log: 0; a snapshot group: the slot id
    std::vector<DataCardResume> dataCardResumes;

    bool operator==(const DataCardResumeGroup&) const = default;
    static constexpr auto Fields() {
        using R = DataCardResumeGroup;
        return std::make_tuple(JsonField("id", &R::id), JsonField("dataCardResumes", &R::dataCardResumes));
    }
};
