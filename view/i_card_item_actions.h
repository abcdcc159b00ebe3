#pragma once
// How a card's touch handler reports to the table view.
#include "platform/math.h"

class CardItem;

class ICardItemActions {
public:
    virtual ~ICardItemActions() = default;
    virtual void pressByCard(CardItem* targetCard) = 0;
    virtual void clickByCard(CardItem* clicked) = 0;
    virtual void startDragCard(CardItem* clicked) = 0;
    // The pointer moved during the drag (world position).
    virtual void dragCard(Vector3 position) = 0;
    virtual void endDragCard(CardItem* clicked) = 0;
};
