/*
 * Builds the ready-made tweens for transforms, graphics, canvas groups and plain values. Most go
 * through ValueTween, which pairs a getter, read once when the tween starts, with a setter called
 * on each update, and hands both to ObjectTween and on to MakeTween. Because the start is read
 * late, a tween can be created now, delayed or put in a sequence, and still set off from wherever
 * its object is by then. Transform tweens are registered under the game object, the others under
 * the component or target they were given.
 */
#include "platform/tween/tweens.h"

#include <cmath>
#include <memory>
#include <utility>

#include "platform/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace {

// Does not clamp k, so easing curves that overshoot carry the value past its end: from 0 to 100, k
// = 1.1 gives 110.
float Lerp(float a, float b, float k) {
    return a + (b - a) * k;
}
Vector2 Lerp(Vector2 a, Vector2 b, float k) {
    return Vector2::Lerp(a, b, k);
}
Vector3 Lerp(Vector3 a, Vector3 b, float k) {
    return Vector3::Lerp(a, b, k);
}

// The object is looked up each frame: its transform may have been replaced by a rect transform.
template <class Start, class Apply>
TweenHandle ObjectTween(Transform* t, float duration, Start start, Apply apply) {
    // The transform must not be null. The object is also the tween's target, so once it is
    // destroyed the tween stops before either lambda can use this pointer.
    GameObject* go = t->gameObject();
    return MakeTween(
        go, go, duration, [go, start] { start(go->transform()); },
        [go, apply](float k) { apply(go->transform(), k); });
}

RectTransform* AsRect(Transform* t) {
    return dynamic_cast<RectTransform*>(t);
}

// With SetAnchorPos, lets the anchor tweens work on a plain transform too, where they move the
// local x and y and keep z.
Vector2 AnchorPos(Transform* t) {
    if (auto* rt = AsRect(t)) return rt->anchoredPosition();
    return t->localPosition().xy();
}

void SetAnchorPos(Transform* t, Vector2 p) {
    if (auto* rt = AsRect(t))
        rt->SetAnchoredPosition(p);
    else
        t->SetLocalPosition({p.x, p.y, t->localPosition().z});
}

// Returns the angle equal to `to`, up to full turns, that lies nearest to `from`; it may fall
// outside 0..360. From 350 to 10 the difference is -340, corrected to 20, so the result is 370 and
// the turn goes forward.
float ShortestTo(float from, float to) {
    // fmod leaves a difference strictly between -360 and 360, so one correction is enough. A half
    // turn of exactly 180 keeps its sign.
    float d = std::fmod(to - from, 360.f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return from + d;
}

// One value of the transform, read at the start and eased from there to `to`.
template <class T, class Get, class Set>
TweenHandle ValueTween(Transform* t, T to, float duration, Get get, Set set) {
    // Shared by both lambdas: the first writes the start value and the second reads it, which
    // separate copies could not do.
    auto from = std::make_shared<T>();
    return ObjectTween(
        t, duration, [from, get](Transform* tr) { *from = get(tr); },
        [from, to, set](Transform* tr, float k) { set(tr, Lerp(*from, to, k)); });
}

// A plain value handed to `set` every frame; nothing is read at the start.
template <class T>
TweenHandle PlainTween(T from, T to, float duration, std::function<void(T)> set, const Object* target) {
    // Everything is captured by value, since the tween outlives this call. With a null target it
    // runs until it ends or is killed through its handle or DOKillAll.
    return MakeTween(target, nullptr, duration, nullptr, [=](float k) {
        if (set) set(Lerp(from, to, k));
    });
}

Vector3 WithX(Vector3 p, float x) {
    p.x = x;
    return p;
}

Vector3 WithY(Vector3 p, float y) {
    p.y = y;
    return p;
}

}  // namespace

// Writes the whole world position on each update, so it overrides other moves of the same object,
// z included.
TweenHandle DOMove(Transform* t, Vector3 to, float duration) {
    return ValueTween(
        t, to, duration, [](Transform* tr) { return tr->position(); },
        [](Transform* tr, Vector3 p) { tr->SetPosition(p); });
}

