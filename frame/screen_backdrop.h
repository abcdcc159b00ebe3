#pragma once
// The dim round a screen's panel. Screens are laid out in the portrait reference and shown as a
// panel of that size, centred in the window; each darkens its own panel, so in a window of
// another shape this darkens the rest of the window by as much, and takes the touches there,
// while such a screen is open. Nothing shows when no open screen dims the table.
#include <array>

#include "platform/object.h"

class Canvas;
class Image;

class ScreenBackdrop : public Component {
public:
    // A backdrop canvas just under `panel` (same layer, one order below).
    static ScreenBackdrop* Create(Canvas* panel, GameObject* parent);

    void LateUpdate() override;
    // The dim of the open screens of the panel: their whole-panel black fills laid over one
    // another, 0 when none is open.
    float PanelDim() const;

    Ref<Canvas> panel;
    std::array<Image*, 4> frames{};  // left, right, below, above the panel
};
