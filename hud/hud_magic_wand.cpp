#include "hud/hud_magic_wand.h"

#include "economy/game_data.h"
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

int HudMagicWand::WantedByFoundation(int k) const {
    SolitaireStageViewHelperClass* helper = tableView();
    if (!helper || k < 0 || k > 3) return NULL_CARD;
    CardItem* foundation = helper->FindCard(-101 - k);
    if (!foundation) return NULL_CARD;
    const int onIt = int(foundation->getChildCardsList().size());
    if (onIt >= 13) return NULL_CARD;  // a full foundation wants nothing more
    return kFoundationFirstId[k] + onIt;
}

int HudMagicWand::FindMagicWandCard() const {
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

bool HudMagicWand::MagicWand() {
    if (currentCardItem_.get()) return false;
    SolitaireStageViewHelperClass* helper = tableView();
    const int id = FindMagicWandCard();
    if (!helper || id == NULL_CARD) return false;
    CardItem* card = helper->FindCard(id);
    pending = true;
    card->openCard(true);  // at once, where the player looks; the pull below follows in the rules
    takeCard(card);
    currentCardItem_ = Ref<CardItem>(card);
    host_.StartCoroutine(RunMagic());
    return true;
}

// The stage manager pulls the card out, face up, in the rules and on the table alike, and keeps
// the pull with the wand's move for undo, so the tap that follows moves the card alone.
void HudMagicWand::takeCard(CardItem* card) {
    StageManager* sm = StageManager::Instance();
    if (sm) sm->LiftWandCard(card->Id());
}

Routine HudMagicWand::RunMagic() {
    co_await Wait(kMagicDelay);
    CardItem* card = currentCardItem_.get();
    currentCardItem_ = Ref<CardItem>();
    if (SolitaireStageViewHelperClass* helper = tableView())
        if (card) helper->clickByCard(card);
    // The stage manager clears the flag when it makes the move; a tap that did not reach it (the
    // card went with a new deal) must not leave the next tap of a card taken for the wand's.
    pending = false;
}
