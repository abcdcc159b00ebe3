#pragma once
// The HUD's bottom panel: the action row, which shows either the main buttons or the solution
// playback controls. It records whether it is open; it does not slide.
#include "platform/object.h"

class HideBottomPanelAnim : public Component {
public:
    void ShowPanel(bool open);
    void ShowSolutionControlls(bool active);

    GameObject* targetPanel = nullptr;
    Vector2 openedAnchor{0, 0};
    Vector2 closedAnchor{0, 0};
    GameObject* mainButtonsContainer = nullptr;
    GameObject* solutionButtonsContainer = nullptr;
    bool anim = false;
    bool is_open = true;
};
