/*
 * Raises onClick for button 0 while active, enabled and interactable.
 */
#include "platform/ui/button.h"

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}
