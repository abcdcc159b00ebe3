#pragma once
// The HUD around the card table, and the owner of its parts: the counters (HudStatusBars), the
// action row with the task and gift buttons (HudActionRow), the solution's playback controls
// (HudSolutionControls), the bottom tabs (HudTabs), the keys (HudKeys), the magic wand
// (HudMagicWand), the solver's verdict mark (HudVerdictMark) and the rewards at the table
// (HudRewards). It builds them from its layout and wires them; it holds the two click-catchers
// over the table itself. It is what the table asks for through IStageHud and what the wallet shows
// through IWalletDisplay, and each of those operations goes to the part that serves it; its
// buttons reach the stage manager through IHUDActions and ICardActions. Every button has a key,
// and a key presses its button, so it does nothing the button would not do.
//
//   HUDController* hud = HUDController::instance();   // builds "HUD(Vertical)" on first use
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/reward_request.h"
#include "economy/wallet_display.h"
#include "frame/event_dispatcher.h"
#include "frame/ui_base.h"
#include "hud/hud_action_row.h"
#include "hud/hud_keys.h"
#include "hud/hud_magic_wand.h"
#include "hud/hud_rewards.h"
#include "hud/hud_select_btn.h"
#include "hud/hud_solution_controls.h"
#include "hud/hud_status_bars.h"
#include "hud/hud_tabs.h"
#include "hud/hud_verdict_mark.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "table/i_stage_hud.h"

class Button;
class Canvas;
class CardItem;
class GameObject;
class AddScoreAni;
class HideBottomPanelAnim;
class Image;
class SliderExpand;
class ICardActions;
class IHUDActions;
class StatusBar;
class Text;

class HUDController : public UIBase, public IStageHud, public IWalletDisplay {
public:
    static constexpr double kFlyGiftDelay = HudRewards::kFlyGiftDelay;
    static constexpr double kMagicDelay = HudMagicWand::kMagicDelay;
    static constexpr double kNoHintsSeconds = HudActionRow::kNoHintsSeconds;
    static constexpr const char* kVerticalLayout = "HUD(Vertical)";
    static constexpr const char* kHorizontalLayout = "HUD(Horizontal)";

    // The HUD, built from its layout the first time; null when the layout has no controller.
    static HUDController* instance();
    static bool Exists();
    // A magic-wand move is pending (from the wand's choice until the stage manager's move).
    static inline bool& IsMagicWandPending = HudMagicWand::pending;

    HUDController();
    ~HUDController() override;

    void OnAddListener() override;
    void OnRemoveListener() override;
    void InitUI() override;
    void OnMessage(const IMessage& message) override;

    // ---- The parts (each built by its own builder in the layout)
    HudKeys keys;
    HudStatusBars counters;
    HudRewards rewards{*this, counters};
    HudMagicWand wand{*this};
    HudActionRow actions{*this, wand};
    HudVerdictMark verdictMark{actions.buttonsAction};
    HudSolutionControls solution{*this};
    HudTabs tabs{counters, rewards};

    // ---- IStageHud and IWalletDisplay
    void InitData() override;
    void SetTime(int seconds) override { counters.SetTime(seconds); }
    void SetScore(int score) override { counters.SetScore(score); }
    void SetMove(int moves) override { counters.SetMove(moves); }
    void SetBarsVisibility(bool moves, bool time, bool score) override {
        counters.SetBarsVisibility(moves, time, score);
    }
    void UpdateGameMode() override { counters.UpdateGameMode(); }
    void VisibleButtonsAction(bool on) override { actions.VisibleButtonsAction(on); }
    void VisibleButtonComplete(bool shown) override { actions.VisibleButtonComplete(shown); }
    void HideAutoCompleteButton() override { actions.HideAutoCompleteButton(); }
    void VisibleLayout(bool visible) override;
    void SetSolutionLayout(bool isSet) override;
    void HideSolutionLayout() override { SetSolutionLayout(false); }
    void ShowNoHints() override { actions.ShowNoHints(); }
    void ShowTriggerLess(std::function<void()> onTap) override { setTrigger(false, std::move(onTap)); }
    void HideTriggerLess() override;
    void ShowTriggerFull(bool shown) override;
    void ShowTriggerFullWithTap(std::function<void()> onTap) override { setTrigger(true, std::move(onTap)); }
    void HideFlyGift() override { rewards.HideFlyGift(); }
    void RestFlyGift() override { rewards.RestFlyGift(); }
    bool IsMagicWand() override { return IsMagicWandPending; }
    void SetVerdict(TableVerdict verdict) override { verdictMark.SetVerdict(verdict); }
    TableVerdict ShownVerdict() const { return verdictMark.ShownVerdict(); }
    void ClearMagicWand() override { IsMagicWandPending = false; }
    void UpdateBarValue(ResourceType type) override { counters.UpdateBarValue(type); }
    void ShowAddScoreAni(int whereID, int value) override { rewards.ShowAddScoreAni(whereID, value); }
    void PlayCashGuild() override { rewards.PlayCashGuild(); }
    void UpdateDialyProgress(int winCount, bool showUI) override {
        rewards.UpdateDialyProgress(winCount, showUI);
    }
    void ResetStatusBars() override { counters.ResetStatusBars(); }
    void CheckOffLineGift() override { rewards.CheckOffLineGift(); }

