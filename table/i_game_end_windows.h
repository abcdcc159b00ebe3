#pragma once
// The windows the table opens: the win window, the result window, the confirmation dialog, the
// new-game screen and the closing of the top screen. The HUD's windows register themselves and the
// program connects the rest at start-up; until then a request opens nothing.
#include <functional>
#include <string>
#include <vector>

#include "frame/link.h"

// One button of a confirmation dialog: its text, its colour index and what it does.
struct StageDialogButton {
    std::string text;
    int colorIndex = 0;
    std::function<void()> action;
    bool videoMark = false;  // this button alone shows the video mark (the request's adLook marks all)
};

// A confirmation dialog the stage manager asks for ("STORE", "DONE").
struct StageDialogRequest {
    std::string title;
    std::string text;
    std::vector<StageDialogButton> buttons;
    bool adLook = false;
    // Asked when the dialog had to wait for another window: false drops it (none: it always
    // applies).
    std::function<bool()> stillApplies;
};

// One line of the result window: the current value and the best one, as shown.
struct StageResultLine {
    std::string current;
    std::string best;
};

class IGameEndWindows {
public:
    virtual ~IGameEndWindows() = default;
    // `onLoaded` runs once the window is open (the dance follows it).
    virtual void ShowWinWindow(std::function<void()> onLoaded) = 0;
    virtual void ShowResultWindow(const std::vector<StageResultLine>& lines, bool isAwarded) = 0;
    virtual void ShowDialog(const StageDialogRequest& request) = 0;
    virtual void CloseTopScreen() = 0;
};

// No windows: nothing opens, so a win window's `onLoaded` never runs.
struct NoGameEndWindows : IGameEndWindows {
    void ShowWinWindow(std::function<void()>) override {}
    void ShowResultWindow(const std::vector<StageResultLine>&, bool) override {}
    void ShowDialog(const StageDialogRequest&) override {}
    void CloseTopScreen() override {}
};
using GameEndWindowsLink = Link<IGameEndWindows, NoGameEndWindows>;

// The screens of the table's own shortcuts that live above it.
class ITableScreens {
public:
    virtual ~ITableScreens() = default;
    // The new-game screen ("ChangeAgainScreen"): its video deals a fresh game.
    virtual void ShowNewGameScreen() = 0;
};
struct NoTableScreens : ITableScreens {
    void ShowNewGameScreen() override {}
};
using TableScreensLink = Link<ITableScreens, NoTableScreens>;
