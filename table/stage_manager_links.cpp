// What the stage manager asks of the table view beyond its command interface (the card objects,
// the stock picture, the motion speeds, the dance) and of the screen manager.
#include "engine/solitaire.h"
#include "platform/log.h"
#include "table/stage_manager.h"
#include "table/stage_screens.h"
#include "view/card_has_child.h"
#include "view/card_item.h"
#include "view/card_items_deck.h"
#include "view/smooth_movement_manager.h"
#include "view/stage_view.h"
#include "view/stage_view_helper.h"
#include "view/table_links.h"

namespace {

SolitaireStageViewHelperClass* helper() {
    return SolitaireStageViewHelperClass::Instance();
}

}  // namespace

void StageManager::connectView() {
    // The card view and the stock report to the stage manager of their scene.
    if (auto* h = helper(); h && !h->manager) h->manager = this;
    if (CardItemsDeck::instance && !CardItemsDeck::instance->manager) CardItemsDeck::instance->manager = this;
    TableLinks& links = TableLinks::Get();
    if (!links.isDealing)
        links.isDealing = [] { return StageManager::instance && StageManager::instance->isDealing; };
    if (!links.isShowCash) links.isShowCash = [] { return StageManager::showMoney; };
    // The cards follow the cash display: a change reaches every card on the table.
    if (!cashListener)
        cashListener = AddSetCashTypeListener([](bool show) {
            if (auto* h = helper())
                for (auto& [id, card] : h->cardsOnStage)
                    if (card) card->OnSetCashType(show);
        });
}

IViewBaseCommands* StageManager::view() {
    if (viewer) return viewer;
    return StageView::Instance();
}

void StageManager::attachTableView() {
    // The rules read the table as the player sees it once the view has laid it out.
    if (auto* table = dynamic_cast<const ICardTableView*>(viewer)) solitaire->SetTableView(table);
}

void StageManager::removeCards() {
    if (auto* h = helper()) h->RemoveCards();
}

void StageManager::resetView() {
    if (auto* h = helper()) h->ResetView();
}

void StageManager::startAutoMove() {
    if (auto* h = helper()) h->StartAutoMove();
}

void StageManager::showDance(std::function<void()> onDone) {
    if (auto* h = helper())
        h->ShowDance(std::move(onDone));
    else if (onDone)
        onDone();
}

void StageManager::setDeckImage(bool recycleAllowed) {
    if (CardItemsDeck::instance) CardItemsDeck::instance->SetDeckImage(recycleAllowed);
}

void StageManager::setMovingSpeed(Speed speed) {
    if (SmoothMovementManager::instance) SmoothMovementManager::instance->SetMovingSpeed(speed);
}

bool StageManager::IsTableDealing() const {
    auto* h = helper();
    return h && h->IsDealing();
}

bool StageManager::viewParentOpen(int parent_id) const {
    auto* h = helper();
    CardItem* card = h ? h->FindCard(parent_id) : nullptr;
    return card && card->isOppened();
}

eCardType StageManager::viewParentType(int parent_id) const {
    auto* h = helper();
    CardItem* card = h ? h->FindCard(parent_id) : nullptr;
    return card ? card->mCardType : eCardType::none;
}

bool StageManager::dropBlockedByMarker(CardItem* cardItem) const {
    if (!cardItem || !cardItem->Child()) return false;
    GameObject* above = cardItem->gameObject()->parent();
    return above && above->GetComponentInParent<CardHasChild>() != nullptr;
}

void StageManager::closeTopScreen() {
    if (StageHooks::Instance().closeTopScreen) {
        StageHooks::Instance().closeTopScreen();
        return;
    }
    StageScreens::PopUI();
}

void StageManager::closeTopLayer() {
    StageScreens::PopTopUI();
}

void StageManager::showWinWindow() {
    if (StageHooks::Instance().showWinWindow) {
        StageHooks::Instance().showWinWindow([this] { OnCardDance(); });
        return;
    }
    // Until the win window exists the screen manager finds no layout and shows nothing.
    StageScreens::Show("WinWindowsScreen", [this] { OnCardDance(); });
}

void StageManager::showResultWindow(const std::vector<StageResultLine>& lines) {
    if (StageHooks::Instance().showResultWindow) {
        StageHooks::Instance().showResultWindow(lines, managerLogic->isGameWin);
        return;
    }
    StageScreens::Show("ResultWindowScreen", nullptr);
}
