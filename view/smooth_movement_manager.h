#pragma once
// The smoothing time that every moving card uses right now, chosen per kind of motion.
#include "platform/object.h"
#include "table/card_speed.h"

class SmoothMovementManager : public Component {
public:
    SmoothMovementManager();
    ~SmoothMovementManager() override;
    static SmoothMovementManager* instance;

    void SetMovingSpeed(Speed speed);
    float GetSmoothSpeed() const { return smoothTimeMove; }
    float GetDistanceMove() const { return distMove; }

    // The smoothing time in use when there is no manager in the scene.
    static float CurrentSmoothTime() { return instance ? instance->smoothTimeMove : 0.06f; }
    static float CurrentSnapDistance() { return instance ? instance->distMove : 5.f; }

    float smoothTimeMove = 10.0f;
    float distMove = 5.0f;
    Speed currentSpeedType = Speed::Move;
    // Seconds; the table scene sets these.
    float speedDeal = 0;
    float speedDeck = 0;
    float speedMove = 0;
    float speedUndo = 0;
    float speedHint = 0;
    float speedAutoComplete = 0;
    float speedSolution1x = 0;
    float speedSolution2x = 0;
    float speedSolution3x = 0;
};
