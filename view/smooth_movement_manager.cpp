#include "view/smooth_movement_manager.h"

#include "view/view_settings.h"

SmoothMovementManager* SmoothMovementManager::instance = nullptr;

SmoothMovementManager::SmoothMovementManager() {
    instance = this;
}

SmoothMovementManager::~SmoothMovementManager() {
    // A newer manager may already have taken the pointer; clearing it then would cut readers off
    // from the live one.
    if (instance == this) instance = nullptr;
}

void SmoothMovementManager::SetMovingSpeed(Speed speed) {
    currentSpeedType = speed;
    switch (speed) {
        case Speed::Deal:
            smoothTimeMove = speedDeal;
            break;
        case Speed::Deck:
            smoothTimeMove = speedDeck;
            break;
        case Speed::Move:
            smoothTimeMove = speedMove;
            break;
        case Speed::Undo:
            smoothTimeMove = speedUndo;
            break;
        case Speed::Hint:
            smoothTimeMove = speedHint;
            break;
        case Speed::AutoComplete:
            smoothTimeMove = speedAutoComplete;
            break;
        case Speed::Solution1x:
            smoothTimeMove = speedSolution1x;
            break;
        case Speed::Solution2x:
            smoothTimeMove = speedSolution2x;
            break;
        case Speed::Solution3x:
            smoothTimeMove = speedSolution3x;
            break;
        default:
            break;
    }
    // The player's animation speed quickens the table's own motions; the solution replay keeps the
    // pace of its own speed buttons.
    const bool replay =
        speed == Speed::Solution1x || speed == Speed::Solution2x || speed == Speed::Solution3x;
    if (!replay) smoothTimeMove *= ViewSettings::AnimationTimeScale();
}
