#pragma once
// The special reward type of a face-down card.
// TODO(merge): the player record's resource types will own this enumeration; include theirs then.
enum class eCardType { none = 0, red = 1, gold = 2 };
