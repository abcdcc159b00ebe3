#include "hud/hud_controller.h"

#include <cstdio>
#include <cstdlib>

#include "economy/game_data.h"
#include "economy/game_data_manager.h"
#include "economy/reward_screen.h"
#include "economy/task_data_manager.h"
#include "economy/tip_panel.h"
#include "frame/app_const.h"
#include "frame/app_facade.h"
#include "frame/gui_manager.h"
#include "frame/time_manager.h"
#include "hud/hide_bottom_panel_anim.h"
#include "hud/hud_tab_screen.h"
#include "hud/i_data_screen.h"
#include "hud/status_bar.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "sound/sound.h"
#include "table/command_list_updater.h"
#include "table/game_settings.h"
#include "table/stage_manager.h"
#include "table/stage_shortcuts.h"
#include "view/card_item.h"
#include "view/smooth_movement_manager.h"
#include "view/stage_view.h"
#include "view/stage_view_helper.h"

namespace {
Ref<HUDController>& kept() {
    static Ref<HUDController> ref;
    return ref;
}

PlayerData* player() {
    return GameDataManager::Instance().mPlayerData.get();
}

GameSettings& settings() {
    return GameSettings::Instance();
}

void setActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void setActive(const std::vector<GameObject*>& list, bool on) {
    for (GameObject* go : list) setActive(go, on);
}

void setMovingSpeed(Speed speed) {
    if (StageView* view = StageView::Instance())
        if (SolitaireStageViewHelperClass* helper = view->helper())
            if (helper->movementManager) helper->movementManager->SetMovingSpeed(speed);
}

CommandListUpdater* solutionPlayer() {
    StageManager* sm = StageManager::Instance();
    return sm ? sm->commandUpdater : nullptr;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation and life

HUDController* HUDController::instance() {
    if (HUDController* hud = kept().get()) return hud;
    RegisterHudLayouts();
    const bool vertical = AppConst::isVertical;
    GameObject* root =
        Resources::Instantiate(std::string("GUI/") + (vertical ? kVerticalLayout : kHorizontalLayout));
    if (!root) {
        Log::Error("HUD layout missing");
        return nullptr;
    }
    HUDController* hud = root->GetComponent<HUDController>();
    if (!hud) hud = root->GetComponentInChildren<HUDController>(true);
    if (!hud) return nullptr;
    // The orientation setting stays the player's: both layouts live in this one HUD.
    kept() = Ref<HUDController>(hud);
    return hud;
}

bool HUDController::Exists() {
    return kept().get() != nullptr;
}

HUDController::HUDController() {
    StageHudLink::Set(this);
    WalletDisplayLink::Set(this);
}

HUDController::~HUDController() {
    StageHudLink::Clear(this);
    WalletDisplayLink::Clear(this);
    if (kept().get() == this) kept() = Ref<HUDController>();
    IsMagicWandPending = false;
}

void HUDController::OnAddListener() {
    cashListener = StageManager::AddSetCashTypeListener([this](bool isCash) { SetCash(isCash); });
    if (TimeManager::Instance()) rewards.listenCountdown(true);
    BindKeys();
}

void HUDController::OnRemoveListener() {
    StageManager::RemoveSetCashTypeListener(cashListener);
    cashListener = 0;
    rewards.listenCountdown(false);
    UnbindKeys();
}

void HUDController::InitUI() {
    UIBase::InitUI();
    RegisterMessage(this, {"HUD_OnlineTask_Info", "HUD_DailyTask_Info", "HUD_AchievementTask_Info",
                           "HUD_NextLoginGift_Info"});
    findTable();
    if (StageManager* sm = StageManager::Instance()) {
        managerHUD = sm;
        managerCardActions = sm;
    }
    gameObject()->SetAsFirstSibling();
    SetCash(StageManager::showMoney);
    ResetStatusBars();  // the HUD may arrive after the deal that set them up
    rewards.resetDailyBoxes();
    if (PlayerData* d = player()) UpdateDialyProgress(d->mDialyProgress, false);
    UpdateAllRedPoint();
    rewards.ShowNextLoginGift();
    // The keys are bound again so that they sit above the table's own (the newest binding wins).
    UnbindKeys();
    BindKeys();
    OnShowPokerScreen();
}

void HUDController::findTable() {
    _pokerDesk = GameObject::Find("Canvas Cards/Stacks");
}

void HUDController::OnMessage(const IMessage& message) {
    const std::string& name = message.Name();
    if (name == "HUD_OnlineTask_Info") {
        const bool* on = std::any_cast<bool>(&message.Body());
        setActive(_onlineTaskRedPoint, on && *on);
    } else if (name == "HUD_DailyTask_Info" || name == "HUD_AchievementTask_Info") {
        UpdateAllRedPoint();
    } else if (name == "HUD_NextLoginGift_Info") {
        rewards.HideNextLoginGift();
    }
}

void HUDController::UpdateAllRedPoint() {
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

// ---------------------------------------------------------------------------------------------
// Counters

void HUDController::InitData() {
    ResetStatusBars();
    auto& s = settings();
    SetBarsVisibility(s.isMoveTimeSet, s.isMoveTimeSet, s.isScoreSet);
    UpdateGameMode();
    if (PlayerData* p = player()) UpdateDialyProgress(p->mDialyProgress, false);
}

void HUDController::SetCash(bool isCash) {
    counters.ShowMoney(isCash);
    rewards.ShowNextLoginGift();
    rewards.UpdateNextLoginGiftTime();
}

// ---------------------------------------------------------------------------------------------
// Layout switches

void HUDController::VisibleButtonsAction(bool on) {
    for (Button* b : buttonsAction)
        if (b) b->SetInteractable(on);
}

void HUDController::VisibleLayout(bool visible) {
    winGame = !visible;
    setActive(portraitLayout, visible);
}

void HUDController::ToggleBottomPanel() {
    isBottomPanelShown = !isBottomPanelShown;
    if (bottomPanel) bottomPanel->ShowPanel(isBottomPanelShown);
    if (bottomPanelLandscape) bottomPanelLandscape->ShowPanel(isBottomPanelShown);
}

void HUDController::SetSolutionLayout(bool isSet) {
    setActive(topPanelPortrait, !isSet);
    if (bottomPanel) bottomPanel->ShowSolutionControlls(isSet);
    if (bottomPanelLandscape) bottomPanelLandscape->ShowSolutionControlls(isSet);
}

void HUDController::VisibleButtonComplete(bool visible) {
    setActive(buttonAutoComplete, visible && settings().isAutoCompleteSet);
}

void HUDController::HideAutoCompleteButton() {
    setActive(buttonAutoComplete, false);
}

void HUDController::ShowNoHints() {
    setActive(noHintsDetected, true);
    StopCoroutine(noHintsRoutine);
    noHintsRoutine = StartCoroutine(HideNoHints());
}

Routine HUDController::HideNoHints() {
    co_await Wait(kNoHintsSeconds);
    setActive(noHintsDetected, false);
}

void HUDController::setTrigger(bool isFull, std::function<void()> action) {
    actionForTrigger = std::move(action);
    if (isFull) {
        setActive(triggerFull, true);
        if (triggerFull) triggerFull->SetAsLastSibling();
    } else {
        setActive(triggerLess, true);
    }
}

void HUDController::triggerClick() {
    if (actionForTrigger) {
        auto action = actionForTrigger;
        action();
    }
}

void HUDController::HideTriggerLess() {
    setActive(triggerLess, false);
}

void HUDController::ShowTriggerFull(bool shown) {
    if (!shown) actionForTrigger = nullptr;
    setActive(triggerFull, shown);
    if (shown && triggerFull) triggerFull->SetAsLastSibling();
}

// ---------------------------------------------------------------------------------------------
// Button handlers

void HUDController::tapAnywhere() {
    if (managerCardActions) managerCardActions->OnClickAnywhere();
}

void HUDController::clickSound() {
    if (Sound* sound = Sound::Instance()) sound->Play("Up");
}

void HUDController::openScreen(const std::string& name, bool isPop, bool isHide) {
    GUIManager::Instance().ShowUI<UIBase>(name, isPop, isHide, [](UIBase* screen) {
        if (auto* s = dynamic_cast<IDataScreen*>(screen)) s->InitDataM();
    });
}

void HUDController::openTabScreen(const std::string& name) {
    GUIManager::Instance().ShowUI<UIBase>(name, true, true, [](UIBase* screen) {
        if (auto* tab = dynamic_cast<IHudTabScreen*>(screen)) tab->InitDataM();
    });
}

void HUDController::OnBackToMenuPressed() {
    tapAnywhere();
    if (managerHUD) managerHUD->OnBackToMenuPressed();
}

void HUDController::OnStorePressed() {
    if (managerHUD) managerHUD->OnStorePressed();
}

void HUDController::OnOptionsPressed() {
    // Opening a screen only looks: it neither starts the deal nor wakes the idle hint.
    openScreen("SettingsScreen", false, false);
}

void HUDController::OnStatsPressed() {
    openScreen("StatsScreen", true, true);
}

void HUDController::OnSolutionPressed() {
    tapAnywhere();
    settings().isSolutionMode = true;
    if (managerHUD) managerHUD->OnSolutionPressed();
}

void HUDController::OnRestGame() {
    // The same request as the N key: a game the player has begun is not thrown away without asking.
    if (StageManager* sm = StageManager::Instance())
        if (auto* shortcuts = sm->GetComponent<StageShortcuts>()) shortcuts->NewGame();
}

void HUDController::OnRestartPressed() {
    StageManager* sm = StageManager::Instance();
    if (!sm || sm->isDealing || sm->IsTableDealing()) return;
    tapAnywhere();
    if (managerHUD) managerHUD->OnRestartPressed();
}

void HUDController::OnTaskScreenPressed() {
    openScreen("TaskScreen", true, true);
}

void HUDController::OnOnlineTaskBtnPressed() {
    openScreen("OnlineTaskScreen", true, true);
}

void HUDController::OnLuckPanelPressed() {
    openScreen("LuckTrunPanel", true, true);
}

Routine HUDController::OnRestartThisGame() {
    StageManager* sm = StageManager::Instance();
    if (!sm) co_return;
    sm->isDealing = true;
    co_await Wait(StageShortcuts::kDealAgainWait);
    if (managerHUD) managerHUD->OnNewGamePressed();
    sm->clearAllDataCard(true);
    auto& s = settings();
    s.randomDeal = true;
    s.isCalendarGame = false;
    sm->isDealing = false;
}

void HUDController::OnHintsPressed() {
    tapAnywhere();
    StageManager* sm = StageManager::Instance();
    if (sm && sm->HasHint()) {
        if (managerHUD) managerHUD->OnHintsPressed();
    } else {
        ShowNoHints();
    }
}

void HUDController::openShop(HudShopRequest request) {
    Log::Info(request.title);
    lastShop = request;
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

void HUDController::OnUndoPressed() {
    if (!managerHUD || !managerHUD->CheckCanUndoCommands()) return;
    StageManager* sm = StageManager::Instance();
    if (!sm) return;
    ManagerLogic& rules = sm->GetManagerLogic();
    if (rules.CheckUnDoTime()) {
        tapAnywhere();
        managerHUD->OnUndoPressed();
        StartCoroutine(sm->VisibleButtonComplete());
        rules.CostUnDo();
        return;
    }
    openShop({"PlayADAndBuy", ResourceType::Undo, 3, ResourceType::GOLD, 1500, "Undo Shop"});
}

void HUDController::OnMagicBanPressed() {
    if (wand.CurrentCardItem() || IsMagicWandPending) {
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
    if (MagicWand()) {
        rules.CostMagicBan();
    } else if (TipPanel* tip = TipPanel::Instance()) {
        tip->ButtonOpen({GameData::VIDEO_CANT_USEMAGICBAN});
    }
    tapAnywhere();
    if (managerHUD) managerHUD->OnMagicBanPressed();
    StartCoroutine(sm->VisibleButtonComplete());
}

void HUDController::OnPressAutoComplete() {
    HideAutoCompleteButton();
    if (StageManager* sm = StageManager::Instance()) sm->OnAuto();
}

void HUDController::OnExitSolutionPressed() {
    if (managerHUD) managerHUD->OnExitSolution();
}

void HUDController::OnPauseSolutionPressed() {
    if (CommandListUpdater* p = solutionPlayer()) p->Pause();
}

void HUDController::OnPlaySolutionPressed() {
    if (CommandListUpdater* p = solutionPlayer()) p->Continue();
    setMovingSpeed(Speed::Solution1x);
}

void HUDController::OnX2SolutionPressed() {
    if (CommandListUpdater* p = solutionPlayer()) p->Continue();
    setMovingSpeed(Speed::Solution2x);
}

void HUDController::OnX3SolutionPressed() {
    if (CommandListUpdater* p = solutionPlayer()) p->Continue();
    setMovingSpeed(Speed::Solution3x);
}

// ---------------------------------------------------------------------------------------------
// The bottom tabs

void HUDController::showTable(bool shown) {
    setActive(_pokerRoot, shown);
    setActive(_pokerDesk, shown);
    if (statusBars.size() > 1) statusBars[1]->gameObject()->SetActive(shown);
}

void HUDController::OnShowPokerScreen() {
    clickSound();
    showTable(true);
    Facade().SendMessageCommand("HUD_CurOpen_Close");
    RestFlyGift();
    SetSelectBtn(eHudPanelType::poker);
}

void HUDController::OnShowSlotScreen() {
    clickSound();
    showTable(false);
    Facade().SendMessageCommand("HUD_CurOpen_Close");
    openTabScreen("SlotScreen");
    HideFlyGift();
    SetSelectBtn(eHudPanelType::slot);
}

void HUDController::OnShowScratchersScreen() {
    clickSound();
    showTable(false);
    openTabScreen("ScratchersScreen");
    HideFlyGift();
    SetSelectBtn(eHudPanelType::scratchers);
}

void HUDController::OnShowCashOutScreen() {
    clickSound();
    showTable(false);
    Facade().SendMessageCommand("HUD_CurOpen_Close");
    openTabScreen("PackageScreen");
    HideFlyGift();
    SetSelectBtn(eHudPanelType::cashOut);
}

void HUDController::SetSelectBtn(eHudPanelType type) {
    selectedTab = type;
    for (const HUDSelectBtn& tab : _HUDPanelGroup) {
        const bool selected = tab.mType == type;
        setActive(tab.mSelectTra, selected);
        setActive(tab.mNormalTra, !selected);
    }
}

// ---------------------------------------------------------------------------------------------
// Queries

GameObject* HUDController::rectOf(const std::array<GameObject*, 2>& rects) const {
    const bool portrait = !landSpaceLayout || !landSpaceLayout->activeInHierarchy();
    return rects[portrait ? 0 : 1];
}
