#pragma once
// The windows the table opens: the win window, the result window, the confirmation dialog, and
// the closing of the top screen. The HUD's windows register themselves; until they exist the
// requests go to the screen manager by layout name, which shows nothing while a layout is missing.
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

// The screen manager by layout name: "WinWindowsScreen", "ResultWindowScreen",
// "DialogWindowScreen".
struct ScreenManagerEndWindows : IGameEndWindows {
    void ShowWinWindow(std::function<void()> onLoaded) override;
    void ShowResultWindow(const std::vector<StageResultLine>& lines, bool isAwarded) override;
    void ShowDialog(const StageDialogRequest& request) override;
    void CloseTopScreen() override;
};
using GameEndWindowsLink = Link<IGameEndWindows, ScreenManagerEndWindows>;
