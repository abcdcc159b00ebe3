/*
 * Moves a card by a spring that eases it into place, or holds it under the pointer during a drag.
 * Move records a motion, and Update advances it frame by frame until it is near enough to snap,
 * then calls onFight. moveType decides which of the two branches runs.
 */
#include "view/card_move.h"

#include <algorithm>

#include "platform/time.h"
#include "view/smooth_movement_manager.h"

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x). With smoothTime 0.1 and deltaTime 0.02, omega is 20, x is 0.4 and
    // decay 0.67, so a card at rest 100 units away has about 93.8 left after this step.
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector2 change = current - target;
    const Vector2 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector2 out = target + (change + temp) * decay;
    // Never overshoot: a critically damped follow arrives without passing the target.
    const Vector2 toOrig = target - current;
    const Vector2 toOut = out - target;
    // A positive dot product means out lies beyond the target as seen from current.
    if (toOrig.x * toOut.x + toOrig.y * toOut.y > 0) {
        out = target;
        velocity = {0, 0};
    }
    return out;
}

// A motion still running is replaced, and its onFight is not called.
void CardMove::Move(int id, GameObject* moving, GameObject* destination, Vector2 offset,
                    std::function<void()> onFight) {
    mov = CardMotion{id, moving, destination, offset, {0, 0}, std::move(onFight)};
    startPosition = moving ? moving->transform()->position() : Vector3{};
    moveType = CardMoveType::Clicked;
    isUpdate = true;
}

void CardMove::Cancel() {
    if (moveType == CardMoveType::Clicked) moveType = CardMoveType::None;
    isUpdate = false;
    mov.onFight = nullptr;
}

void CardMove::Update() {
    if (moveType == CardMoveType::Drag) {
        Vector3 p = transform()->position();
        transform()->SetPosition({pointer.x, pointer.y, p.z});
        return;
    }
    if (moveType != CardMoveType::Clicked) return;
    GameObject* moving = mov.moving.get();
    GameObject* dest = mov.destination.get();
    if (!moving || !dest) {
        Cancel();
        return;
    }
    Transform* t = moving->transform();
    const Vector2 target = dest->transform()->TransformPoint(mov.offset);
    const Vector3 here = t->position();
    Vector2 next = SmoothDamp(here.xy(), target, mov.velocity, SmoothMovementManager::CurrentSmoothTime(),
                              Time::deltaTime());
    if (Vector2::Distance(next, target) < SmoothMovementManager::CurrentSnapDistance()) {
        t->SetPosition({target.x, target.y, here.z});
        // The state is cleared before the callback because onFight may start another Move on this
        // card; clearing it afterwards would wipe out that new motion.
        moveType = CardMoveType::None;
        isUpdate = false;
        auto done = std::move(mov.onFight);
        mov.onFight = nullptr;
        if (done) done();
        return;
    }
    t->SetPosition({next.x, next.y, here.z});
}