    // ---- The rewards at the table
    static constexpr double _showGiftBoxCD = HudRewards::kFlyGiftDelay;  // seconds between two flying gifts
    static constexpr int kFlyGiftDailyCap = HudRewards::kFlyGiftDailyCap;
    static constexpr double kCashGuideSeconds = HudRewards::kCashGuideSeconds;
    static constexpr int64_t kNextLoginWaitMs = HudRewards::kNextLoginWaitMs;
    void UpdateDailyBox() { rewards.UpdateDailyBox(); }
    void OnDialyBoxTrigger(int boxIndex) { rewards.OnDialyBoxTrigger(boxIndex); }
    int CulcOffLineGiftGold() { return rewards.CulcOffLineGiftGold(); }
    void UpdateNextLoginGiftTime() { rewards.UpdateNextLoginGiftTime(); }
    void ShowFlyGift() { rewards.ShowFlyGift(); }
    void CloseGuild() { rewards.CloseGuild(); }
    void ImageFly(GameObject* startPoint, const std::string& icon, GameObject* endPoint, GameObject* parent,
                  float duration, float scale, int status, int count) {
        rewards.ImageFly(startPoint, icon, endPoint, parent, duration, scale, status, count);
    }
    bool FlyGiftShown() const { return rewards.FlyGiftShown(); }
    const std::optional<RewardRequest>& LastRewardRequest() const { return rewards.LastRewardRequest(); }

    // ---- Counters
    void SetGold(double value) { counters.SetGold(value); }
    void SetCash(float value) { counters.SetCash(value); }  // rounded to three decimals first
    void SetPhonePiece(int value) { counters.SetPhonePiece(value); }
    void SetUnDoTime(float value) { counters.SetUnDoTime(value); }
    void SetMagicBanTime(float value) { counters.SetMagicBanTime(value); }
    void SetStateBarEnable(bool on) { counters.SetStateBarEnable(on); }
    void SetCash(bool isCash);  // shows or hides every money element
    void ToggleBottomPanel() { solution.ToggleBottomPanel(); }
    void setTrigger(bool isFull, std::function<void()> action);
    void triggerClick();
    void UpdateAllRedPoint() { actions.UpdateAllRedPoint(); }

    // ---- Button handlers
    void OnBackToMenuPressed() { actions.OnBackToMenuPressed(); }
    void OnStorePressed() { actions.OnStorePressed(); }
    void OnOptionsPressed() { actions.OnOptionsPressed(); }
    void OnStatsPressed() { actions.OnStatsPressed(); }
    void OnSolutionPressed() { actions.OnSolutionPressed(); }
    void OnRestGame() { actions.OnRestGame(); }
    void OnRestartPressed() { actions.OnRestartPressed(); }  // the same deal again
    void OnTaskScreenPressed() { actions.OnTaskScreenPressed(); }
    void OnOnlineTaskBtnPressed() { actions.OnOnlineTaskBtnPressed(); }
    void OnLuckPanelPressed() { actions.OnLuckPanelPressed(); }
    void OnNextLoginGiftPressed() { rewards.OnNextLoginGiftPressed(); }
    void OnHintsPressed() { actions.OnHintsPressed(); }
    void OnUndoPressed() { actions.OnUndoPressed(); }
    void OnMagicBanPressed() { actions.OnMagicBanPressed(); }
    void OnPressAutoComplete() { actions.OnPressAutoComplete(); }
    void OnExitSolutionPressed() { solution.OnExitSolutionPressed(); }
    void OnPauseSolutionPressed() { solution.OnPauseSolutionPressed(); }
    void OnPlaySolutionPressed() { solution.OnPlaySolutionPressed(); }
    void OnX2SolutionPressed() { solution.OnX2SolutionPressed(); }
    void OnX3SolutionPressed() { solution.OnX3SolutionPressed(); }
    void OnShowPokerScreen() { tabs.OnShowPokerScreen(); }
    void OnShowSlotScreen() { tabs.OnShowSlotScreen(); }
    void OnShowScratchersScreen() { tabs.OnShowScratchersScreen(); }
    void OnShowCashOutScreen() { tabs.OnShowCashOutScreen(); }
    void SetSelectBtn(eHudPanelType type) { tabs.SetSelectBtn(type); }
    // The restart confirmation's "yes": a fresh deal after the deal-again pause.
    Routine OnRestartThisGame() { return actions.OnRestartThisGame(); }

