#pragma once
// The special reward type of a face-down card: a red one offers money when opened, a gold one coins.
// Shared by the card items, the stage manager and the player record.
enum class eCardType { none = 0, red = 1, gold = 2 };
