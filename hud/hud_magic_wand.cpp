// The magic wand: it turns up the face-down card that the foundations need soonest, lays it on
// top of its column and taps it there, so the stage manager sends it home.
#include "economy/game_data.h"
#include "hud/hud_controller.h"
#include "table/stage_manager.h"
#include "view/card_item.h"
#include "view/stage_view.h"
#include "view/stage_view_helper.h"

namespace {
// The first card id of the suit that foundation -101 - k takes.
constexpr int kFoundationFirstId[4] = {14, 1, 27, 40};

SolitaireStageViewHelperClass* tableView() {
    StageView* view = StageView::Instance();
    return view ? view->helper() : nullptr;
}
}  // namespace

int HUDController::WantedByFoundation(int k) const {
    SolitaireStageViewHelperClass* helper = tableView();
    if (!helper || k < 0 || k > 3) return NULL_CARD;
    CardItem* foundation = helper->FindCard(-101 - k);
    if (!foundation) return NULL_CARD;
    const int onIt = int(foundation->getChildCardsList().size());
    if (onIt >= 13) return NULL_CARD;  // a full foundation wants nothing more
    return kFoundationFirstId[k] + onIt;
}

int HUDController::FindMagicWandCard() const {
    SolitaireStageViewHelperClass* helper = tableView();
    if (!helper) return NULL_CARD;
    bool wanted[53] = {};
    for (int k = 0; k < 4; ++k)
        if (int id = WantedByFoundation(k); id >= 1 && id <= 52) wanted[id] = true;
    for (int rank = 1; rank <= 13; ++rank)
        for (int suit = 0; suit < 4; ++suit) {
            const int id = rank + 13 * suit;
            if (!wanted[id]) continue;
            CardItem* card = helper->FindCard(id);
            if (card && !card->isOppened() && card->RootItem()->isTableu) return id;
        }
    return NULL_CARD;
}

bool HUDController::MagicWand() {
    if (currentCardItem.get()) return false;
    SolitaireStageViewHelperClass* helper = tableView();
    const int id = FindMagicWandCard();
    if (!helper || id == NULL_CARD) return false;
    CardItem* card = helper->FindCard(id);
    IsMagicWandPending = true;
    card->openCard(true);
    takeCard(card);
    currentCardItem = Ref<CardItem>(card);
    StartCoroutine(RunMagic());
    return true;
}

// Unhooks the card from the middle of its column and lays it on the column's top card, in the
// view and in the rules, so that the tap that follows moves it alone.
void HUDController::takeCard(CardItem* card) {
    CardItem* below = card->Parent();
    CardItem* above = card->Child();
    if (below && above) {
        above->parent = below;
        below->child = above;
        above->gameObject()->SetParent(below->gameObject(), false);
        const bool onRoot = below->isRoot();
        above->transform()->SetLocalPosition(
            onRoot ? Vector3{0, 0, 0} : Vector3{0, SolitaireStageViewHelperClass::rangeBetweenCloseCard, 0});
        CardItem* top = above->TopItem();
        top->child = card;
        card->parent = top;
        card->child = nullptr;
        card->gameObject()->SetParent(top->gameObject(), false);
        const Vector2 offset = top->isOppened() ? top->offsetForAllChildsOpened : top->offsetForAllChilds;
        card->transform()->SetLocalPosition({offset.x, offset.y, 0});
    }
    if (StageManager* sm = StageManager::Instance()) sm->PullWandCardToPileTop(card->Id());
}

Routine HUDController::RunMagic() {
    co_await Wait(kMagicDelay);
    CardItem* card = currentCardItem.get();
    currentCardItem = Ref<CardItem>();
    if (SolitaireStageViewHelperClass* helper = tableView())
        if (card) helper->clickByCard(card);
    // The stage manager clears the flag when it makes the move; a tap that did not reach it (the
    // card went with a new deal) must not leave the next tap of a card taken for the wand's.
    IsMagicWandPending = false;
}
