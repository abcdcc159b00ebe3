#pragma once
// The lucky wheel: eight prize slots on a wheel that slides in, spins by itself once, lands on a
// prize drawn by weight from the wheel table and hands it to the random multiplier, which pays
// it. The wheel charges nothing and keeps no count.
#include <array>
#include <optional>

#include "economy/table_records.h"
#include "frame/ui_base.h"
#include "platform/math.h"
#include "platform/routine.h"
#include "platform/tween/tween.h"

class Button;
class GameObject;
class Image;
class Text;

// One slot of the wheel: its prize icon and value.
class LuckTrunItem : public Component {
public:
    Image* mIcon = nullptr;
    Text* mValue = nullptr;
    void SetData(const LuckTrunTableData& row);
};

class LuckTrunPanel : public UIBase {
public:
    static constexpr const char* kName = "LuckTrunPanel";
    static constexpr const char* kLayout = "GUI/LuckTrunPanel";
    static GameObject* BuildLayout(GameObject* parent);

    void InitDataM();
    void Run();
    void LuckPlay();
    std::optional<LuckTrunTableData> GetRandomItemTableData();
    void LuckTrunFinish();
    void Receive();
    void ButtonClose();
    void CloseSelf(GameObject* node);

    GameObject* zhuanpan = nullptr;
    std::array<LuckTrunItem*, 8> itemsGroup{};
    GameObject* _frameRect = nullptr;
    Vector2 _startPoint{540, -700};  // the frame's anchored position before it slides in
    Vector2 _endPoint{540, 960};     // and after
    GameObject* _lightRoot = nullptr;
    GameObject* _light1 = nullptr;
    GameObject* _light2 = nullptr;
    GameObject* _effectRoot = nullptr;
    GameObject* _effect = nullptr;
    Button* _closeBtn = nullptr;

    int _targeRound = 10;                      // whole turns per spin
    float _duration = 4;                       // seconds per spin
    bool _test = false;                        // neither spins by itself nor pays
    static constexpr float kLandingPause = 2;  // seconds between the landing and the payout

    std::optional<LuckTrunTableData> _targetData;
    int index = 0;
    bool IsPlay = false;

private:
    Routine Lights();
    static const LuckTrunTableData* rowWithId(int id);
    // The prize that stands in for one the wheel may not pay (money while it is hidden, money at
    // the cap): the row with id 1, or, should that row pay money or a cash-type prize, the first
    // row that pays neither. Null when the table has none.
    static const LuckTrunTableData* fallbackRow();
    TweenHandle frameTween_;
};
