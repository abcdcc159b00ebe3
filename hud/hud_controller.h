#pragma once
// The HUD around the card table: the status bars (moves, time, score, coins, money, pieces), the
// action row (hint, undo, magic wand, solution, new game, restart, statistics, options) with the stocks'
// badges, the solution playback controls, the bottom tabs (table, slot, scratch cards,
// packages), the red dots and the two click-catchers over the table. It is what the table asks
// for through IStageHud and what the wallet shows through IWalletDisplay; its buttons reach the
// stage manager through IHUDActions and ICardActions. Every button has a key (HUDController::Keys),
// and a key presses its button, so it does nothing the button would not do. The rewards at the
// table (the daily win boxes, the offline gift, the next-login countdown, the flying gift, the
// reward flight, the first-cash guide, the score pop-ups) are in hud_rewards.cpp.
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
#include "hud/hud_keys.h"
#include "hud/hud_magic_wand.h"
#include "hud/hud_rewards.h"
#include "hud/hud_select_btn.h"
#include "hud/hud_status_bars.h"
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

// A shop asked of the reward screen when a stock is empty.
struct HudShopRequest {
    std::string type;  // "PlayADAndBuy" or "OnlyPlayAD"
    ResourceType gain = ResourceType::None;
    int gainCount = 0;
    ResourceType cost = ResourceType::None;
    int costCount = 0;
    std::string title;  // "Undo Shop", "Buy Tips"
};

class HUDController : public UIBase, public IStageHud, public IWalletDisplay {
public:
    static constexpr double kFlyGiftDelay = HudRewards::kFlyGiftDelay;
    static constexpr double kMagicDelay = HudMagicWand::kMagicDelay;
    static constexpr double kNoHintsSeconds = 1.5;  // the "no hint" panel, then it goes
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

    // ---- IStageHud and IWalletDisplay
    void InitData() override;
    void SetTime(int seconds) override { counters.SetTime(seconds); }
    void SetScore(int score) override { counters.SetScore(score); }
    void SetMove(int moves) override { counters.SetMove(moves); }
    void SetBarsVisibility(bool moves, bool time, bool score) override {
        counters.SetBarsVisibility(moves, time, score);
    }
    void UpdateGameMode() override { counters.UpdateGameMode(); }
    void VisibleButtonsAction(bool on) override;
    void VisibleButtonComplete(bool shown) override;
    void HideAutoCompleteButton() override;
    void VisibleLayout(bool visible) override;
    void SetSolutionLayout(bool isSet) override;
    void HideSolutionLayout() override { SetSolutionLayout(false); }
    void ShowNoHints() override;
    void ShowTriggerLess(std::function<void()> onTap) override { setTrigger(false, std::move(onTap)); }
    void HideTriggerLess() override;
    void ShowTriggerFull(bool shown) override;
    void ShowTriggerFullWithTap(std::function<void()> onTap) override { setTrigger(true, std::move(onTap)); }
    void HideFlyGift() override { rewards.HideFlyGift(); }
    void RestFlyGift() override { rewards.RestFlyGift(); }
    bool IsMagicWand() override { return IsMagicWandPending; }
    // The solver's verdict, as a small mark at the hint button's upper left (hud_verdict_mark.cpp).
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

    // ---- The rewards at the table (hud_rewards.h)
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
    void SetCash(float value) {
        counters.SetCash(value);
    }  // rounded to three decimals first  // rounded to three decimals first
    void SetPhonePiece(int value) { counters.SetPhonePiece(value); }
    void SetUnDoTime(float value) { counters.SetUnDoTime(value); }
    void SetMagicBanTime(float value) { counters.SetMagicBanTime(value); }
    void SetStateBarEnable(bool on) { counters.SetStateBarEnable(on); }
    void SetCash(bool isCash);  // shows or hides every money element
    void ToggleBottomPanel();
    void setTrigger(bool isFull, std::function<void()> action);
    void triggerClick();
    void UpdateAllRedPoint();

    // ---- Button handlers
    void OnBackToMenuPressed();
    void OnStorePressed();
    void OnOptionsPressed();
    void OnStatsPressed();
    void OnSolutionPressed();
    void OnRestGame();
    void OnRestartPressed();  // the same deal again
    void OnTaskScreenPressed();
    void OnOnlineTaskBtnPressed();
    void OnLuckPanelPressed();
    void OnNextLoginGiftPressed() { rewards.OnNextLoginGiftPressed(); }
    void OnHintsPressed();
    void OnUndoPressed();
    void OnMagicBanPressed();
    void OnPressAutoComplete();
    void OnExitSolutionPressed();
    void OnPauseSolutionPressed();
    void OnPlaySolutionPressed();
    void OnX2SolutionPressed();
    void OnX3SolutionPressed();
    void OnShowPokerScreen();
    void OnShowSlotScreen();
    void OnShowScratchersScreen();
    void OnShowCashOutScreen();
    void SetSelectBtn(eHudPanelType type);
    // The restart confirmation's "yes": a fresh deal after the deal-again pause.
    Routine OnRestartThisGame();

