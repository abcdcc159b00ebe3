#pragma once
// The gift screen: seven login gifts (one a day, a week's cycle) and four gifts for the minutes
// played today, with a bar of today's play time under them.
#include <array>
#include <set>
#include <vector>

#include "economy/reward_request.h"
#include "economy/task_data_manager.h"
#include "frame/event_dispatcher.h"
#include "frame/ui_base.h"
#include "hud/i_data_screen.h"
#include "hud/slider_expand.h"

class Button;
class GameObject;
class Slider;
class Text;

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

class OnlineTaskScreen : public UIBase, public IDataScreen {
public:
    static constexpr const char* kLayout = "GUI/OnlineTaskScreen";
    static GameObject* BuildLayout(GameObject* parent);

    void InitDataM() override;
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
    // Opens the gift's reward screen; the gift (login gifts 0..6, play-time gifts 100..103) is
    // refused again until that screen is gone.
    void askGift(RewardRequest request, int key);
    std::set<int> giftsAsked_;
    eventHandlerObj secondHandler_;
    bool listening_ = false;
};
