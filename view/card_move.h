#pragma once
// Per-frame motion of one card: a critically damped follow of a point on a destination (which may
// itself move), or a follow of the pointer during a drag.
#include <functional>

#include "platform/object.h"

enum class CardMoveType { None = 0, Clicked = 1, Drag = 2 };

struct CardMotion {
    int id = -1;
    Ref<GameObject> moving;
    Ref<GameObject> destination;
    Vector2 offset;    // in the destination's local space
    Vector2 velocity;  // world units per second
    std::function<void()> onFight;
};

class CardMove : public Component {
public:
    void Update() override;

    void Move(int id, GameObject* moving, GameObject* destination, Vector2 offset,
              std::function<void()> onFight);
    void MoveDragCard(bool move) { moveType = move ? CardMoveType::Drag : CardMoveType::None; }
    // Where the pointer is during a drag (world units).
    void SetPointer(Vector2 world) { pointer = world; }
    // Drops a motion without its completion (the card is placed some other way).
    void Cancel();
    bool IsMoving() const { return moveType == CardMoveType::Clicked; }

    CardMotion mov;
    bool isUpdate = false;
    Vector3 startPosition;
    CardMoveType moveType = CardMoveType::None;
    Vector2 pointer;
    // Kept for the scene's follow helpers; the table does not use them.
    Ref<GameObject> followContTransform, followTransform;
    float followSpeed = 0.05f;
    Vector2 followVelocity;
};

// Critically damped spring towards `target` with the given smoothing time (seconds).
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime);
