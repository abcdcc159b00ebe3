#pragma once
// The desktop shortcuts of the card table, bound through the key router while the table is live:
// Ctrl+Z undo (with the undo stock, as the HUD's undo button), H hint, N new game (the HUD's
// deal-again sequence, after asking when a game has begun), Esc closes the top screen, or quits when none is
// open. Added to the stage manager's object by the stage manager itself.
#include <vector>

#include "platform/object.h"
#include "platform/routine.h"

class StageManager;

class StageShortcuts : public Component {
public:
    static constexpr double kDealAgainWait = 0.5;  // the deal-again sequence's pause before dealing

    void OnEnable() override;
    void OnDisable() override;

    void Undo();
    // The undo shop a plain undo opens when no undo is in stock.
    static void OpenUndoShop();
    void Hint();
    // N and the HUD's new-game button: asks through the dialog window first when the game in
    // progress has begun, then deals (DealNewGame).
    void NewGame();
    void DealNewGame();
    void Back();

private:
    StageManager* stage() const;
    static Routine DealAgain(StageManager* stage);
    std::vector<int> bindings;
};
