#include "table/solit_commands.h"

#include "engine/solitaire.h"
#include "table/continue_match_link.h"

void MoveCardSolitCommand::execute() {
    manager->Move(id, dest_id);
    executed = true;
}

void MoveCardSolitCommand::unexecute() {
    manager->Move(id, parent_id);
    executed = false;
}

bool TurnCardSolitCommand::IsOpen(bool fallback) const {
    if (!engine) return fallback;
    const Card* card = engine->GetData().FindCard(id);
    return card ? card->IsOpened() : fallback;
}

void TurnCardSolitCommand::execute() {
    flipped = false;
    // With no engine this reads false and the check after the turn reads true, so flipped becomes
    // true. A card already face up reads true, is not turned, and leaves flipped false.
    const bool before = IsOpen(false);
    if (!before) {
        manager->TurnCard(id);
        // The manager ignores the turn while a saved game is replayed; remember only a real flip.
        flipped = IsOpen(true) != before;
    }
    executed = true;
}

void TurnCardSolitCommand::unexecute() {
    if (!engine) {
        manager->TurnCard(id);
    } else if (flipped) {
        manager->TurnCard(id);
        flipped = false;
    }
    executed = false;
}

void ShiftDeckSolitCommand::execute() {
    manager->ShiftDeck();
    executed = true;
}

void ShiftDeckSolitCommand::unexecute() {
    manager->UndoShiftDeck();
    executed = false;
}

void TurnDeckSolitCommand::execute() {
    manager->ReverseDeck(false);
    executed = true;
}

void TurnDeckSolitCommand::unexecute() {
    manager->ReverseDeck(true);
    executed = false;
}

void SetThronCradCommand::execute() {
    manager->SetThronCardMove(id, true);
    executed = true;
}

void SetThronCradCommand::unexecute() {
    manager->SetThronCardMove(id, false);
    executed = false;
}

void SetCommunityCardCommand::execute() {
    manager->SetCommunityCardMove(id, true);
    executed = true;
}

void SetCommunityCardCommand::unexecute() {
    manager->SetCommunityCardMove(id, false);
    executed = false;
}

void ScoringCommand::execute() {
    manager->Score(score);
    // A whereID of 0 scores without the animation; undo never shows one.
    if (whereID != 0) manager->ShowAddScoreAni(whereID, score);
    executed = true;
}

void ScoringCommand::unexecute() {
    manager->Score(-score);
    executed = false;
}

void LiftCardSolitCommand::execute() {
    lifted = turned = false;
    // As the other engine-side commands: live, or replaying a saved game's steps.
    if (engine && (ContinueMatchLink::LoadSuccess() || ContinueMatchLink::IsLoadingContinueMatchData())) {
        below = engine->GetParentID(id);
        const Card* card = engine->GetData().FindCard(id);
        turned = card && !card->IsOpened();
        if (turned) engine->TurnCard(id);
        lifted = engine->LiftCardToTop(id);
    }
    executed = true;
}

void LiftCardSolitCommand::unexecute() {
    // Undone in reverse order: back to its place first, then face down if the pull had turned it.
    if (engine && lifted) engine->PutCardBackOn(id, below);
    if (engine && turned) engine->TurnCard(id);
    lifted = turned = false;
    executed = false;
}
