#pragma once
// The action row (hint, undo, magic wand, solution, new game, restart, statistics, options), the
// auto-complete offer and the "no hint" note above it, and the task and gift buttons with their
// red dots. Each button reaches the stage manager through the HUD's IHUDActions and ICardActions;
// an empty stock opens its shop instead.
#include <optional>
#include <string>
#include <vector>

#include "frame/resource_type.h"
#include "platform/routine.h"

class Button;
class GameObject;
class HUDController;
class HudKeys;
class HudMagicWand;
class HideBottomPanelAnim;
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

class HudActionRow {
public:
    static constexpr double kNoHintsSeconds = 1.5;  // the "no hint" note, then it goes

    // `hud` holds the stage manager's links and runs the note's timer; `wand` is the wand's tool.
    HudActionRow(HUDController& hud, HudMagicWand& wand) : hud_(hud), wand_(wand) {}

    // ---- The buttons
    void OnBackToMenuPressed();
    void OnStorePressed();
    void OnOptionsPressed();
    void OnStatsPressed();
    void OnSolutionPressed();
    void OnRestGame();
    void OnRestartPressed();  // the same deal again
    void OnHintsPressed();
    void OnUndoPressed();
    void OnMagicBanPressed();
    void OnPressAutoComplete();
    void OnTaskScreenPressed();
    void OnOnlineTaskBtnPressed();
    void OnLuckPanelPressed();
    // The restart confirmation's "yes": a fresh deal after the deal-again pause.
    Routine OnRestartThisGame();

    // ---- What the table switches
    void VisibleButtonsAction(bool on);
    void VisibleButtonComplete(bool shown);
    void HideAutoCompleteButton();
    void ShowNoHints();
    // The task button's dot when a task can be claimed, the gift button's while a gift waits.
    void UpdateAllRedPoint();
    void ShowOnlineRedPoint(bool on);

    const std::optional<HudShopRequest>& LastShopRequest() const { return lastShop_; }

    // ---- References set by the layout
    std::vector<Button*> buttonsAction;
    std::vector<GameObject*> buttonAutoComplete;
    std::vector<GameObject*> noHintsDetected;
    std::vector<GameObject*> _taskRedPoint;
    std::vector<GameObject*> _onlineTaskRedPoint;

private:
    void tapAnywhere();
    void openShop(HudShopRequest request);
    Routine HideNoHints();

    HUDController& hud_;
    HudMagicWand& wand_;
    RoutineHandle noHintsRoutine_;
    std::optional<HudShopRequest> lastShop_;
};

// What the action row's builder leaves for the other parts.
struct HudActionRowParts {
    HideBottomPanelAnim* panel = nullptr;   // the row's panel, which swaps in the replay's controls
    GameObject* solutionButtons = nullptr;  // where the replay's controls go
    Text* undoStock = nullptr;              // the badges of the two stocks
    Text* wandStock = nullptr;
    GameObject* undoButton = nullptr;
    GameObject* wandButton = nullptr;
};
// The row itself under the table's part `pokerRoot`, its buttons keyed in `keys`.
HudActionRowParts BuildHudActionRow(HudActionRow& row, HudKeys& keys, GameObject* pokerRoot);
// The auto-complete offer and the "no hint" note, over the row.
void BuildHudActionOffers(HudActionRow& row, HudKeys& keys, GameObject* pokerRoot);
// The task and gift buttons at the two ends of the deal label's row, each with its red dot.
void BuildHudTaskButtons(HudActionRow& row, HudKeys& keys, GameObject* pokerRoot);
