#pragma once
// `--autoplay undo`: takes the game on the table back to its deal one undo at a time, as the undo
// button does, and logs after every step whether the rules engine and the table view agree card by
// card. It starts once the table is live (a saved game restored, or a deal dealt) and at rest;
// headless it ends the run when nothing is left to undo. Whole-program tests read its log lines.
#include "platform/object.h"

class UndoWalker : public Component {
public:
    static constexpr int kSettleFrames = 2;  // settled frames in a row that mean "at rest"

    explicit UndoWalker(bool headless) : headless(headless) {}
    void Update() override;

private:
    bool tableAtRest();

    bool headless;
    bool started = false;
    bool done = false;
    int undos = 0;
    int stillFrames = 0;
};
