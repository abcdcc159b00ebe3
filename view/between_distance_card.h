#pragma once
// Keeps the fan of one tableau column readable: a long column gets smaller offsets.
#include "platform/object.h"

class CardItem;

class BetweenDistanceCard : public Component {
public:
    void Start() override;
    // After a short wait, recomputes the offsets when the column's length changed.
    void CheckDistanceCard(bool resetLength);
    // Keeps the column's last card above the HUD's action row: when the fan would reach below
    // `FanFloor()` (world units) its steps shrink evenly; otherwise they are the usual ones.
    void FitAboveFloor();
    static constexpr float kFanFloorY = 290;  // the portrait layout's
    // The floor of the layout in use (the table's orientation layout sets it).
    static float& FanFloor();
    // Objects in the column, the root included.
    int CountObjects() const;

    int length = 0;
    CardItem* root = nullptr;

private:
    Routine Check();
    Routine RecordLength();
    RoutineHandle running;
};
