#pragma once
// What the table view asks of the parts around it (HUD, sound, reward screens, player record).
// Each of them connects its function when it is built; an empty function means the part is not
// in this scene (tests, tools), and the view goes on without it.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/math.h"
#include "view/card_type.h"

class CardItem;

struct SpecialCardRecord {
    int id = -1;
    eCardType type = eCardType::none;
};

struct TableLinks {
    // HUD
    std::function<void(bool)> visibleButtonsAction;  // the action buttons take input
    std::function<void(bool)> showTriggerFull;       // the full overlay that blocks the table
    std::function<void(bool)> showTriggerLess;       // the table overlay shown during a drag
    std::function<void(std::function<void()>)> showTriggerFullWithTap;  // the dance overlay
    std::function<void()> hideAutoCompleteButton;
    std::function<void()> updateGameMode;
    std::function<void(bool, bool, bool)> setBarsVisibility;  // moves, time, score
    std::function<void()> hideSolutionLayout;
    // Sound cues by name ("StartNew", "TouchCard", "CardFound").
    std::function<void(const std::string&)> playSound;
    // Economy
    std::function<bool()> coinCapReached;  // the day's coin cap for special cards is reached
    std::function<bool()> isShowCash;      // the cash display is on
    std::function<bool()> isDealing;       // the HUD's deal-again wait is running
    std::function<void(const std::vector<SpecialCardRecord>&)> setSpecialCardData;
    // Opens the reward screen for an uncovered special card; empty: the screen manager's
    // "ShowRewardScreen" is shown as it is (the screen fills in its own reward).
    std::function<void(eCardType)> openSpecialCardReward;
    // Saved game in progress: the restore routine for a saved deal.
    std::function<void()> startRestore;

    static TableLinks& Get();
};

// The size of the game view for the fan offsets: the toolkit's screen, unless a test sets one.
struct ViewScreen {
    static Vector2 Size();
    static void Override(Vector2 size);  // {0, 0}: back to the screen
    static bool IsPortrait() { return Size().y >= Size().x; }
    // Long side over short side.
    static float Ratio();
};
