#pragma once
// A scroll view: the content moves inside the viewport by dragging (and the mouse wheel), kept
// within its edges, gliding on after a flick when inertia is on. With pages set, a release
// settles on the nearest page, or on the next one in the direction of a long enough drag.
//
// Normalized positions: 0 is the left or bottom edge of the content, 1 the right or top edge.
#include "platform/signal.h"
#include "platform/ui/event_system.h"

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    RectRef content;
    RectRef viewport;  // the object's own rectangle when not set
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 40;     // world units per wheel step
    Signal<Vector2> onValueChanged;   // the normalized position

    // Paging along the scrolling axis (horizontal when both are on): 0 or 1 page turns it off.
    int pageCount = 0;
    float pageSwitchFraction = 0.2f;  // of the viewport, for a drag to turn the page
    float pageSnapTime = 0.15f;       // seconds to settle on a page
    Signal<int> onPageChanged;
    int currentPage() const { return page_; }
    void ScrollToPage(int page, bool animate = true);

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);
    Vector2 velocity() const { return velocity_; }
    void StopMovement();
    bool isDragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;

private:
    RectTransform* View() const;
    Rect ViewBounds() const;     // world
    Rect ContentBounds() const;  // world
    // Moves the content by a world offset, keeping it inside the viewport; returns the part applied.
    Vector2 MoveContent(Vector2 worldOffset);
    Vector2 ClampOffset(Vector2 worldOffset) const;
    bool PagingHorizontal() const { return horizontal; }
    float PagePosition(int page) const;
    void Changed();

    bool dragging_ = false;
    Vector2 dragStartPointer_;
    Vector2 dragStartContent_;  // content world position at the drag start
    Vector2 lastPointer_;
    Vector2 velocity_;
    Vector2 pendingVelocity_;
    int page_ = 0;
    int dragStartPage_ = 0;
    bool snapping_ = false;
    float snapTarget_ = 0;
    float snapFrom_ = 0;
    float snapElapsed_ = 0;
};
