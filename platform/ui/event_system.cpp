/*
 * Turns queued input into calls on UI handlers, one event at a time, during the input phase. A
 * press raycasts, fixes which objects take the press, click and drag, and keeps them in a record
 * per pointer id; later moves and the release work from that record until it is closed. Pointer
 * handlers are reached through Send, while keys go to KeyRouter. The record holds its objects as
 * Refs, and Refresh copies them into the event data before handlers run, since handlers may
 * destroy them.
 */
#include "platform/ui/event_system.h"

#include <stdexcept>

#include "platform/application.h"
#include "platform/time.h"
#include "platform/ui/key_router.h"
#include "platform/ui/screen.h"
#include "platform/world.h"

namespace {

// Calls `fn` on every enabled handler component of `go` (not its parents).
template <class T, class F>
void Send(World& world, GameObject* go, F&& fn) {
    if (!go) return;
    // Gathered before any call, because a handler may add or remove components while the list
    // would still be walked.
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components())
        if (dynamic_cast<T*>(c.get()) && c->isActiveAndEnabled()) targets.emplace_back(c.get());
    for (auto& r : targets) {
        Component* c = r.get();
        // An earlier handler in this pass may have destroyed or disabled this one.
        if (!c || !c->isActiveAndEnabled()) continue;
        // A throwing handler is reported and the remaining ones still run.
        try {
            fn(*dynamic_cast<T*>(c));
        } catch (const std::exception& e) {
            world.ReportException(e);
        }
    }
}

}  // namespace

Vector2 PointerEventData::worldPosition() const {
    return Screen::ScreenToWorld(position);
}
Vector2 PointerEventData::pressWorldPosition() const {
    return Screen::ScreenToWorld(pressPosition);
}
Vector2 PointerEventData::worldDelta() const {
    return delta / Screen::scale();
}

EventSystem::EventSystem(World& world) : world_(world) {
    world_.AddHook(FramePhase::Input, [this] {
        auto events = world_.Service<InputQueue>().Take();
        for (auto& e : events) Process(e);
    });
}

float EventSystem::dragThreshold() const {
    // Zero counts as an override: no distance is below it, so the first move starts a drag.
    return dragThresholdOverride >= 0 ? dragThresholdOverride : Screen::dragThresholdPixels();
}

GameObject* EventSystem::RaycastAt(Vector2 screenPosition) {
    CollectGraphics(world_, frame_);
    const Graphic* g = RaycastTopmost(frame_, Screen::ScreenToWorld(screenPosition));
    return g ? g->gameObject() : nullptr;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // The record stays in the map after release, so down tells whether the pointer is pressed.
    return it != pointers_.end() && it->second.down ? &it->second.data : nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.enter.get() != nullptr;
}

void EventSystem::Refresh(PointerEventData& d, Pointer& p) {
    d.pointerEnter = p.enter.get();
    d.pointerPress = p.press.get();
    d.pointerDrag = p.drag.get();
}

void EventSystem::Process(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::PointerDown:
            Down(e);
            break;
        case InputEvent::Type::PointerMove:
            Move(e);
            break;
        case InputEvent::Type::PointerUp:
            Up(e);
            break;
        case InputEvent::Type::Wheel:
            Wheel(e);
            break;
        case InputEvent::Type::KeyDown:
            // Key actions do not pass through Send, so their exceptions are caught here and the
            // events after this one are still handled.
            try {
                world_.Service<KeyRouter>().Dispatch(e.key, e.mods);
            } catch (const std::exception& ex) {
                world_.ReportException(ex);
            }
            break;
        case InputEvent::Type::KeyUp:
            break;
        case InputEvent::Type::Quit:
            Application::Quit();
            break;
    }
}

