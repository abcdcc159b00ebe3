#pragma once
// The floating gift box the HUD shows over the table: tapped, it offers money (half the time, and
// only while the money display is on) or 25 to 74 coins through the reward screen. Untapped it
// hides itself after 20 seconds.
#include "economy/reward_request.h"
#include "platform/object.h"
#include "platform/tween/tween.h"

class Button;
class Image;

// The reward screens' own prefab, apart from the HUD's live one of the same name (hud/).
namespace prefabs {

class FlyBoxGift : public Component {
public:
    static constexpr const char* kPrefab = "Prefabs/FlyBoxGift";
    static constexpr float kShownSeconds = 20;
    static GameObject* Build(GameObject* parent);

    void OnEnable() override;
    void OnDisable() override;
    void OnBtnTrigger();
    // The offer a tap makes now.
    static RewardRequest MakeOffer();

    float _speed = 0.5f;
    Image* _icon = nullptr;
    Button* _btn = nullptr;

private:
    TweenHandle hideTimer_;
};

}  // namespace prefabs
