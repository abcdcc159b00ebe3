// What the stage manager asks of the table view beyond its command interface (the card objects,
// the stock picture, the motion speeds, the dance) and of the end-of-game windows.
#include "engine/solitaire.h"
#include "platform/log.h"
#include "table/i_game_end_windows.h"
#include "table/i_stage_table_view.h"
#include "table/stage_manager.h"
#include "table/stage_screens.h"

namespace {

IStageTableView& tableView() {
    return StageTableViewLink::Get();
}

}  // namespace

void StageManager::connectView() {
    // The card view and the stock report to the stage manager of their scene.
    tableView().ConnectCardActions(this);
    // The cards follow the cash display: a change reaches every card on the table.
    if (!cashListener)
        cashListener =
            AddSetCashTypeListener([](bool show) { StageTableViewLink::Get().SetCashTypeOnCards(show); });
}

IViewBaseCommands* StageManager::view() {
    if (viewer) return viewer;
    return tableView().Commands();
}

void StageManager::attachTableView() {
    // The rules read the table as the player sees it once the view has laid it out.
    if (auto* table = dynamic_cast<const ICardTableView*>(viewer)) solitaire->SetTableView(table);
}

void StageManager::RulesReadEngine(bool fromEngine) {
    if (!solitaire) return;
    if (fromEngine)
        solitaire->SetTableView(nullptr);
    else
        attachTableView();
}

void StageManager::removeCards() {
    tableView().RemoveCards();
}

void StageManager::resetView() {
    tableView().ResetView();
}

void StageManager::startAutoMove() {
    tableView().StartAutoMove();
}

void StageManager::showDance(std::function<void()> onDone) {
    tableView().ShowDance(std::move(onDone));
}

void StageManager::setDeckImage(bool recycleAllowed) {
    tableView().SetDeckImage(recycleAllowed);
}

void StageManager::setMovingSpeed(Speed speed) {
    tableView().SetMovingSpeed(speed);
}

bool StageManager::IsTableDealing() const {
    return tableView().IsDealing();
}

bool StageManager::viewParentOpen(int parent_id) const {
    return tableView().IsCardOpen(parent_id);
}

eCardType StageManager::viewParentType(int parent_id) const {
    return tableView().CardTypeOf(parent_id);
}

bool StageManager::dropBlockedByMarker(int id) const {
    return tableView().DropBlockedByMarker(id);
}

void StageManager::closeTopScreen() {
    GameEndWindowsLink::Get().CloseTopScreen();
}

void StageManager::closeTopLayer() {
    StageScreens::PopTopUI();
}

void StageManager::showWinWindow() {
    // A won game is never offered again, and the next deal is a new one; this is done here, not
    // only by the win window, so that it holds whichever window shows the win.
    clearAllDataCard(true);
    GameEndWindowsLink::Get().ShowWinWindow([this] { OnCardDance(); });
}

void StageManager::showResultWindow(const std::vector<StageResultLine>& lines) {
    GameEndWindowsLink::Get().ShowResultWindow(lines, managerLogic->isGameWin);
}