// Writes x and reads the other axes afresh each time, so it can run beside DOMoveY on the same
// object.
TweenHandle DOMoveX(Transform* t, float to, float duration) {
    return ValueTween(
        t, to, duration, [](Transform* tr) { return tr->position().x; },
        [](Transform* tr, float x) { tr->SetPosition(WithX(tr->position(), x)); });
}

TweenHandle DOMoveY(Transform* t, float to, float duration) {
    return ValueTween(
        t, to, duration, [](Transform* tr) { return tr->position().y; },
        [](Transform* tr, float y) { tr->SetPosition(WithY(tr->position(), y)); });
}

TweenHandle DOLocalMove(Transform* t, Vector3 to, float duration) {
    return ValueTween(
        t, to, duration, [](Transform* tr) { return tr->localPosition(); },
        [](Transform* tr, Vector3 p) { tr->SetLocalPosition(p); });
}

// Like DOMoveX but relative to the parent, so the object still follows a parent that moves
// meanwhile.
TweenHandle DOLocalMoveX(Transform* t, float to, float duration) {
    return ValueTween(
        t, to, duration, [](Transform* tr) { return tr->localPosition().x; },
        [](Transform* tr, float x) { tr->SetLocalPosition(WithX(tr->localPosition(), x)); });
}

TweenHandle DOLocalMoveY(Transform* t, float to, float duration) {
    return ValueTween(
        t, to, duration, [](Transform* tr) { return tr->localPosition().y; },
        [](Transform* tr, float y) { tr->SetLocalPosition(WithY(tr->localPosition(), y)); });
}

TweenHandle DOAnchorPos(Transform* t, Vector2 to, float duration) {
    return ValueTween(t, to, duration, AnchorPos, SetAnchorPos);
}

// Reads the current y on each update, which leaves it free for a DOAnchorPosY running at the same
// time.
TweenHandle DOAnchorPosX(Transform* t, float to, float duration) {
    return ValueTween(
        t, to, duration, [](Transform* tr) { return AnchorPos(tr).x; },
        [](Transform* tr, float x) {
            SetAnchorPos(tr, {x, AnchorPos(tr).y});
        });
}

TweenHandle DOAnchorPosY(Transform* t, float to, float duration) {
    return ValueTween(
        t, to, duration, [](Transform* tr) { return AnchorPos(tr).y; },
        [](Transform* tr, float y) {
            SetAnchorPos(tr, {AnchorPos(tr).x, y});
        });
}

TweenHandle DOSizeDelta(Transform* t, Vector2 to, float duration) {
    // A plain transform has no size: the tween then only runs its time.
    return ValueTween(
        t, to, duration,
        [](Transform* tr) {
            auto* rt = AsRect(tr);
            // The zero is just a start value for the interpolation; the setter below drops the
            // result when there is no rect transform.
            return rt ? rt->sizeDelta() : Vector2{};
        },
        [](Transform* tr, Vector2 size) {
            if (auto* rt = AsRect(tr)) rt->SetSizeDelta(size);
        });
}

TweenHandle DOScale(Transform* t, Vector3 to, float duration) {
    return ValueTween(
        t, to, duration, [](Transform* tr) { return tr->localScale(); },
        [](Transform* tr, Vector3 s) { tr->SetLocalScale(s); });
}

// Applies the same factor to all three axes, z included.
TweenHandle DOScale(Transform* t, float to, float duration) {
    return DOScale(t, Vector3{to, to, to}, duration);
}

TweenHandle DOLocalRotate(Transform* t, float toDegrees, float duration, RotateMode mode) {
    auto from = std::make_shared<float>();
    // The end is shared as well, because in Fast mode it depends on the angle found at the start.
    // In the other mode the number is taken literally: from 0 to 720 makes two full turns.
    auto end = std::make_shared<float>(toDegrees);
    return ObjectTween(
        t, duration,
        [from, end, toDegrees, mode](Transform* tr) {
            *from = tr->localRotation();
            *end = mode == RotateMode::Fast ? ShortestTo(*from, toDegrees) : toDegrees;
        },
        [from, end](Transform* tr, float k) { tr->SetLocalRotation(Lerp(*from, *end, k)); });
}

