#pragma once
// The random multiplier: the lucky wheel's payout. The prize is shown with a strip of nine
// multipliers (x1 to x5); a video spins the strip, and the prize times the multiplier it lands on
// is handed to the reward screen. Closing without the video hands over the prize as it is. When
// the reward has been taken the won game is finished and the next deal starts.
#include <array>

#include "frame/res_settings.h"
#include "frame/resource_type.h"
#include "frame/ui_base.h"

class Button;
class GameObject;
class Image;
class Text;

class RandomMultScreen : public UIBase {
public:
    static constexpr const char* kLayout = "GUI/RandomMultScreen";
    static GameObject* BuildLayout(GameObject* parent);

    static constexpr std::array<float, 9> kMultiples = {1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f};
    static constexpr std::array<float, 9> kOffsets = {-0.445f, -0.335f, -0.225f, -0.11f, 0.0f,
                                                      0.11f,   0.22f,   0.33f,   0.44f};
    static constexpr float kRestOffset = 0.44f;

    void InitDataM(ResourceType type, float value);
    void OnPlayADBtnTrigger();
    void OnCloseBtnTrigger();
    // Esc is the close button: the prize as it is, or nothing while the multiplied one is on its way.
    bool OnBackKey() override {
        OnCloseBtnTrigger();
        return true;
    }
    void OnMessage(const IMessage& message) override;
    void OnDestroy() override;
    void Update() override;

    // The amount paid for a base amount at a multiplier index: fractional for money, truncated
    // for everything else.
    static float MultipliedValue(ResourceType type, float value, int index);

    Image* _icon = nullptr;
    Text* _valueText = nullptr;
    Button* _playADBtn = nullptr;
    Button* _closeBtn = nullptr;
    GameObject* _strip = nullptr;  // the moving strip of multipliers under the window

    float _minSpeed = 0.01f;      // offset per frame at the start of a spin
    float _maxSpeed = 1.0f;       // the speed at which the strip stops accelerating
    float _addSpeed = 1.0f;       // acceleration, in hundredths per second
    float _removeSpeed = 1.0f;    // the settling factor per second
    int _defaluttargetRound = 5;  // whole strip turns before settling

    ResData _curData;
    ResourceType _type = ResourceType::GOLD;
    float _value = 0;
    int _targetIndex = -1;
    bool _isRuning = false;
    bool _getedItem = false;
    bool _adBtnTrigger = false;
    float _offset = kRestOffset;  // the strip's texture offset; its fractional part is what shows

private:
    enum class Phase { Rest, Accelerate, Run, Settle };
    void startSpin();
    void landed();
    void openReward(float amount);
    void finishGame();
    void showOffset();
    void listen(bool on);

    Phase phase_ = Phase::Rest;
    float speed_ = 0;
    float target_ = 0;
    bool listening_ = false;
};
