#include "platform/tween/tweens.h"

#include <cmath>
#include <memory>

#include "platform/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace {

float LerpF(float a, float b, float k) {
    return a + (b - a) * k;
}

// The object is looked up each frame: its transform may have been replaced by a rect transform.
template <class Start, class Apply>
TweenHandle ObjectTween(Transform* t, float duration, Start start, Apply apply) {
    GameObject* go = t->gameObject();
    return MakeTween(
        go, go, duration, [go, start] { start(go->transform()); },
        [go, apply](float k) { apply(go->transform(), k); });
}

RectTransform* AsRect(Transform* t) {
    return dynamic_cast<RectTransform*>(t);
}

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

float ShortestTo(float from, float to) {
    float d = std::fmod(to - from, 360.f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return from + d;
}

}  // namespace

TweenHandle DOMove(Transform* t, Vector3 to, float duration) {
    auto from = std::make_shared<Vector3>();
    return ObjectTween(
        t, duration, [from](Transform* tr) { *from = tr->position(); },
        [from, to](Transform* tr, float k) { tr->SetPosition(Vector3::Lerp(*from, to, k)); });
}

TweenHandle DOMoveX(Transform* t, float to, float duration) {
    auto from = std::make_shared<float>();
    return ObjectTween(
        t, duration, [from](Transform* tr) { *from = tr->position().x; },
        [from, to](Transform* tr, float k) {
            Vector3 p = tr->position();
            p.x = LerpF(*from, to, k);
            tr->SetPosition(p);
        });
}

TweenHandle DOMoveY(Transform* t, float to, float duration) {
    auto from = std::make_shared<float>();
    return ObjectTween(
        t, duration, [from](Transform* tr) { *from = tr->position().y; },
        [from, to](Transform* tr, float k) {
            Vector3 p = tr->position();
            p.y = LerpF(*from, to, k);
            tr->SetPosition(p);
        });
}

TweenHandle DOLocalMove(Transform* t, Vector3 to, float duration) {
    auto from = std::make_shared<Vector3>();
    return ObjectTween(
        t, duration, [from](Transform* tr) { *from = tr->localPosition(); },
        [from, to](Transform* tr, float k) { tr->SetLocalPosition(Vector3::Lerp(*from, to, k)); });
}

TweenHandle DOLocalMoveX(Transform* t, float to, float duration) {
    auto from = std::make_shared<float>();
    return ObjectTween(
        t, duration, [from](Transform* tr) { *from = tr->localPosition().x; },
        [from, to](Transform* tr, float k) {
            Vector3 p = tr->localPosition();
            p.x = LerpF(*from, to, k);
            tr->SetLocalPosition(p);
        });
}

TweenHandle DOLocalMoveY(Transform* t, float to, float duration) {
    auto from = std::make_shared<float>();
    return ObjectTween(
        t, duration, [from](Transform* tr) { *from = tr->localPosition().y; },
        [from, to](Transform* tr, float k) {
            Vector3 p = tr->localPosition();
            p.y = LerpF(*from, to, k);
            tr->SetLocalPosition(p);
        });
}

TweenHandle DOAnchorPos(Transform* t, Vector2 to, float duration) {
    auto from = std::make_shared<Vector2>();
    return ObjectTween(
        t, duration, [from](Transform* tr) { *from = AnchorPos(tr); },
        [from, to](Transform* tr, float k) { SetAnchorPos(tr, Vector2::Lerp(*from, to, k)); });
}

TweenHandle DOAnchorPosX(Transform* t, float to, float duration) {
    auto from = std::make_shared<float>();
    return ObjectTween(
        t, duration, [from](Transform* tr) { *from = AnchorPos(tr).x; },
        [from, to](Transform* tr, float k) {
            SetAnchorPos(tr, {LerpF(*from, to, k), AnchorPos(tr).y});
        });
}

TweenHandle DOAnchorPosY(Transform* t, float to, float duration) {
    auto from = std::make_shared<float>();
    return ObjectTween(
        t, duration, [from](Transform* tr) { *from = AnchorPos(tr).y; },
        [from, to](Transform* tr, float k) {
            SetAnchorPos(tr, {AnchorPos(tr).x, LerpF(*from, to, k)});
        });
}

