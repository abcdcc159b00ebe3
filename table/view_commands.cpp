/*
 * Each command makes its call on the table view in execute and the opposite call in unexecute, so
 * a step can be played and taken back. The `executed` flag tells which of the two ran last.
 * MoveCardCommand checks it and throws on a call out of turn, while the turn, lift and deck
 * commands only set it. The hint and the shake keep no such state.
 */
#include "table/view_commands.h"

#include <stdexcept>

#include "table/continue_match_link.h"

void MoveCardCommand::execute() {
    if (executed) throw std::logic_error("Cant execute command already executed");
    // The flag below is set even when this call is skipped, so a move replayed during a restore
    // can still be undone later.
    if (ContinueMatchLink::LoadSuccess()) viewer->MoveCard(id, dest_id, animation, false);
    executed = true;
}

void MoveCardCommand::unexecute() {
    if (!executed) throw std::logic_error("Cant undo command not executed yet");
    viewer->MoveCard(id, parent_id, animation, false);
    executed = false;
}

void TurnCardCommand::execute() {
    viewer->TurnCard(id, true);
    executed = true;
}

void TurnCardCommand::unexecute() {
    viewer->TurnCard(id, open);
    executed = false;
}

void LiftCardCommand::execute() {
    viewer->TurnCard(id, true);
    viewer->LiftCard(id);
    executed = true;
}

void LiftCardCommand::unexecute() {
    // Face first: the cards put back on it take the fan step of its face.
    viewer->TurnCard(id, open);
    viewer->PutCardBack(id, parent_id);
    executed = false;
}

void ShiftDeckCommand::execute() {
    viewer->ShiftDeck(forward);
    executed = true;
}

void ShiftDeckCommand::unexecute() {
    viewer->ShiftDeck(!forward);
    executed = false;
}

void TurnDeckCommand::execute() {
    viewer->TurnDeck(forward);
    executed = true;
}

void TurnDeckCommand::unexecute() {
    viewer->TurnDeck(!forward);
    executed = false;
}

void MoveHintCommand::execute() {
    viewer->MoveCard(id, dest_id, true, true);
}

void ShakeCardCommand::execute() {
    viewer->ShakeCard(id);
}

void ShakeCardCommand::unexecute() {
    throw std::logic_error("Shake can't be unexecuted!");
}
