#pragma once
// A special card of the current deal as the player record keeps it.
#include <tuple>

#include "frame/card_type.h"
#include "platform/record_fields.h"

struct SpecialCard {
    eCardType mType = eCardType::none;
    int mID = 0;

    bool operator==(const SpecialCard&) const = default;
    static constexpr auto Fields() {
        return std::make_tuple(JsonField("mType", &SpecialCard::mType), JsonField("mID", &SpecialCard::mID));
    }
};
