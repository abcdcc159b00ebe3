#pragma once
// The kinds of card motion, each with its own smoothing time in the view.
enum class Speed {
    Deal = 0,
    Deck = 1,
    Move = 2,
    Undo = 3,
    Hint = 4,
    AutoComplete = 5,
    Solution1x = 6,
    Solution2x = 7,
    Solution3x = 8
};
