#pragma once
// `--autoplay settings`: a short tour of the settings through the real input path. Once the table
// is dealt it closes the guide, opens the settings with the HUD's options button, presses "Draw 3",
// confirms in the dialog window and watches the video,
// leaves the screen, deals anew with the N key and taps the stock; then it opens the skin shop from
// the settings, buys and applies the first card back, and goes back to the table. Each step is
// logged ("tour: ..."), and the run ends two seconds after the last one.
//
// Confirmations go to the HUD's dialog window when it is there; without it the tour keeps the
// request itself and presses its "Play" as the window's button would.
#include <string>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "table/i_game_end_windows.h"

class World;

class SettingsTour : public Component, public IGameEndWindows {
public:
    static void Install(World& world, bool headless);

    explicit SettingsTour(bool headless) : headless(headless) {}
    void Start() override;
    void OnDestroy() override;

    // ---- IGameEndWindows, while the HUD has no dialog window: the rest goes on as without it.
    void ShowWinWindow(std::function<void()> onLoaded) override {
        GameEndWindowsLink::Fallback().ShowWinWindow(std::move(onLoaded));
    }
    void ShowResultWindow(const std::vector<StageResultLine>& l, bool a) override {
        GameEndWindowsLink::Fallback().ShowResultWindow(l, a);
    }
    void ShowDialog(const StageDialogRequest& request) override { lastDialog = request; }
    void CloseTopScreen() override { GameEndWindowsLink::Fallback().CloseTopScreen(); }

private:
    static Routine Run(SettingsTour* self);
    // A press and a release at the centre of `path` under the screen object `screen`.
    static Routine Click(SettingsTour* self, std::string screen, std::string path);
    static Routine ClickAt(SettingsTour* self, Vector2 at);
    // Opens the settings with the HUD's options button (by name when there is no HUD).
    static Routine OpenSettings(SettingsTour* self);
    static Routine Pause(bool headless);
    void press(int type, Vector2 world);
    bool answer(const std::string& caption);

    bool headless;
    bool registered = false;
    StageDialogRequest lastDialog;
};
