#pragma once
// The slot machine: three reels of eleven symbols. A spin costs 1000 coins or a video; the prize
// is drawn by weight from the slot table before the reels move, the three stop symbols come from
// the prize's row, the reels stop one after the other, and the prize is paid through the reward
// screen.
#include <array>
#include <optional>

#include "economy/table_records.h"
#include "frame/ui_base.h"
#include "platform/routine.h"

class Animator;
class Button;
class GameObject;
class Image;

class SlotScreen : public UIBase {
public:
    static constexpr const char* kLayout = "GUI/SlotScreen";
    static GameObject* BuildLayout(GameObject* parent);

    static constexpr std::array<float, 11> kOffsets = {0.955f, 0.048f, 0.142f, 0.227f, 0.317f, 0.41f,
                                                       0.5f,   0.593f, 0.683f, 0.773f, 0.863f};
    static constexpr float _imageDefaultOffset = -0.045f;

    void InitDataM();
    // Opened by name only (the HUD's tabs cannot name this class): deals itself in on its first
    // frame.
    void InitUI() override;
    void Rest();
    void OnGoldPlayBtnTrigger();
    void OnADPlayBtnTrigger();
    void OnTipBtnTrigger();
    void OnCloseBtnTrigger();
    void PlayAudio(int i);
    // Draws the prize and the three stop symbols (1 to 11).
    void GetTargeItem();
    void OnMessage(const IMessage& message) override;
    void OnDestroy() override;

    std::array<GameObject*, 3> _imageGroup{};  // the reels' symbol columns
    std::array<float, 3> _reelOffset{_imageDefaultOffset, _imageDefaultOffset, _imageDefaultOffset};
    GameObject* _tipRoot = nullptr;
    Animator* _ani = nullptr;
    GameObject* _lightRoot = nullptr;
    GameObject* _light1 = nullptr;
    GameObject* _light2 = nullptr;
    GameObject* _titleEffect = nullptr;
    std::array<GameObject*, 3> _itemEffect{};
    GameObject* _finishedEffect = nullptr;
    Button* _goldBtn = nullptr;
    Button* _adBtn = nullptr;
    Button* _tipBtn = nullptr;
    Button* _closeBtn = nullptr;
    class Text* _poolText = nullptr;

    float _minSpeed = 0.01f;   // reel offset added per frame
    int _targetRound = 15;     // whole strip turns added to the stop offset
    float _duration = 1.959f;  // seconds of spinning per reel

    std::optional<SlotSettingTableData> _curResInfo;
    std::array<int, 3> _showItemGoup{-1, -1, -1};
    bool _isRuning = false;
    bool _getedItem = false;
    bool _itemEffectIsShow = false;

private:
    void startSpin();
    void raisePrizePool();
    void showReels();
    void listen(bool on);
    static Routine Run(SlotScreen* s);
    static Routine RunSolt(SlotScreen* s, int index, float offsetY);
    static Routine Lights(SlotScreen* s);
    RoutineHandle run_, lights_;
    std::array<bool, 3> reelStopped_{true, true, true};
    bool listening_ = false;
    bool inited_ = false;
};
