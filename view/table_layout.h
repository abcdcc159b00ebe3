#pragma once
// The table's orientation layout: where the slot roots stand and how large the cards are, for a
// right-handed and a left-handed player (the stock on the right or on the left), in the portrait
// layout (the 1080 x 1920 reference, the figures of the scene) or the landscape one (worked out
// for the window: the 1920 x 1080 reference, widened or heightened to the window's shape).
#include <array>
#include <functional>

#include "platform/object.h"

class SolitaireStageViewHelperClass;

class TableLayout : public Component {
public:
    // One anchor per slot root: stock, waste, foundations 0..3, tableau columns 0..6.
    static constexpr int kSlots = 13;
    using Anchors = std::array<Vector2, kSlots>;

    // Where everything stands in one layout.
    struct Placement {
        Anchors anchors{};
        float cardScale = 1;  // of the slot roots (and so of the cards on them)
        float fanFloor = 0;   // world y the columns' fans stay above
    };

    // The landscape layout, from the top down: the HUD's status band across the top; below it
    // the foundations in a column at one side, the seven columns in the middle and the stock over
    // the waste (fanning downwards) at the other side, next to the HUD's column of buttons. The
    // cards are as large as the height allows for the longest likely column (a King down to an
    // Ace over six face-down cards), and no larger than the width allows.
    static Placement Landscape(Vector2 world, bool leftHand);
    // The portrait layout's reference anchors, centred across a wider world and kept at the top
    // of a taller one.
    static Placement Portrait(Vector2 world, const Anchors& reference);

    // The landscape HUD's parts, in world units (the HUD lays itself out by the same figures).
    static constexpr float kLandscapeTopBand = 170;
    static constexpr float kLandscapeSidePanel = 420;
    static constexpr float kLandscapeMargin = 24;

    // Chooses the layout (the orientation setting; Auto by the window's shape) and puts the roots
    // at the anchors of the chosen hand (isHandSet: left-handed); the columns and the waste fan
    // out again for it. Listeners hear of it afterwards.
    void Apply();
    // Re-applies when the orientation setting or the window's size has changed.
    void Update() override;

    // Told after every Apply: whether the layout is landscape, and whether left-handed.
    using Listener = std::function<void(bool landscape, bool leftHand)>;
    static int AddListener(Listener fn);
    static void RemoveListener(int id);
    static bool landscape();

    Anchors rightHand{};
    Anchors leftHand{};
    SolitaireStageViewHelperClass* helper = nullptr;
    GameObject* deckArea = nullptr;  // the stock's tap area, under the stock

private:
    bool ChooseLayout();
    Vector2 appliedWorld_{0, 0};
    Vector2 appliedScreen_{0, 0};
};
