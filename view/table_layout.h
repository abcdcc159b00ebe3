#pragma once
// The table's orientation layout: where the slot roots stand for a right-handed and a left-handed
// player (the stock on the right or on the left), in the portrait reference.
#include <array>

#include "platform/object.h"

class SolitaireStageViewHelperClass;

class TableLayout : public Component {
public:
    // One anchor per slot root: stock, waste, foundations 0..3, tableau columns 0..6.
    static constexpr int kSlots = 13;
    using Anchors = std::array<Vector2, kSlots>;

    // Puts the roots at the anchors of the chosen hand (isHandSet: left-handed).
    void Apply();

    Anchors rightHand{};
    Anchors leftHand{};
    SolitaireStageViewHelperClass* helper = nullptr;
    GameObject* deckArea = nullptr;  // the stock's tap area, under the stock
};
