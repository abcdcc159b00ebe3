#include "hud/hud_action_row.h"

#include "economy/game_data.h"
#include "economy/reward_screen.h"
#include "economy/task_data_manager.h"
#include "economy/tip_panel.h"
#include "hud/hud_controller.h"
#include "hud/hud_links.h"
#include "hud/hud_magic_wand.h"
#include "platform/log.h"
#include "platform/ui/button.h"
#include "table/game_settings.h"
#include "table/stage_manager.h"
#include "table/stage_shortcuts.h"

namespace {
GameSettings& settings() {
    return GameSettings::Instance();
}

void setActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void setActive(const std::vector<GameObject*>& list, bool on) {
    for (GameObject* go : list) setActive(go, on);
}
}  // namespace

void HudActionRow::UpdateAllRedPoint() {
    auto& tasks = TaskDataManager::Instance();
    // A task with no row of its table has nothing to claim.
    bool claimable = false;
    for (const DailyTaskInfo& t : tasks.GetAllDialyTaskList())
        claimable |= t.mBaseInfo.mNeedCount > 0 && t.IsFinish() && !t.mGetOver;
    for (const AchievementTaskInfo& t : tasks.GetAllAchivementTaskList())
        claimable |= t.mBaseInfo.mNeedCount > 0 && t.IsFinish() && !t.mGetOver;
    setActive(_taskRedPoint, claimable);
    setActive(_onlineTaskRedPoint,
              !tasks.GetOnlineGiftInfo().AllGeted() || !tasks.GetLoginGiftInfo().AllGeted());
}

void HudActionRow::VisibleButtonsAction(bool on) {
    for (Button* b : buttonsAction)
        if (b) b->SetInteractable(on);
}

void HudActionRow::VisibleButtonComplete(bool visible) {
    setActive(buttonAutoComplete, visible && settings().isAutoCompleteSet);
}

void HudActionRow::HideAutoCompleteButton() {
    setActive(buttonAutoComplete, false);
}

void HudActionRow::ShowNoHints() {
    setActive(noHintsDetected, true);
    hud_.StopCoroutine(noHintsRoutine_);
    noHintsRoutine_ = hud_.StartCoroutine(HideNoHints());
}

Routine HudActionRow::HideNoHints() {
    co_await Wait(kNoHintsSeconds);
    setActive(noHintsDetected, false);
}

void HudActionRow::tapAnywhere() {
    if (hud_.managerCardActions) hud_.managerCardActions->OnClickAnywhere();
}

void HudActionRow::OnBackToMenuPressed() {
    tapAnywhere();
    if (hud_.managerHUD) hud_.managerHUD->OnBackToMenuPressed();
}

void HudActionRow::OnStorePressed() {
    if (hud_.managerHUD) hud_.managerHUD->OnStorePressed();
}

void HudActionRow::OnOptionsPressed() {
    // Opening a screen only looks: it neither starts the deal nor wakes the idle hint.
    HudOpenScreen("SettingsScreen", false, false);
}

void HudActionRow::OnStatsPressed() {
    HudOpenScreen("StatsScreen", true, true);
}

void HudActionRow::OnSolutionPressed() {
    tapAnywhere();
    settings().isSolutionMode = true;
    if (hud_.managerHUD) hud_.managerHUD->OnSolutionPressed();
}

void HudActionRow::OnRestGame() {
    // The same request as the N key: a game the player has begun is not thrown away without asking.
    if (StageManager* sm = StageManager::Instance())
        if (auto* shortcuts = sm->GetComponent<StageShortcuts>()) shortcuts->NewGame();
}

void HudActionRow::OnRestartPressed() {
    StageManager* sm = StageManager::Instance();
    if (!sm || sm->isDealing || sm->IsTableDealing()) return;
    tapAnywhere();
    if (hud_.managerHUD) hud_.managerHUD->OnRestartPressed();
}

void HudActionRow::OnTaskScreenPressed() {
    HudOpenScreen("TaskScreen", true, true);
}

void HudActionRow::OnOnlineTaskBtnPressed() {
    HudOpenScreen("OnlineTaskScreen", true, true);
}

void HudActionRow::OnLuckPanelPressed() {
    HudOpenScreen("LuckTrunPanel", true, true);
}

Routine HudActionRow::OnRestartThisGame() {
    StageManager* sm = StageManager::Instance();
    if (!sm) co_return;
    sm->isDealing = true;
    co_await Wait(StageShortcuts::kDealAgainWait);
    if (hud_.managerHUD) hud_.managerHUD->OnNewGamePressed();
    sm->Dealing().clearAllDataCard(true);
    auto& s = settings();
    s.randomDeal = true;
    s.isCalendarGame = false;
    sm->isDealing = false;
}

void HudActionRow::OnHintsPressed() {
    tapAnywhere();
    StageManager* sm = StageManager::Instance();
    if (sm && sm->HasHint()) {
        if (hud_.managerHUD) hud_.managerHUD->OnHintsPressed();
    } else {
        ShowNoHints();
    }
}

void HudActionRow::openShop(HudShopRequest request) {
    Log::Info(request.title);
    lastShop_ = request;
    // The shop is the reward screen filled with the offer.
    RewardRequest offer;
    offer.type = request.type == "OnlyPlayAD" ? eShowRewardType::OnlyPlayAD : eShowRewardType::PlayADAndBuy;
    offer.resource = request.gain;
    offer.amount = float(request.gainCount);
    offer.costType = request.cost;
    offer.costValue = float(request.costCount);
    offer.title = request.title;
    offer.hideOpener = true;
    RewardScreenLink::Get().ShowReward(offer);
}

void HudActionRow::OnUndoPressed() {
    if (!hud_.managerHUD || !hud_.managerHUD->CheckCanUndoCommands()) return;
    StageManager* sm = StageManager::Instance();
    if (!sm) return;
    ManagerLogic& rules = sm->GetManagerLogic();
    if (rules.CheckUnDoTime()) {
        tapAnywhere();
        hud_.managerHUD->OnUndoPressed();
        hud_.StartCoroutine(sm->VisibleButtonComplete());
        rules.CostUnDo();
        return;
    }
    openShop({"PlayADAndBuy", ResourceType::Undo, 3, ResourceType::GOLD, 1500, "Undo Shop"});
}

void HudActionRow::OnMagicBanPressed() {
    if (wand_.CurrentCardItem() || HudMagicWand::pending) {
        if (TipPanel* tip = TipPanel::Instance()) tip->ButtonOpen({GameData::VIDEO_WAIT_USEMAGICBANING});
        return;
    }
    StageManager* sm = StageManager::Instance();
    if (!sm) return;
    ManagerLogic& rules = sm->GetManagerLogic();
    if (!rules.CheckMagicBanTime()) {
        openShop({"OnlyPlayAD", ResourceType::Tips, 3, ResourceType::None, 0, "Buy Tips"});
        return;
    }
    if (wand_.MagicWand()) {
        rules.CostMagicBan();
    } else if (TipPanel* tip = TipPanel::Instance()) {
        tip->ButtonOpen({GameData::VIDEO_CANT_USEMAGICBAN});
    }
    tapAnywhere();
    if (hud_.managerHUD) hud_.managerHUD->OnMagicBanPressed();
    hud_.StartCoroutine(sm->VisibleButtonComplete());
}

void HudActionRow::OnPressAutoComplete() {
    HideAutoCompleteButton();
    if (StageManager* sm = StageManager::Instance()) sm->OnAuto();
}

void HudActionRow::ShowOnlineRedPoint(bool on) {
    setActive(_onlineTaskRedPoint, on);
}
