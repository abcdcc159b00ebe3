#include "screens/settings/switch_script.h"

#include <algorithm>
#include <cmath>

#include "platform/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

void SwitchScript::Bind(Image* back, RectTransform* knob, std::string onSprite, std::string offSprite) {
    buttonBackImage = back;
    switcherRT = knob;
    backOnSprite = std::move(onSprite);
    backOffSprite = std::move(offSprite);
    switchOnPosition = knob ? std::fabs(knob->localPosition().x) : 0;
    currentNormalizeAnimationPosition = 0;
    isAnimate = false;
    isSwitchOn = false;
}

void SwitchScript::Init(bool isOn) {
    isSwitchOn = isOn;
    isAnimate = false;
    if (buttonBackImage) buttonBackImage->SetSprite(isOn ? backOnSprite : backOffSprite);
    currentNormalizeAnimationPosition = isOn ? 1.f : 0.f;
    placeKnob();
}

void SwitchScript::SwitchTo(bool isOn) {
    if (isOn == isSwitchOn) return;
    // Reversing mid-slide: the track shows the state being left, as a fresh slide would.
    if (isAnimate && buttonBackImage) buttonBackImage->SetSprite(isOn ? backOffSprite : backOnSprite);
    isSwitchOn = isOn;
    isAnimate = true;
}

void SwitchScript::Update() {
    if (!isAnimate) return;
    const float step = Time::deltaTime() * SPEED;
    currentNormalizeAnimationPosition += isSwitchOn ? step : -step;
    if (currentNormalizeAnimationPosition < 0) {
        if (buttonBackImage) buttonBackImage->SetSprite(backOffSprite);
        currentNormalizeAnimationPosition = 0;
        isAnimate = false;
    } else if (currentNormalizeAnimationPosition > 1) {
        if (buttonBackImage) buttonBackImage->SetSprite(backOnSprite);
        currentNormalizeAnimationPosition = 1;
        isAnimate = false;
    }
    placeKnob();
}

Vector3 SwitchScript::LocalPosition(float travel) const {
    const float t = std::clamp(travel, 0.f, 1.f);
    return {t * 2 * switchOnPosition - switchOnPosition, 0, 0};
}

void SwitchScript::placeKnob() {
    if (switcherRT) switcherRT->SetLocalPosition(LocalPosition(currentNormalizeAnimationPosition));
}
