#include "hud/hud_controller.h"

#include "economy/game_data_manager.h"
#include "frame/app_const.h"
#include "frame/time_manager.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "table/game_settings.h"
#include "table/stage_manager.h"

namespace {
// The HUD that instance() hands out. It is filled there and emptied by the destructor, and being
// local to a function it is ready whenever it is first asked for.
Ref<HUDController>& kept() {
    static Ref<HUDController> ref;
    return ref;
}

PlayerData* player() {
    return GameDataManager::Instance().mPlayerData.get();
}

void setActive(GameObject* go, bool on) {
    if (go) go->SetActive(on);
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

// Answers without building anything, unlike instance().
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
    // Only the kept HUD empties the reference, so destroying another one does not lose it.
    if (kept().get() == this) kept() = Ref<HUDController>();
    // The flag is static and would outlive this object; left set, it would make the next HUD
    // refuse the wand.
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
    tabs.FindTable();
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

void HUDController::OnMessage(const IMessage& message) {
    const std::string& name = message.Name();
    if (name == "HUD_OnlineTask_Info") {
        const bool* on = std::any_cast<bool>(&message.Body());
        actions.ShowOnlineRedPoint(on && *on);
    } else if (name == "HUD_DailyTask_Info" || name == "HUD_AchievementTask_Info") {
        UpdateAllRedPoint();
    } else if (name == "HUD_NextLoginGift_Info") {
        rewards.HideNextLoginGift();
    }
}

// ---------------------------------------------------------------------------------------------
// What spans the parts

void HUDController::InitData() {
    ResetStatusBars();
    auto& s = GameSettings::Instance();
    SetBarsVisibility(s.isMoveTimeSet, s.isMoveTimeSet, s.isScoreSet);
    UpdateGameMode();
    if (PlayerData* p = player()) UpdateDialyProgress(p->mDialyProgress, false);
}

void HUDController::SetCash(bool isCash) {
    counters.ShowMoney(isCash);
    rewards.ShowNextLoginGift();
    rewards.UpdateNextLoginGiftTime();
}

// Also records the result that WinGame() returns: a hidden layout counts as a won game.
void HUDController::VisibleLayout(bool visible) {
    winGame = !visible;
    setActive(portraitLayout, visible);
}

void HUDController::SetSolutionLayout(bool isSet) {
    setActive(counters.topPanelPortrait, !isSet);
    solution.ShowControls(isSet);
}

// Both click-catchers share one stored action, so the latest call replaces the earlier one. The
// full catcher is also moved to the end of its siblings.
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
        // Runs a copy, because the action may itself replace or clear actionForTrigger, and that
        // would destroy the function while it is running.
        auto action = actionForTrigger;
        action();
    }
}

// Leaves the stored action alone, unlike ShowTriggerFull(false), which drops it.
void HUDController::HideTriggerLess() {
    setActive(triggerLess, false);
}

void HUDController::ShowTriggerFull(bool shown) {
    if (!shown) actionForTrigger = nullptr;
    setActive(triggerFull, shown);
    if (shown && triggerFull) triggerFull->SetAsLastSibling();
}

// ---------------------------------------------------------------------------------------------
// Queries

GameObject* HUDController::rectOf(const std::array<GameObject*, 2>& rects) const {
    // Portrait is the default: the second entry is used only when a landscape layout exists and is
    // active along with its parents. The result is null if the layout did not set that entry.
    const bool portrait = !landSpaceLayout || !landSpaceLayout->activeInHierarchy();
    return rects[portrait ? 0 : 1];
}
