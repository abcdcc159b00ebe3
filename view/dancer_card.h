#pragma once
// The state of one card of the win dance: its flight from the foundation to the start of its
// track, and whether it has reached the track.
#include "platform/math.h"

struct DancerCard {
    bool isFlyingToStart = false;
    bool isFlyingInfinity = false;  // on its track
    Vector2 fromStartPosition;
    Vector2 toStartPosition;
    float totalTimeStartFlying = 0;
    float currentTimeStartFlying = 0;

    // Still lying on its foundation.
    bool IsSleep() const { return !isFlyingToStart && !isFlyingInfinity; }
};
