#pragma once
// The keyboard's focus on the HUD: Tab moves a ring to the next of the HUD's buttons that are
// shown and take input (Shift+Tab to the one before), in reading order, top to bottom and left to
// right; Enter or Space then presses it as a click would. The table's focus (view/stage_key_focus.h)
// holds whether the keyboard is in use and which of the two has the keys: an arrow key gives them
// back to the table, the mouse hides both rings.
#include <vector>

#include "platform/object.h"

class Button;
class HUDController;

class HudFocus : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    bool Tab(int step);  // +1 Tab, -1 Shift+Tab
    bool Press();        // Enter, Space
    // The buttons Tab goes through now, in its order.
    std::vector<Button*> Buttons() const;
    Button* Focused() const;
    GameObject* Ring() const { return ring; }

    HUDController* hud = nullptr;

private:
    bool hasKeys() const;
    std::vector<int> bindings;
    Ref<Button> focused;
    GameObject* ring = nullptr;
};