void EventSystem::Down(const InputEvent& e) {
    ++pointerUses_;
    Pointer& p = pointers_[e.pointerId];
    if (p.down) CancelPointer(e.pointerId);  // a lost release: close the old press first
    p = Pointer{};
    p.down = true;
    p.lastPosition = e.position;
    PointerEventData& d = p.data;
    d.pointerId = e.pointerId;
    d.button = e.button;
    d.position = d.pressPosition = e.position;
    d.eligibleForClick = true;
    d.clickCount = 0;

    GameObject* hit = RaycastAt(e.position);
    p.enter = hit;
    p.rawPress = hit;
    GameObject* press = FindEventHandler<IPointerDownHandler>(hit);
    GameObject* click = FindEventHandler<IPointerClickHandler>(hit);
    // As the toolkit we stand in for does: with no press handler the click handler takes the press.
    p.press = press ? press : click;
    // Kept apart from press: a child inside a button can take the press while the button takes the
    // click.
    p.click = click;
    p.drag = FindEventHandler<IDragHandler>(hit);
    selected_ = p.press.get();
    Refresh(d, p);
    // press is null when the click handler stood in, and Send then does nothing.
    Send<IPointerDownHandler>(world_, press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
}

void EventSystem::Move(const InputEvent& e) {
    auto it = pointers_.find(e.pointerId);
    if (it == pointers_.end() || !it->second.down) return;
    Pointer& p = it->second;
    PointerEventData& d = p.data;
    d.delta = e.position - p.lastPosition;
    d.position = e.position;
    p.lastPosition = e.position;
    Refresh(d, p);
    if (!p.drag) return;
    if (!d.dragging) {
        // Measured from the press point, not summed along the path. With a threshold of 10, moves
        // to 4, 8 and 12 pixels start the drag at 12, and that same event sends OnBeginDrag and
        // then OnDrag, both with a delta of 4.
        if (Vector2::Distance(e.position, d.pressPosition) < dragThreshold()) return;
        d.dragging = true;
        d.eligibleForClick = false;
        Send<IBeginDragHandler>(world_, p.drag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        Refresh(d, p);
    }
    // Read again from the Ref: if OnBeginDrag cancelled the pointer, this is null and nothing is
    // sent.
    Send<IDragHandler>(world_, p.drag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Up(const InputEvent& e) {
    auto it = pointers_.find(e.pointerId);
    if (it == pointers_.end() || !it->second.down) return;
    Pointer& p = it->second;
    PointerEventData& d = p.data;
    if (e.position != p.lastPosition) {
        // A release away from the last move: deliver the move first so drags end where released.
        InputEvent mv = e;
        mv.type = InputEvent::Type::PointerMove;
        Move(mv);
    }
    d.delta = {};
    d.position = e.position;
    GameObject* hit = RaycastAt(e.position);
    p.enter = hit;
    Refresh(d, p);
    Send<IPointerUpHandler>(world_, p.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickNow = FindEventHandler<IPointerClickHandler>(hit);
    // The p.click test keeps a press and release over nothing, where both sides are null, from
    // counting as a click.
    if (d.eligibleForClick && p.click && clickNow == p.click.get()) {
        float now = float(Time::unscaledTime());
        d.clickCount = (now - d.clickTime < 0.3f) ? d.clickCount + 1 : 1;
        d.clickTime = now;
        Send<IPointerClickHandler>(world_, clickNow, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    // A handler above that called CancelPointer has already ended the drag and cleared dragging,
    // so OnEndDrag is not sent twice.
    if (d.dragging) Send<IEndDragHandler>(world_, p.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    // Closed only after the handlers, which can still read the press through pointer().
    p.down = false;
    p.press = nullptr;
    p.drag = nullptr;
    p.click = nullptr;
}

void EventSystem::CancelPointer(int pointerId) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end() || !it->second.down) return;
    Pointer& p = it->second;
    PointerEventData& d = p.data;
    Refresh(d, p);
    d.eligibleForClick = false;
    if (d.dragging) Send<IEndDragHandler>(world_, p.drag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    // With down cleared, later moves and the release return early, so no OnPointerUp or click
    // follows.
    p.down = false;
    p.press = p.drag = p.click = nullptr;
}

void EventSystem::Wheel(const InputEvent& e) {
    ++pointerUses_;
    GameObject* hit = RaycastAt(e.position);
    GameObject* target = FindEventHandler<IScrollHandler>(hit);
    if (!target) return;
    // Fresh event data: a wheel turn leaves a press or drag in progress untouched.
    PointerEventData d;
    d.pointerId = e.pointerId;
    d.position = e.position;
    d.scrollDelta = e.wheel;
    d.pointerEnter = hit;
    Send<IScrollHandler>(world_, target, [&](IScrollHandler& h) { h.OnScroll(d); });
}