TweenHandle DOSizeDelta(Transform* t, Vector2 to, float duration) {
    auto from = std::make_shared<Vector2>();
    return ObjectTween(
        t, duration,
        [from](Transform* tr) {
            if (auto* rt = AsRect(tr)) *from = rt->sizeDelta();
        },
        [from, to](Transform* tr, float k) {
            if (auto* rt = AsRect(tr)) rt->SetSizeDelta(Vector2::Lerp(*from, to, k));
        });
}

TweenHandle DOScale(Transform* t, Vector3 to, float duration) {
    auto from = std::make_shared<Vector3>();
    return ObjectTween(
        t, duration, [from](Transform* tr) { *from = tr->localScale(); },
        [from, to](Transform* tr, float k) { tr->SetLocalScale(Vector3::Lerp(*from, to, k)); });
}

TweenHandle DOScale(Transform* t, float to, float duration) {
    return DOScale(t, Vector3{to, to, to}, duration);
}

TweenHandle DOLocalRotate(Transform* t, float toDegrees, float duration, RotateMode mode) {
    auto from = std::make_shared<float>();
    auto end = std::make_shared<float>(toDegrees);
    return ObjectTween(
        t, duration,
        [from, end, toDegrees, mode](Transform* tr) {
            *from = tr->localRotation();
            *end = mode == RotateMode::Fast ? ShortestTo(*from, toDegrees) : toDegrees;
        },
        [from, end](Transform* tr, float k) { tr->SetLocalRotation(LerpF(*from, *end, k)); });
}

TweenHandle DORotate(Transform* t, float toDegrees, float duration, RotateMode mode) {
    // The parents' share stays as it is at the start; only the object's own angle turns.
    auto from = std::make_shared<float>();
    auto end = std::make_shared<float>();
    return ObjectTween(
        t, duration,
        [from, end, toDegrees, mode](Transform* tr) {
            *from = tr->localRotation();
            float parents = tr->rotation() - *from;
            float localTo = toDegrees - parents;
            *end = mode == RotateMode::Fast ? ShortestTo(*from, localTo) : localTo;
        },
        [from, end](Transform* tr, float k) { tr->SetLocalRotation(LerpF(*from, *end, k)); });
}

TweenHandle DOFade(Graphic* g, float toAlpha, float duration) {
    Ref<Graphic> ref(g);
    auto from = std::make_shared<float>();
    return MakeTween(
        g, g->gameObject(), duration, [ref, from] { *from = ref->color().a; },
        [ref, from, toAlpha](float k) { ref->SetAlpha(LerpF(*from, toAlpha, k)); });
}

TweenHandle DOColor(Graphic* g, Color to, float duration) {
    Ref<Graphic> ref(g);
    auto from = std::make_shared<Color>();
    return MakeTween(
        g, g->gameObject(), duration, [ref, from] { *from = ref->color(); },
        [ref, from, to](float k) {
            Color a = *from;
            ref->SetColor(
                {LerpF(a.r, to.r, k), LerpF(a.g, to.g, k), LerpF(a.b, to.b, k), LerpF(a.a, to.a, k)});
        });
}

TweenHandle DOFade(CanvasGroup* group, float toAlpha, float duration) {
    Ref<CanvasGroup> ref(group);
    auto from = std::make_shared<float>();
    return MakeTween(
        group, group->gameObject(), duration, [ref, from] { *from = ref->alpha; },
        [ref, from, toAlpha](float k) { ref->alpha = LerpF(*from, toAlpha, k); });
}

TweenHandle DOValue(float from, float to, float duration, std::function<void(float)> set,
                    const Object* target) {
    return MakeTween(target, nullptr, duration, nullptr, [=](float k) {
        if (set) set(LerpF(from, to, k));
    });
}

TweenHandle DOValue(Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> set,
                    const Object* target) {
    return MakeTween(target, nullptr, duration, nullptr, [=](float k) {
        if (set) set(Vector2::Lerp(from, to, k));
    });
}

TweenHandle DOValue(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> set,
                    const Object* target) {
    return MakeTween(target, nullptr, duration, nullptr, [=](float k) {
        if (set) set(Vector3::Lerp(from, to, k));
    });
}

TweenHandle DODelay(float seconds, const Object* target) {
    return MakeTween(target, nullptr, seconds, nullptr, nullptr).SetEase(Ease::Linear);
}

int DOKill(Transform* t, bool complete) {
    return t ? DOKill(t->gameObject(), complete) : 0;
}
