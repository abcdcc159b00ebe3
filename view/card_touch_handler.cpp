/*
 * Passes presses, taps and drags on a card to the view. pressedIn links the steps: a press that
 * gets through sets it, a drag start clears it, and a release counts as a tap just while it is
 * set. During a drag, grabOffset is added to the pointer position before the view gets it.
 */
#include "view/card_touch_handler.h"

#include "engine/card_table_view.h"
#include "sound/sound.h"
#include "table/game_settings.h"
#include "view/card_item.h"
#include "view/card_shaker_anim.h"
#include "view/i_card_item_actions.h"
#include "view/view_screen.h"

bool CardTouchHandler::CoveredInWaste() const {
    return targetCard && targetCard->RootItem()->Id() == WASTE_SLOT_ID && targetCard->Child();
}

bool CardTouchHandler::Blocked() const {
    return !targetCard || !view || !targetCard->allowClick();
}

void CardTouchHandler::OnPress() {
    if (Blocked()) return;
    if (CoveredInWaste()) {
        targetCard->shaker()->Shake();
        return;
    }
    view->pressByCard(targetCard);
    pressedIn = true;
    if (GameSettings::Instance().isSoundSet) Sound::Instance()->TouchCard();
}

void CardTouchHandler::OnRelease() {
    if (!pressedIn) return;
    pressedIn = false;
    // Asked again because input may have been switched off since the press. pressedIn is cleared
    // first so that it cannot linger.
    if (Blocked()) return;
    view->clickByCard(targetCard);
}

void CardTouchHandler::OnBeginDrag(PointerEventData& e) {
    // Measured from the press, not from where the drag threshold was passed, so the card does not
    // jump under the pointer.
    grabOffset = targetCard ? targetCard->transform()->position().xy() - e.pressWorldPosition() : Vector2{};
    OnBeginDrag();
}

void CardTouchHandler::OnDrag(PointerEventData& e) {
    // A card centred at x 100 and pressed at 130 has offset -30, so a pointer at 150 puts it at
    // 120.
    const Vector2 at = e.worldPosition() + grabOffset;
    OnDragTo({at.x, at.y, 0});
}

void CardTouchHandler::OnBeginDrag() {
    if (!targetCard || !view) return;
    if (CoveredInWaste()) {
        targetCard->shaker()->Shake();
        return;
    }
    pressedIn = false;
    if (draggable) view->startDragCard(targetCard);
}

void CardTouchHandler::OnDragTo(Vector3 worldPosition) {
    if (draggable && view) view->dragCard(worldPosition);
}

void CardTouchHandler::OnEndDrag() {
    if (draggable && view) view->endDragCard(targetCard);
}
