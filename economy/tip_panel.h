#pragma once
// The tip toast: a short message on the top layer that slides down, fades and closes itself.
// Opened on first use and kept; every economy refusal shows one of GameData's texts in it.
//
//   TipPanel::Instance()->ButtonOpen({GameData::TIP_NOTENOUGHCOINS});
#include <string>
#include <vector>

#include "frame/ui_base.h"

class CanvasGroup;
class GameObject;
class Text;

class TipPanel : public UIBase {
public:
    // A toast: it never keeps a window waiting.
    static constexpr bool kGivesWayOnTopLayer = true;
    bool GivesWayOnTopLayer() const override { return kGivesWayOnTopLayer; }
    static constexpr float kSlideY = -500;        // where the toast ends, below its start
    static constexpr float kSlideSeconds = 1.0f;  // the whole showing
    static constexpr float kScaleInSeconds = 0.25f;
    static constexpr float kScaleInFrom = 0.6f;
    static constexpr float kFadeDelay = 0.6f;  // fully visible this long, then fading out
    static constexpr const char* kLayout = "GUI/TipPanel";

    // The toast, opened on the top layer the first time (or again once something replaced it).
    static TipPanel* Instance();
    // Shows args[0]; a call without text shows nothing.
    void ButtonOpen(const std::vector<std::string>& args);

    // The layout builder of "GUI/TipPanel" (registered by Instance on first use).
    static GameObject* BuildLayout(GameObject* parent);

    GameObject* bg = nullptr;
    CanvasGroup* bgGroup = nullptr;
    Text* text = nullptr;
};
