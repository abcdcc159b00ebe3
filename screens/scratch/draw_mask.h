#pragma once
// The scratchable cover of a scratch card. The cover is a grid of small opaque tiles (our stand-in
// for a mask texture); each brush stamp clears the tiles it touches. Strokes are smoothed along a
// quadratic curve through the last two touch points, and nine check points over cells 0 to 8 tell
// when the card has been scratched enough.
#include <array>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/signal.h"
#include "platform/ui/event_system.h"

class DrawMask : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    float radius = 70;  // the brush radius and the spacing of its stamps, reference units
    bool twoPoints = false;
    Vector2 lastPos{};
    Vector2 penultPos{};
    std::array<GameObject*, 9> _importPoint{};
    std::array<bool, 9> _finishPoint{};
    bool mIsStart = false;
    bool mNeedTicketSend = false;
    bool isFinished = false;
    bool mCanDraw = true;
    Signal<Vector2> onStartDraw, onEndDraw, drawing;

    // The cover tiles and the "scratch here" label over them, laid out by the screen's layout.
    std::vector<GameObject*> tiles;
    GameObject* label = nullptr;
    // Positions stamped since the last reset (world), for tests and the picture.
    std::vector<Vector2> stamps;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void ShowAll();
    void Rest();
    // Clears every tile within the brush of `world`.
    void Stamp(Vector2 world);
    // An untouched cover: every tile back.
    void Cover();

private:
    void drag(Vector2 touch);
    bool brushShown_ = false;
};
