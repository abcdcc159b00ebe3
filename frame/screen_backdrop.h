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

    // How the open screens darken the panel: by how much, and the height (world units) their
    // fills cover.
    struct Dim {
        float dim = 0;
        float yMin = 0;
        float yMax = 0;
    };
    Dim Darkening() const;

    // Set by the HUD: it is laid out beside the panel (the landscape table), not over its bands.
    static inline bool hudBesidePanel = false;

    Ref<Canvas> panel;
    std::array<Image*, 6> frames{};  // left, right, below, above the panel; its lit bands, low and high
};
