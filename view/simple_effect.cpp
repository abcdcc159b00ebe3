/*
 * Switches effect objects on and off, and moves an image's alpha up and down between two limits on
 * every update.
 */
#include "view/simple_effect.h"

#include "platform/time.h"
#include "platform/ui/image.h"

void SimpleEffectAbstract::start() {
    gameObject()->SetActive(true);
}

void SimpleEffectAbstract::stop() {
    gameObject()->SetActive(false);
}

void BlinkEffect::start() {
    alpha = 0.2f;
    rising = true;
    SimpleEffectAbstract::start();
}

void BlinkEffect::Update() {
    // At rate 2, a 0.1 second frame moves alpha by 0.2.
    alpha += (rising ? 1.f : -1.f) * rate * Time::deltaTime();
    if (alpha >= 1.f) {
        alpha = 1.f;
        rising = false;
    } else if (alpha <= 0.f) {
        alpha = 0.f;
        rising = true;
    }
    if (image) image->SetAlpha(alpha);
}
