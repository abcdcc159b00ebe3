#pragma once
// Keeps the fan of one tableau column readable: a long column gets smaller offsets.
#include "platform/object.h"

class CardItem;

class BetweenDistanceCard : public Component {
public:
    void Start() override;
    // After a short wait, recomputes the offsets when the column's length changed.
    void CheckDistanceCard(bool resetLength);
    // Objects in the column, the root included.
    int CountObjects() const;

    int length = 0;
    CardItem* root = nullptr;

private:
    Routine Check();
    Routine RecordLength();
    RoutineHandle running;
};
