#pragma once
// The sliding on/off switch of the settings screen: a knob that travels across a rounded track in
// 0.2 s. The track keeps the look of the state being left until the knob arrives; a switch pressed
// again mid-slide turns back from where the knob is.
#include <string>

#include "platform/math.h"
#include "platform/object.h"

class Image;
class RectTransform;

class SwitchScript : public Component {
public:
    static constexpr float SPEED = 5.0f;  // travel per second

    // Takes the switch's parts; the knob's x offset now is its on position.
    void Bind(Image* back, RectTransform* knob, std::string onSprite, std::string offSprite);
    void Update() override;

    // Shows a state at once.
    void Init(bool isOn);
    // Slides to a state.
    void SwitchTo(bool isOn);
    // Where the knob sits at a travel of 0 (off) .. 1 (on).
    Vector3 LocalPosition(float travel) const;

    Image* buttonBackImage = nullptr;
    RectTransform* switcherRT = nullptr;
    std::string backOnSprite, backOffSprite;
    float switchOnPosition = 0;
    float currentNormalizeAnimationPosition = 0;
    bool isAnimate = false;
    bool isSwitchOn = false;

private:
    void placeKnob();
};
