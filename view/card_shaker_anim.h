#pragma once
// The shake of a refused card: a short sideways wobble around where it lay.
#include "platform/object.h"

class CardShakerAnim : public Component {
public:
    void Update() override;
    // Starts, or restarts from the remembered place, so shaking twice never drifts the card.
    void Shake();
    bool IsShaking() const { return shake; }

    float amount = 20;  // world units each side
    float time = 0.4f;  // seconds: long enough to be seen, as the idle hint and a refusal must be
    float speed = 40;   // radians per second: about two and a half wobbles
    bool shake = false;
    float timer = 0;
    Vector3 originOffset;
    GameObject* card = nullptr;  // the shaken object; this object when unset
};
