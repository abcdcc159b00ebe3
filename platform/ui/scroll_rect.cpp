/*
 * Scrolls a content rectangle behind a view by comparing their world bounds. Drags, the wheel and
 * the inertia glide go through MoveContent, which clamps the step and reports what was really
 * applied; page changes go through SetNormalizedPosition instead. Both end in Changed, which tells
 * the listeners. A drag also leaves a velocity behind, and LateUpdate spends it as a glide, or
 * plays the page snap that ScrollToPage set up.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/time.h"

// Without a viewport the object's own rectangle serves as the view.
RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = View();
    return v ? v->WorldRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.get();
    return c ? c->WorldRect() : Rect{};
}

// Returns the step that may really be taken. View 0 to 100, content -50 to 150, step +80: the
// content's left edge would land at 30, so the fix is -30 and the result 50.
Vector2 ScrollRect::ClampOffset(Vector2 d) const {
    // Where the content would be after the move, and how far it must come back to cover the view.
    Rect v = ViewBounds(), c = ContentBounds();
    c.x += d.x;
    c.y += d.y;
    Vector2 fix{};
    if (c.width <= v.width) {
        fix.x = v.xMin() - c.xMin();  // shorter than the view: rests at the left edge
    } else if (c.xMin() > v.xMin()) {
        fix.x = v.xMin() - c.xMin();
    } else if (c.xMax() < v.xMax()) {
        fix.x = v.xMax() - c.xMax();
    }
    if (c.height <= v.height) {
        fix.y = v.yMax() - c.yMax();  // rests at the top edge
    } else if (c.yMin() > v.yMin()) {
        fix.y = v.yMin() - c.yMin();
    } else if (c.yMax() < v.yMax()) {
        fix.y = v.yMax() - c.yMax();
    }
    return d + fix;
}

Vector2 ScrollRect::MoveContent(Vector2 d) {
    RectTransform* c = content.get();
    if (!c) return {};
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    d = ClampOffset(d);
    // Zeroed a second time because ClampOffset may add a correction on a locked axis, for example
    // when content shorter than the view is not at its resting edge.
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    // No movement, no event: pushing against an edge does not call the listeners.
    if (d.x == 0 && d.y == 0) return d;
    Vector3 p = c->position();
    c->SetPosition({p.x + d.x, p.y + d.y, p.z});
    Changed();
    return d;
}

void ScrollRect::Changed() {
    onValueChanged.Invoke(normalizedPosition());
}

// 0 is left and bottom, 1 is right and top. Content that fits the view reads as (0, 1), its
// resting place at the top left.
Vector2 ScrollRect::normalizedPosition() const {
    Rect v = ViewBounds(), c = ContentBounds();
    Vector2 out;
    float hx = c.width - v.width, hy = c.height - v.height;
    out.x = hx > 0 ? std::clamp((v.xMin() - c.xMin()) / hx, 0.f, 1.f) : 0;
    out.y = hy > 0 ? std::clamp((v.yMin() - c.yMin()) / hy, 0.f, 1.f) : 1;
    return out;
}

// The inverse of normalizedPosition(). It ignores the horizontal and vertical switches, leaves an
// axis without overflow where it is, and calls the listeners even if nothing moved.
void ScrollRect::SetNormalizedPosition(Vector2 p) {
    RectTransform* ct = content.get();
    if (!ct) return;
    Rect v = ViewBounds(), c = ContentBounds();
    Vector2 d{};
    float hx = c.width - v.width, hy = c.height - v.height;
    if (hx > 0) d.x = (v.xMin() - std::clamp(p.x, 0.f, 1.f) * hx) - c.xMin();
    if (hy > 0) d.y = (v.yMin() - std::clamp(p.y, 0.f, 1.f) * hy) - c.yMin();
    Vector3 pos = ct->position();
    ct->SetPosition({pos.x + d.x, pos.y + d.y, pos.z});
    Changed();
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedPosition({x, normalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({normalizedPosition().x, y});
}

// Ends the glide and the page snap, but neither a drag in progress nor the current page.
void ScrollRect::StopMovement() {
    velocity_ = {};
    snapping_ = false;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != 0 || !content) return;
    dragging_ = true;
    // A snap still running would otherwise keep setting the position in LateUpdate, against the
    // pointer.
    snapping_ = false;
    velocity_ = {};
    // From the press, not from where the threshold was passed, so the content stays under the finger.
    dragStartPointer_ = e.pressWorldPosition();
    lastPointer_ = e.worldPosition();
    dragStartContent_ = content->position().xy();
    dragStartPage_ = page_;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content) return;
    Vector2 p = e.worldPosition();
    // Follow the pointer from where the drag began, so clamping at an edge loses nothing.
    Vector2 want = dragStartContent_ + (p - dragStartPointer_);
    Vector2 now = content->position().xy();
    Vector2 moved = MoveContent(want - now);
    // The floor keeps the division valid on a frame with no elapsed time.
    float dt = std::max(Time::unscaledDeltaTime(), 1e-4f);
    pendingVelocity_ = moved / dt;
    // Averaging halfway smooths uneven frames: from rest, a 1000 units per second frame gives 500,
    // the next one 750.
    velocity_ = Vector2::Lerp(velocity_, pendingVelocity_, 0.5f);
    lastPointer_ = p;
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (!dragging_) return;
    dragging_ = false;
    if (pageCount > 1) {
        // Nearest page, or the next one when the drag went far enough that way.
        Rect v = ViewBounds();
        float dragged = PagingHorizontal() ? e.worldPosition().x - dragStartPointer_.x
                                           : e.worldPosition().y - dragStartPointer_.y;
        float pageLen = PagingHorizontal() ? v.width : v.height;
        float pos = PagingHorizontal() ? normalizedPosition().x : normalizedPosition().y;
        int nearest = int(std::lround(pos * float(pageCount - 1)));
        int target = nearest;
        if (std::fabs(dragged) >= pageSwitchFraction * pageLen) {
            // Dragging left (or up) shows the next page.
            int dir = PagingHorizontal() ? (dragged < 0 ? 1 : -1) : (dragged > 0 ? 1 : -1);
            // Counted from the page where the drag began, so one long drag turns a single page.
            // With a fraction of 0.25 and a view 400 wide, 120 to the left from page 2 goes to
            // page 3; on the last page the clamp holds it.
            target = std::clamp(dragStartPage_ + dir, 0, pageCount - 1);
        }
        velocity_ = {};
        ScrollToPage(target, true);
        return;
    }
    // With inertia the velocity is kept, and LateUpdate glides on from it.
    if (!inertia) velocity_ = {};
}

void ScrollRect::OnScroll(PointerEventData& e) {
    // With only horizontal scrolling, the wheel's vertical step drives x, and its x is used when
    // there is no vertical step.
    Vector2 d = e.scrollDelta * scrollSensitivity;
    // The wheel moves the content up to show what lies below.
    if (vertical && !horizontal)
        d = {0, -d.y};
    else if (horizontal && !vertical)
        d = {d.y != 0 ? d.y : d.x, 0};
    else
        d = {d.x, -d.y};
    MoveContent(d);
    if (pageCount > 1) {
        float pos = PagingHorizontal() ? normalizedPosition().x : normalizedPosition().y;
        ScrollToPage(int(std::lround(pos * float(pageCount - 1))), true);
    }
}

// Of five pages, page 1 lies at 0.25 horizontally and at 0.75 vertically. A single page returns
// early, as the division would be by zero.
float ScrollRect::PagePosition(int page) const {
    if (pageCount <= 1) return 0;
    float t = float(page) / float(pageCount - 1);
    // Vertical pages run from the top down.
    return PagingHorizontal() ? t : 1 - t;
}

// The page number changes at once, before the snap has played. Asking for the current page still
// moves the content back to it, which a short drag relies on, but raises no page event.
void ScrollRect::ScrollToPage(int page, bool animate) {
    if (pageCount <= 0) return;
    page = std::clamp(page, 0, std::max(0, pageCount - 1));
    bool changed = page != page_;
    page_ = page;
    float target = PagePosition(page);
    if (animate && pageSnapTime > 0) {
        snapping_ = true;
        snapFrom_ = PagingHorizontal() ? normalizedPosition().x : normalizedPosition().y;
        snapTarget_ = target;
        snapElapsed_ = 0;
    } else {
        snapping_ = false;
        if (PagingHorizontal())
            SetHorizontalNormalizedPosition(target);
        else
            SetVerticalNormalizedPosition(target);
    }
    // Called last, so a handler that asks for another page finds the state of this one complete.
    if (changed) onPageChanged.Invoke(page);
}

void ScrollRect::LateUpdate() {
    // Unscaled time, so snaps and glides do not depend on the game's time scale.
    float dt = Time::unscaledDeltaTime();
    if (snapping_) {
        snapElapsed_ += dt;
        float t = std::min(1.f, snapElapsed_ / pageSnapTime);
        // Eases out: halfway through the time, k is already 0.75. At t = 1 it is exactly 1, so the
        // snap ends on its target.
        float k = 1 - (1 - t) * (1 - t);
        float pos = snapFrom_ + (snapTarget_ - snapFrom_) * k;
        if (PagingHorizontal())
            SetHorizontalNormalizedPosition(pos);
        else
            SetVerticalNormalizedPosition(pos);
        if (t >= 1) snapping_ = false;
        return;
    }
    // Paged views do not glide; they come to rest through the snap above.
    if (dragging_ || !inertia || pageCount > 1) return;
    if (std::fabs(velocity_.x) < 1 && std::fabs(velocity_.y) < 1) {
        velocity_ = {};
        return;
    }
    Vector2 want = velocity_ * dt;
    Vector2 moved = MoveContent(want);
    // Stopped by an edge on an axis: no more glide that way.
    if (std::fabs(moved.x) < std::fabs(want.x) * 0.5f) velocity_.x = 0;
    if (std::fabs(moved.y) < std::fabs(want.y) * 0.5f) velocity_.y = 0;
    // The rate is what remains after one second, independent of frame rate: 0.1 leaves a tenth of
    // the speed.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
}
