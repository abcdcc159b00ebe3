#pragma once
// The reward screen: every reward of the economy is shown and paid here. It offers the ways to
// take the reward (take, watch a video first, buy it, or take it tripled by a video), pays the
// wallet, flies the icon to its counter and sends "ShowRewardScreen_GetFinish" when it closes
// after a take or a close. A reward is paid exactly once, by take or close on the final take
// screen; the caller's completion action runs at most once.
#include <functional>
#include <string>

#include "economy/reward_request.h"
#include "economy/reward_screen.h"
#include "frame/res_settings.h"
#include "frame/singleton.h"
#include "frame/ui_base.h"

class Animator;
class Button;
class GameObject;
class Image;
class Text;

class ShowRewardScreen : public UIBase {
public:
    static constexpr const char* kLayout = "GUI/ShowRewardScreen";
    static GameObject* BuildLayout(GameObject* parent);

    void InitData(eShowRewardType type, ResourceType getRes, float getValue, ResourceType costRes,
                  float costValue, std::function<void()> call);
    void SetTitleText(const std::string& text);
    void SetAdID(const std::string& name) { _tempADID = name; }
    void SetNeedRefresh() { _needRefresh = true; }
    void SetOnClosed(std::function<void()> closed) { _onClosed = std::move(closed); }
    void OnDestroy() override;

    void OnExitBtnTrigger();
    bool OnBackKey() override {
        OnExitBtnTrigger();
        return true;
    }
    void OnBuyBtnTrigger();
    void OnPlayADTrigger();
    void OnGetBtnTrigger();
    void OnMultipleBtnTrigger();
    // Pays the reward into the wallet and flies its icon to the counter.
    void GetReward();

    Button* _closeBtn = nullptr;
    Button* _buyBtn = nullptr;
    Button* _playADBtn = nullptr;
    Button* _multipleBtn = nullptr;
    Button* _getBtn = nullptr;
    Image* _bigIcon = nullptr;
    Image* _smallIcon = nullptr;
    Image* _costIcon = nullptr;
    Text* _valueText = nullptr;
    Text* _desText = nullptr;
    Text* _costText = nullptr;
    Text* _titleText = nullptr;
    Animator* _animator = nullptr;

    eShowRewardType _curType = eShowRewardType::OnlyGet;
    ResourceType _getRes = ResourceType::GOLD;
    ResourceType _costRes = ResourceType::None;
    ResData _getResData;
    ResData _costResData;
    float _getValue = 0;
    float _costValue = 0;
    std::function<void()> _call;
    bool _needRefresh = false;
    std::string _tempADID;
    // Set before anything is paid or spent, so a second press in the same frame (the closed screen
    // lives until the frame's end) finds the work done.
    bool _finished = false;    // taken or closed
    bool _videoAsked = false;  // a video of this offer is on its way
    std::function<void()> _onClosed;

private:
    void closeSelf();
    // Called when a video of this screen has ended with its reward.
    void afterVideo(bool tripled);
    void playVideo(const std::string& placement, bool tripled);
};

// Opens the reward screen for the rest of the game: registered with RewardScreenLink when the
// game is wired up.
class RewardScreenOpener : public IRewardScreen, public Singleton<RewardScreenOpener> {
public:
    bool ShowReward(const RewardRequest& request) override;
    void ShowLuckTrunPanel() override;
};
