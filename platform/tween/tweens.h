#pragma once
// The tweens of objects: position, anchored position, scale, rotation, colour and alpha, and
// plain values. Each returns a TweenHandle (see tween.h) whose target is the object (transform
// tweens) or the component (graphics, groups), so DOKill(object) stops all of them.
#include <functional>

#include "platform/math.h"
#include "platform/tween/tween.h"

class Transform;
class Graphic;
class CanvasGroup;

enum class RotateMode {
    Fast,           // the shortest way to the angle
    FastBeyond360,  // exactly from the current angle to the given one: -3600 is ten turns back
};

TweenHandle DOMove(Transform* t, Vector3 to, float duration);  // world position
TweenHandle DOMoveX(Transform* t, float to, float duration);
TweenHandle DOMoveY(Transform* t, float to, float duration);
TweenHandle DOLocalMove(Transform* t, Vector3 to, float duration);
TweenHandle DOLocalMoveX(Transform* t, float to, float duration);
TweenHandle DOLocalMoveY(Transform* t, float to, float duration);
// Anchored position of a rect transform (a plain transform: its local position).
TweenHandle DOAnchorPos(Transform* t, Vector2 to, float duration);
TweenHandle DOAnchorPosX(Transform* t, float to, float duration);
TweenHandle DOAnchorPosY(Transform* t, float to, float duration);
TweenHandle DOSizeDelta(Transform* t, Vector2 to, float duration);
TweenHandle DOScale(Transform* t, Vector3 to, float duration);
TweenHandle DOScale(Transform* t, float to, float duration);  // all axes
// Rotation about z in degrees: the local one, or the world one (summed over the parents).
TweenHandle DOLocalRotate(Transform* t, float toDegrees, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle DORotate(Transform* t, float toDegrees, float duration, RotateMode mode = RotateMode::Fast);

TweenHandle DOFade(Graphic* g, float toAlpha, float duration);
TweenHandle DOColor(Graphic* g, Color to, float duration);
TweenHandle DOFade(CanvasGroup* group, float toAlpha, float duration);

// Plain values: from `from` to `to`, handed to `set` every frame. `target` (optional) lets
// DOKill stop it and stops it when destroyed.
TweenHandle DOValue(float from, float to, float duration, std::function<void(float)> set,
                    const Object* target = nullptr);
TweenHandle DOValue(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> set,
                    const Object* target = nullptr);
TweenHandle DOValue(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> set,
                    const Object* target = nullptr);
// Nothing but time: completes after `seconds` (a timer that dies with its target).
TweenHandle DODelay(float seconds, const Object* target = nullptr);

// Kills the tweens of the transform's object.
int DOKill(Transform* t, bool complete = false);
