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
    Vector3 p = originOffset;
    p.x += float(std::sin(Time::time() * speed)) * amount;
    t->SetLocalPosition(p);
}
