#pragma once
// The table itself: a tap that hits no card lands here and counts as a tap anywhere.
#include "platform/object.h"
#include "platform/ui/event_system.h"

class SolitaireStageViewHelperClass;

class TableTouchArea : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override;
    SolitaireStageViewHelperClass* helper = nullptr;
};
