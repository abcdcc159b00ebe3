#pragma once
// The gift screen: seven login gifts (one a day, a week's cycle) and four gifts for the minutes
// played today, with a bar of today's play time under them.
#include <array>
#include <vector>

#include "economy/task_data_manager.h"
#include "frame/event_dispatcher.h"
#include "frame/ui_base.h"

class Button;
class GameObject;
class Slider;
class Text;

// A slider over uneven marks: value 0 sits at the start, mark k at position k + 1 of N marks, and
// a value between two marks lies proportionally between their positions.
class SliderExpand : public Component {
public:
    Slider* slider = nullptr;
    std::vector<float> mValueGroup;  // ascending

    void SetValue(float x);  // mValue = x
    float mMaxValue() const { return mValueGroup.empty() ? 0.0f : mValueGroup.back(); }
    // The slider position of a value, 0 .. the number of marks.
    float PositionOf(float x) const;
};

// One gift: its not-reached, claimed and ready looks, its button and its coins.
class OnlineTaskItem : public Component {
public:
    GameObject* mCantGetRoot = nullptr;  // optional
    GameObject* mGetedRoot = nullptr;
    GameObject* mCanGetRoot = nullptr;
    Button* mBtn = nullptr;
    GameObject* mEffect = nullptr;  // optional
    int mRewardCount = 0;
    eTaskState mState = eTaskState::cantGet;

    void SetState(eTaskState state);
};

class OnlineTaskScreen : public UIBase {
public:
    static constexpr const char* kLayout = "GUI/OnlineTaskScreen";
    static GameObject* BuildLayout(GameObject* parent);

    void InitDataM();
    void OnLoginGiftTrigger(int index);
    void OnOnlineGiftTrigger(int index);
    void OnCloseBtnTrigger();
    // Every second while shown: today's play time, the bar, and the online gifts when they moved on.
    void UpdateTime();

    void OnAddListener() override;
    void OnRemoveListener() override;

    Text* _timeToNextTargetText = nullptr;
    SliderExpand* _onlineprograssSlider = nullptr;
    std::array<OnlineTaskItem*, 7> _loginGiftItemGoup{};
    std::array<OnlineTaskItem*, 4> _onlineGiftItemGroup{};
    int _curPrograss = -1;

private:
    void drawOnlineGifts();
    void drawLoginGifts();
    eventHandlerObj secondHandler_;
    bool listening_ = false;
};