TweenHandle DORotate(Transform* t, float toDegrees, float duration, RotateMode mode) {
    // The parents' share stays as it is at the start; only the object's own angle turns.
    auto from = std::make_shared<float>();
    auto end = std::make_shared<float>();
    return ObjectTween(
        t, duration,
        [from, end, toDegrees, mode](Transform* tr) {
            *from = tr->localRotation();
            // With an own angle of 30 and a world angle of 50, the parents add 20; to reach 90 in
            // the world, the own angle must go to 70. A parent that turns during the tween shifts
            // the final world angle by as much.
            float parents = tr->rotation() - *from;
            float localTo = toDegrees - parents;
            *end = mode == RotateMode::Fast ? ShortestTo(*from, localTo) : localTo;
        },
        [from, end](Transform* tr, float k) { tr->SetLocalRotation(Lerp(*from, *end, k)); });
}

// The graphic is the key and its game object is recorded too, so DOKill finds the tween by either.
// The graphic must not be null.
TweenHandle DOFade(Graphic* g, float toAlpha, float duration) {
    Ref<Graphic> ref(g);
    auto from = std::make_shared<float>();
    return MakeTween(
        g, g->gameObject(), duration, [ref, from] { *from = ref->color().a; },
        [ref, from, toAlpha](float k) { ref->SetAlpha(Lerp(*from, toAlpha, k)); });
}

// Eases the four channels separately, alpha among them, so it competes with a DOFade running on
// the same graphic.
TweenHandle DOColor(Graphic* g, Color to, float duration) {
    Ref<Graphic> ref(g);
    auto from = std::make_shared<Color>();
    return MakeTween(
        g, g->gameObject(), duration, [ref, from] { *from = ref->color(); },
        [ref, from, to](float k) {
            Color a = *from;
            ref->SetColor({Lerp(a.r, to.r, k), Lerp(a.g, to.g, k), Lerp(a.b, to.b, k), Lerp(a.a, to.a, k)});
        });
}

// Same scheme as the fade of a graphic, but it writes the group's alpha field directly, and an
// overshooting ease is not clamped here.
TweenHandle DOFade(CanvasGroup* group, float toAlpha, float duration) {
    Ref<CanvasGroup> ref(group);
    auto from = std::make_shared<float>();
    return MakeTween(
        group, group->gameObject(), duration, [ref, from] { *from = ref->alpha; },
        [ref, from, toAlpha](float k) { ref->alpha = Lerp(*from, toAlpha, k); });
}

// The start is the caller's `from`, fixed at creation and not read when the tween starts. Pass as
// `target` the object that `set` works on: once it is destroyed, the tween stops calling `set`.
TweenHandle DOValue(float from, float to, float duration, std::function<void(float)> set,
                    const Object* target) {
    return PlainTween(from, to, duration, std::move(set), target);
}

TweenHandle DOValue(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> set,
                    const Object* target) {
    return PlainTween(from, to, duration, std::move(set), target);
}

TweenHandle DOValue(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> set,
                    const Object* target) {
    return PlainTween(from, to, duration, std::move(set), target);
}

// Has nothing to apply and just lets time pass; its effect comes from the callbacks chained to it,
// or from the room it takes in a sequence.
TweenHandle DODelay(float seconds, const Object* target) {
    return MakeTween(target, nullptr, seconds, nullptr, nullptr).SetEase(Ease::Linear);
}

// Transform tweens are registered under the game object, so the kill has to go by that. It
// therefore also stops tweens of the object's other components, such as a fade of its graphic.
int DOKill(Transform* t, bool complete) {
    return t ? DOKill(t->gameObject(), complete) : 0;
}
