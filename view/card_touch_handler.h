#pragma once
// Turns the pointer events on one card into a tap or a drag for the table view.
// A press that becomes a drag is never also a tap; a covered waste card only shakes.
#include "platform/object.h"
#include "platform/ui/event_system.h"

class CardItem;
class ICardItemActions;

class CardTouchHandler : public Component,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IPointerClickHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    void OnPointerDown(PointerEventData&) override { OnPress(); }
    void OnPointerUp(PointerEventData&) override { OnRelease(); }
    void OnPointerClick(PointerEventData&) override { OnClick(); }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData&) override { OnEndDrag(); }

    // The same steps, for callers without a pointer (tests, the automatic completion).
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
    // From the pointer to the card's centre where it was grabbed: the card keeps it while dragged.
    Vector2 grabOffset;

private:
    bool CoveredInWaste() const;
    bool Blocked() const;
};
