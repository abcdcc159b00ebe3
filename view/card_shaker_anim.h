#pragma once
// The shake of a refused card: a short sideways wobble around where it lay.
#include "platform/object.h"

class CardShakerAnim : public Component {
public:
    void Update() override;
    // Starts, or restarts from the remembered place, so shaking twice never drifts the card.
    void Shake();
    bool IsShaking() const { return shake; }

    float amount = 20;   // world units each side
    float time = 0.15f;  // seconds
    float speed = 50;    // radians per second
    bool shake = false;
    float timer = 0;
    Vector3 originOffset;
    GameObject* card = nullptr;  // the shaken object; this object when unset
};
