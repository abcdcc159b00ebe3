#include "view/card_shaker_anim.h"

#include <cmath>

#include "platform/time.h"

void CardShakerAnim::Shake() {
    Transform* t = (card ? card : gameObject())->transform();
    if (shake)
        t->SetLocalPosition(originOffset);
    else
        originOffset = t->localPosition();
    shake = true;
    timer = 0;
}

void CardShakerAnim::Update() {
    if (!shake) return;
    Transform* t = (card ? card : gameObject())->transform();
    timer += Time::deltaTime();
    if (timer > time) {
        shake = false;
        t->SetLocalPosition(originOffset);
        return;
    }
    // From the start of the shake, so every shake looks the same, and easing off toward its end.
    Vector3 p = originOffset;
    const float fade = 1 - timer / time;
    p.x += std::sin(timer * speed) * amount * (0.4f + 0.6f * fade);
    t->SetLocalPosition(p);
}
