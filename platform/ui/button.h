#pragma once
// A button: a click (press and release on it without a drag) raises onClick while interactable.
#include "platform/signal.h"
#include "platform/ui/selectable.h"

class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> onClick;
    void OnPointerClick(PointerEventData& e) override;
};
