#pragma once
// The gift box that drifts across the table: shown by the HUD every half minute, it starts with
// one push in a random direction, slows down as it goes, bounces off the edges of the table area
// (its parent) and leaves by itself after 20 seconds. It keeps to free felt: it is drawn under the
// cards (its area moves into the table's canvas, just over the felt), it turns back rather than
// drift onto a card or a place of the table, and when cards come onto it (a move, a dragged run)
// it hops to the nearest free spot, or goes when none is left. A click on it offers coins (or,
// while money is shown, now and then money) on the reward screen.
#include <vector>

#include "economy/reward_request.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/rect_transform.h"

class Button;

class FlyBoxGift : public Component {
public:
    static constexpr float kLifeSeconds = 20;
    static constexpr float kDamping = 0.12f;  // share of the speed lost per second
    static constexpr int kGoldBase = 50;      // coins: this times a draw from [0.5, 1.5)

    float _speed = 900;  // reference pixels per second right after the push
    Button* bgBtn = nullptr;
    Ref<GameObject> showsWith;  // the HUD's table part: the box goes when it is hidden

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The click: asks the reward screen for an offer and hides the box.
    void OnBtnTrigger();
    // What a click offers now: coins, or (half the time, only while money is shown) money.
    static RewardRequest MakeOffer();

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    // Keeps the box inside its parent's rectangle, turning its speed back at an edge, and off
    // the table's cards.
    void StepMotion(float dt);
    // The box's rectangle in world units.
    Rect WorldBox() const;
    // Every card and place of the table, in world units.
    static std::vector<Rect> TableCards();
    // Room kept between the box and a card, in world units.
    static constexpr float kClearance = 8;

private:
    Routine HideLater();
    void MoveUnderTheCards();
    // Whether the box at `p` (its anchored position) lies clear of every card.
    bool FreeAt(Vector2 p, const std::vector<Rect>& cards) const;
    // The free place nearest `p`; false when the felt has none.
    bool NearestFree(Vector2 p, const std::vector<Rect>& cards, Vector2& out) const;
    Vector2 velocity_{};
    RoutineHandle lifeRoutine_;
};