    // ---- The magic wand
    int FindMagicWandCard() const { return wand.FindMagicWandCard(); }
    int WantedByFoundation(int k) const { return wand.WantedByFoundation(k); }
    bool MagicWand() { return wand.MagicWand(); }

    // ---- Queries
    bool WinGame() const { return winGame; }
    bool IsBottomPanelShown() const { return isBottomPanelShown; }
    eHudPanelType SelectedTab() const { return selectedTab; }
    bool FlyGiftTimerRunning() const { return rewards.FlyGiftTimerRunning(); }
    const std::optional<HudShopRequest>& LastShopRequest() const { return lastShop; }
    CardItem* CurrentCardItem() const { return wand.CurrentCardItem(); }
    GameObject* GetGoldRect() const { return rectOf(goldRects); }
    GameObject* GetCashRect() const { return rectOf(cashRects); }
    GameObject* GetUndoRect() const { return rectOf(undoRects); }
    GameObject* GetIphonePieceRect() const { return rectOf(pieceRects); }
    GameObject* GetMagicWandRect() const { return rectOf(wandRects); }

    // ---- Keys (hud_keys.h)
    using Key = HudKeys::Key;
    void BindKeys() { keys.Bind(); }
    void UnbindKeys() { keys.Unbind(); }
    void AddKeyButton(const Key& key, Button* button) { keys.Add(key, button); }
    bool Press(Button* button) { return keys.Press(button); }

    // ---- The parts
    HudStatusBars counters;
    HudRewards rewards{*this, counters};
    HudKeys keys;
    HudMagicWand wand{*this};
    HudVerdictMark verdictMark{buttonsAction};

    // ---- References set by the layout
    Canvas* _canvas = nullptr;
    Canvas* _hudCanvas = nullptr;
    Canvas* _popUsHUD = nullptr;
    GameObject*& topPanelPortrait = counters.topPanelPortrait;
    std::vector<GameObject*> noHintsDetected;
    std::vector<StatusBar*>& statusBars = counters.statusBars;  // [1] is the card table's bar
    HideBottomPanelAnim* bottomPanel = nullptr;
    HideBottomPanelAnim* bottomPanelLandscape = nullptr;
    std::vector<Text*>& _unDoTimeText = counters._unDoTimeText;
    std::vector<Text*>& _unMagicBanText = counters._unMagicBanText;
    std::vector<Text*>& playModes = counters.playModes;
    std::vector<GameObject*> buttonAutoComplete;
    GameObject* portraitLayout = nullptr;
    GameObject* landSpaceLayout = nullptr;
    std::vector<Button*> buttonsAction;
    std::vector<GameObject*>& _CashTra = counters._CashTra;
    std::vector<GameObject*> _taskRedPoint;
    std::vector<GameObject*> _onlineTaskRedPoint;
    GameObject* _pokerRoot = nullptr;
    std::vector<HUDSelectBtn> _HUDPanelGroup;
    GameObject* triggerLess = nullptr;
    GameObject* triggerFull = nullptr;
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
    std::array<GameObject*, 2>&goldRects = counters.goldRects, &cashRects = counters.cashRects,
                            &undoRects = counters.undoRects, &pieceRects = counters.pieceRects,
                            &wandRects = counters.wandRects;

    IHUDActions* managerHUD = nullptr;
    ICardActions* managerCardActions = nullptr;
    GameObject* _pokerDesk = nullptr;
    bool isBottomPanelShown = true;

private:
    void tapAnywhere();
    void clickSound();
    void openScreen(const std::string& name, bool isPop, bool isHide);
    // A tab's screen replaces every stacked one and is set up once it is open.
    void openTabScreen(const std::string& name);
    void showTable(bool shown);
    void openShop(HudShopRequest request);
    void findTable();
    GameObject* rectOf(const std::array<GameObject*, 2>& rects) const;
    Routine HideNoHints();

    bool winGame = false;
    eHudPanelType selectedTab = eHudPanelType::poker;
    std::function<void()> actionForTrigger;
    RoutineHandle noHintsRoutine;
    std::optional<HudShopRequest> lastShop;
    int cashListener = 0;
};

// Registers the layout builders of the HUD ("GUI/HUD(Vertical)").
void RegisterHudLayouts();
