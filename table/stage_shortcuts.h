#pragma once
// The desktop shortcuts of the card table, bound through the key router while the table is live:
// Ctrl+Z undo (with the undo stock, as the HUD's undo button), H hint, N new game (the new-game
// screen and its video), Esc closes the top screen, or asks whether to
// quit when none is shown. Added to the stage manager's object by the stage manager itself.
#include <vector>

#include "platform/object.h"
#include "platform/routine.h"

class StageManager;

class StageShortcuts : public Component {
public:
    static constexpr double kDealAgainWait = 0.5;  // the deal-again sequence's pause before dealing
    // The question Esc asks at the bare table.
    static constexpr const char* kQuitTitle = "QUIT GAME";
    static constexpr const char* kQuitText = "Leave the table?\nYour game is kept for next time.";
    static constexpr const char* kQuitButton = "Quit";

    void OnEnable() override;
    void OnDisable() override;

    void Undo();
    // The undo shop a plain undo opens when no undo is in stock.
    static void OpenUndoShop();
    void Hint();
    // N and the HUD's new-game button: the new-game screen ("ChangeAgainScreen"), whose video
    // deals a fresh game (DealNewGame).
    void NewGame();
    void DealNewGame();
    void Back();

private:
    StageManager* stage() const;
    static Routine DealAgain(StageManager* stage);
    std::vector<int> bindings;
};
