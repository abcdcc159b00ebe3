#pragma once
// The UI demo scene "UIDemo": a green table canvas with five cards that can be dragged (four
// face up, one face down), a "Deal" button that counts its clicks, a button that is not
// interactable, and a "Top" layer canvas with a caption. Used by the toolkit's tests and for
// screenshots of the renderer.
//
// Objects: "Canvas/Background", "Canvas/Cards/Card 1".."Card 5" (each with children "Rank" and
// "Suit"), "Canvas/Buttons/Deal" (child "Label"), "Canvas/Buttons/Disabled", "TopCanvas/Caption".
#include "platform/math.h"
#include "platform/object.h"
#include "platform/ui/event_system.h"

namespace demo {
constexpr Vector2 kCardSize{150, 210};
// Card i (0-based) is centred here, in world units of the 1080 x 1920 view.
constexpr Vector2 CardCentre(int i) {
    return {140.f + 200.f * float(i), 1500.f};
}
constexpr Vector2 kDealCentre{540, 300};
constexpr Vector2 kDisabledCentre{540, 150};
constexpr Vector2 kCaptionCentre{540, 1800};
}  // namespace demo

// Follows the pointer while dragged; counts what happened to it.
class DemoDraggable : public Component,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler,
                      public IPointerClickHandler {
public:
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    int drags = 0;
    int clicks = 0;
    bool dragging = false;
};

// What the demo's buttons did.
class DemoState : public Component {
public:
    int dealClicks = 0;
    int disabledClicks = 0;
};

// Registers the scene "UIDemo" (idempotent).
void RegisterDemoScene();
// Builds the demo's objects now, in the current world; returns the table canvas object.
GameObject* BuildDemoScene();
