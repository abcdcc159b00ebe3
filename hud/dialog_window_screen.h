#pragma once
// The dialog window: a question or a notice with a title, a text and a row of buttons, shown on
// the top layer (a new dialog replaces any other top-layer screen). The opener fills it in its
// load callback and closes it itself, usually from a button's callback.
//
//   GUIManager::Instance().ShowTopUI<DialogWindowScreen>([](DialogWindowScreen* d) {
//       d->Init("RESET STATS", "Delete all stats data.\nAre you sure?",
//               {{"Ok", 2, onOk, false}, {"Cancel", 0, onCancel, false}}, false);
//   });
#include <string>
#include <vector>

#include "frame/ui_base.h"
#include "hud/result_data.h"

class Animator;
class GameObject;
class Text;

class DialogWindowScreen : public UIBase {
public:
    static constexpr const char* kLayout = "GUI/DialogWindowScreen";
    static constexpr const char* kButtonPrefab = "Prefabs/ResultButton";
    static constexpr float kWidth = 920;
    static constexpr float kHeight = 660;
    static constexpr float kButtonHeight = 120;
    static constexpr float kButtonGap = 30;

    void Init(std::string head, std::string info, std::vector<ResultButtonData> buttons_, bool mNeedLookAD_);

    // The layout builder of "GUI/DialogWindowScreen".
    static GameObject* BuildLayout(GameObject* parent);

    Text* headText = nullptr;
    Text* infoText = nullptr;
    std::string buttonPref = kButtonPrefab;
    GameObject* buttonsRT = nullptr;
    Animator* _ani = nullptr;
    std::string headData;
    std::string infoData;
    std::vector<ResultButtonData> buttonData;
    std::vector<GameObject*> buttons;
    bool mNeedLookAD = false;
    GameObject* panel = nullptr;

protected:
    void InitUI() override;
    void OnAddListener() override;
};
