/*
 * Passes a click on to the helper's pressByVoid, if a helper is set.
 */
#include "view/table_touch_area.h"

#include "view/stage_view_helper.h"

void TableTouchArea::OnPointerClick(PointerEventData&) {
    if (helper) helper->pressByVoid();
}