    // ---- The magic wand
    int FindMagicWandCard() const { return wand.FindMagicWandCard(); }
    int WantedByFoundation(int k) const { return wand.WantedByFoundation(k); }
    bool MagicWand() { return wand.MagicWand(); }

    // ---- Queries
    bool WinGame() const { return winGame; }
    bool IsBottomPanelShown() const { return solution.isBottomPanelShown; }
    eHudPanelType SelectedTab() const { return tabs.SelectedTab(); }
    bool FlyGiftTimerRunning() const { return rewards.FlyGiftTimerRunning(); }
    const std::optional<HudShopRequest>& LastShopRequest() const { return actions.LastShopRequest(); }
    CardItem* CurrentCardItem() const { return wand.CurrentCardItem(); }
    GameObject* GetGoldRect() const { return rectOf(counters.goldRects); }
    GameObject* GetCashRect() const { return rectOf(counters.cashRects); }
    GameObject* GetUndoRect() const { return rectOf(counters.undoRects); }
    GameObject* GetIphonePieceRect() const { return rectOf(counters.pieceRects); }
    GameObject* GetMagicWandRect() const { return rectOf(counters.wandRects); }

    // ---- Keys
    using Key = HudKeys::Key;
    void BindKeys() { keys.Bind(); }
    void UnbindKeys() { keys.Unbind(); }
    void AddKeyButton(const Key& key, Button* button) { keys.Add(key, button); }
    bool Press(Button* button) { return keys.Press(button); }

    // ---- References set by the layout: the owner's own
    Canvas* _canvas = nullptr;
    Canvas* _hudCanvas = nullptr;
    Canvas* _popUsHUD = nullptr;
    GameObject* portraitLayout = nullptr;
    GameObject* landSpaceLayout = nullptr;
    GameObject* triggerLess = nullptr;
    GameObject* triggerFull = nullptr;
    IHUDActions* managerHUD = nullptr;
    ICardActions* managerCardActions = nullptr;

    // ---- The parts' references under the HUD's names (each lives in its part)
    GameObject*& topPanelPortrait = counters.topPanelPortrait;
    std::vector<StatusBar*>& statusBars = counters.statusBars;  // [1] is the card table's bar
    std::vector<Text*>& _unDoTimeText = counters._unDoTimeText;
    std::vector<Text*>& _unMagicBanText = counters._unMagicBanText;
    std::vector<Text*>& playModes = counters.playModes;
    std::vector<GameObject*>& _CashTra = counters._CashTra;
    std::vector<GameObject*>& noHintsDetected = actions.noHintsDetected;
    std::vector<GameObject*>& buttonAutoComplete = actions.buttonAutoComplete;
    std::vector<Button*>& buttonsAction = actions.buttonsAction;
    std::vector<GameObject*>& _taskRedPoint = actions._taskRedPoint;
    std::vector<GameObject*>& _onlineTaskRedPoint = actions._onlineTaskRedPoint;
    HideBottomPanelAnim*& bottomPanel = solution.bottomPanel;
    HideBottomPanelAnim*& bottomPanelLandscape = solution.bottomPanelLandscape;
    bool& isBottomPanelShown = solution.isBottomPanelShown;
    GameObject*& _pokerRoot = tabs._pokerRoot;
    GameObject*& _pokerDesk = tabs._pokerDesk;
    std::vector<HUDSelectBtn>& _HUDPanelGroup = tabs._HUDPanelGroup;
    GameObject*& nextLoginGiftButton = rewards.nextLoginGiftButton;
    Text*& _nextLoginGfitTime = rewards._nextLoginGfitTime;
    SliderExpand*& _dialyJobSlider = rewards._dialyJobSlider;
    std::vector<Image*>& _dialyJobImageGroup = rewards._dialyJobImageGroup;
    std::vector<Image*>& _dialyJobImageGroup2 = rewards._dialyJobImageGroup2;
    std::vector<GameObject*>& _dialyJobEffectGroup = rewards._dialyJobEffectGroup;
    std::vector<GameObject*>& _dialyJobEffectGroup2 = rewards._dialyJobEffectGroup2;
    GameObject*& _flyGiftAni = rewards._flyGiftAni;
    GameObject*& _firstGetCashAni = rewards._firstGetCashAni;
    std::vector<AddScoreAni*>& _addScoreAni = rewards._addScoreAni;
    int64_t& tempTargetSpan = rewards.tempTargetSpan;
    int64_t& tempLong = rewards.tempLong;

private:
    GameObject* rectOf(const std::array<GameObject*, 2>& rects) const;

    bool winGame = false;
    std::function<void()> actionForTrigger;
    int cashListener = 0;
};

// Registers the layout builders of the HUD ("GUI/HUD(Vertical)").
void RegisterHudLayouts();
