#pragma once
// The gift box that drifts across the table: shown by the HUD every half minute, it starts with
// one push in a random direction, slows down as it goes, bounces off the edges of the table area
// (its parent) and leaves by itself after 20 seconds. A click on it offers coins (or, while money
// is shown, now and then money) on the reward screen.
#include "economy/reward_request.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/routine.h"

class Button;

class FlyBoxGift : public Component {
public:
    static constexpr float kLifeSeconds = 20;
    static constexpr float kDamping = 0.12f;  // share of the speed lost per second
    static constexpr int kGoldBase = 50;      // coins: this times a draw from [0.5, 1.5)

    float _speed = 900;  // reference pixels per second right after the push
    Button* bgBtn = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The click: asks the reward screen for an offer and hides the box.
    void OnBtnTrigger();
    // What a click offers now: coins, or (half the time, only while money is shown) money.
    static RewardRequest MakeOffer();

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    // Keeps the box inside its parent's rectangle, turning its speed back at an edge.
    void StepMotion(float dt);

private:
    Routine HideLater();
    Vector2 velocity_{};
    RoutineHandle lifeRoutine_;
};
