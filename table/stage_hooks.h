#pragma once
// The seams between the stage manager and the parts of the game around the table that come later
// or live elsewhere: the HUD controller, the saved game in progress and the end-of-game windows. Each owner
// fills its slots when it comes up; an empty slot is skipped (or answered with the documented fallback), so a
// whole game runs and is tested before they exist. Clear() empties every slot (tests start each case with
// it).
#include <functional>
#include <string>
#include <vector>

// One button of a confirmation dialog: its text, its colour index and what it does.
struct StageDialogButton {
    std::string text;
    int colorIndex = 0;
    std::function<void()> action;
};

// A confirmation dialog the stage manager asks for ("STORE", "DONE").
struct StageDialogRequest {
    std::string title;
    std::string text;
    std::vector<StageDialogButton> buttons;
    bool adLook = false;
};

// One line of the result window: the current value and the best one, as shown.
struct StageResultLine {
    std::string current;
    std::string best;
};

class StageHooks {
public:
    static StageHooks& Instance();

    // ---- HUDController
    std::function<void()> initData;                   // InitData, at every deal
    std::function<void(int)> setTime;                 // SetTime(seconds)
    std::function<void(int)> setScore;                // SetScore
    std::function<void(int)> setMove;                 // SetMove
    std::function<void(bool)> visibleButtonComplete;  // the auto-complete button
    std::function<void(bool)> visibleLayout;          // the play layout
    std::function<void(bool)> setSolutionLayout;      // the solution playback controls
    std::function<void()> hideFlyGift;                // HideFlyGift
    std::function<void()> restFlyGift;                // RestFlyGift
    // The table overlay `triggerLess`: shown with the action a tap on it runs (may be empty).
    std::function<void(std::function<void()>)> showTriggerLess;
    std::function<void()> hideTriggerLess;
    std::function<void()> showNoHints;  // the "no useful hint" panel
    // The HUD's process-wide magic-wand flag: armed by the HUD, cleared by the wand move.
    std::function<bool()> isMagicWand;
    std::function<void()> clearMagicWand;

    // ---- The saved game in progress
    std::function<void(bool clearDeal)> clearAllDataCard;  // ClearAllDataCard
    // AddDataStep(id, target, parent, parent's open state, parent's special type)
    std::function<void(int, int, int, bool, int)> addDataStep;

    // ---- Windows. Empty slots fall back to the screen manager, which shows nothing until the
    // layout exists.
    std::function<void(std::function<void()> onLoaded)> showWinWindow;
    std::function<void(const std::vector<StageResultLine>&, bool isAwarded)> showResultWindow;
    std::function<void(const StageDialogRequest&)> showDialog;
    std::function<void()> closeTopScreen;  // close the top screen of the stack (or the top layer)

    template <class F, class... A>
    static void Call(const F& slot, A&&... args) {
        if (slot) slot(std::forward<A>(args)...);
    }

    // Back to all-empty slots.
    void Clear() { *this = StageHooks(); }
};
