#pragma once
// Turns the pointer events on one card into a tap or a drag for the table view.
// A press that becomes a drag is never also a tap; a covered waste card only shakes.
#include "platform/object.h"

class CardItem;
class ICardItemActions;

class CardTouchHandler : public Component {
public:
    // TODO(merge): called from the toolkit's pointer handler interfaces once the event system lands.
    void OnPress();
    void OnRelease();
    void OnBeginDrag();
    void OnDragTo(Vector3 worldPosition);
    void OnEndDrag();
    void OnClick() {}

    bool draggable = true;
    CardItem* targetCard = nullptr;
    ICardItemActions* view = nullptr;
    bool pressedIn = false;

private:
    bool CoveredInWaste() const;
    bool Blocked() const;
};
