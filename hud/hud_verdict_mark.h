#pragma once
// The solver's verdict as a small mark at the hint button's upper left, where the stock badges of
// the other tools sit on the right. Grey-blue "?" while nothing is known, green tick when the game
// can be won, red cross once the solver has proved there is no win from here; hidden when off.
#include <vector>

#include "table/i_stage_hud.h"

class Button;

class HudVerdictMark {
public:
    // The mark goes on the button named "Hint" among `buttons` (the action row's).
    explicit HudVerdictMark(const std::vector<Button*>& buttons) : buttons_(buttons) {}

    void SetVerdict(TableVerdict verdict);
    TableVerdict ShownVerdict() const { return shown_; }

private:
    const std::vector<Button*>& buttons_;
    TableVerdict shown_ = TableVerdict::Off;
};
