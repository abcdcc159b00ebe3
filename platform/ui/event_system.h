#pragma once
// The event system: turns the raw pointer and key input of a frame into events on UI objects.
//
// A press goes to the topmost raycastable graphic under the pointer (canvases in drawing order)
// and bubbles up to the nearest object, itself or an ancestor, with an enabled component that
// handles the event. Moving a pressed pointer further than the drag threshold (screen pixels)
// begins a drag on the nearest drag handler; a press that became a drag is never a click. A
// click needs the release over the same click handler that was pressed. Where no object up the
// tree handles drags, a press cannot become a drag and stays a click candidate however far the
// pointer wanders (a button inside a scroll view hands its drag to the scroll view).
#include <map>
#include <vector>

#include "platform/input_queue.h"
#include "platform/object.h"
#include "platform/ui/canvas_walk.h"

struct PointerEventData {
    Vector2 position;       // game-view pixels, origin bottom-left
    Vector2 pressPosition;  // where the press went down
    Vector2 delta;          // pixels moved since the previous event of this pointer
    Vector2 scrollDelta;    // Wheel only
    int pointerId = 0;
    int button = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    GameObject* pointerEnter = nullptr;  // the graphic's object under the pointer
    GameObject* pointerPress = nullptr;  // the object that took the press (or would take the click)
    GameObject* pointerDrag = nullptr;   // the object that takes the drag
    int clickCount = 0;
    float clickTime = 0;  // unscaled time of the last click

    Vector2 worldPosition() const;
    Vector2 pressWorldPosition() const;
    Vector2 worldDelta() const;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

// The nearest object from `go` upwards with an enabled component implementing T, or none.
template <class T>
GameObject* FindEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->parent())
        for (auto& c : g->components())
            if (dynamic_cast<T*>(c.get()) && c->isActiveAndEnabled()) return g;
    return nullptr;
}

class EventSystem {
public:
    explicit EventSystem(World& world);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Handles one raw event now (the input phase calls this for each queued event).
    void Process(const InputEvent& e);
    // The topmost raycastable object at a screen position, or none.
    GameObject* RaycastAt(Vector2 screenPosition);

    // While a pointer is pressed: its event data, or none.
    const PointerEventData* pointer(int pointerId = 0) const;
    bool IsPointerOverGameObject(int pointerId = 0) const;
    // Stops the pointer's press and drag (ending the drag) so its release does nothing more.
    void CancelPointer(int pointerId = 0);

    // Overrides Screen::dragThresholdPixels(); negative: the default.
    float dragThresholdOverride = -1;
    float dragThreshold() const;

    // Counts the presses and wheel turns of every pointer so far: whoever shows a keyboard focus
    // sees from it that the mouse has been taken up again.
    int pointerUses() const { return pointerUses_; }

    // The object the last press selected (a button, a field); cleared by a press on nothing.
    GameObject* currentSelectedGameObject() const { return selected_.get(); }

private:
    struct Pointer {
        PointerEventData data;
        Ref<GameObject> enter, press, click, drag, rawPress;
        bool down = false;
        Vector2 lastPosition;
    };
    void Refresh(PointerEventData& d, Pointer& p);
    void Down(const InputEvent& e);
    void Move(const InputEvent& e);
    void Up(const InputEvent& e);
    void Wheel(const InputEvent& e);

    World& world_;
    CanvasFrame frame_;
    int frameBuilt_ = -1;
    std::map<int, Pointer> pointers_;
    Ref<GameObject> selected_;
    int pointerUses_ = 0;
};
