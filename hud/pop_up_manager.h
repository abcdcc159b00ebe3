#pragma once
// The table scene's keeper of the windows, on the object "PopUpWindow": it registers the layouts
// of the dialog, result and win windows and opens them for the table (the stage manager's win
// sequence and its "STORE" and "DONE" dialogs). Its two frames, one per orientation, are what
// SetFlayFrame switches between.
#include <array>

#include "platform/object.h"
#include "table/i_game_end_windows.h"

class PopUpManager : public Component, public IGameEndWindows {
public:
    static constexpr const char* kObjectName = "PopUpWindow";

    // The scene's manager: the object "PopUpWindow" (or one of its children) carries it; none when
    // the scene has no such object.
    static PopUpManager* Instance();
    // Makes the object and its manager under `parent` (once per scene).
    static PopUpManager* Create(GameObject* parent = nullptr);
    // Registers the window layouts under "GUI/" (and the dialog button under "Prefabs/"), once.
    static void RegisterLayouts();

    void Awake() override;
    void OnDestroy() override;

    // Hides both frames, then shows the one of `index` (0 portrait, 1 landscape).
    void SetFlayFrame(int index);

    // ---- IGameEndWindows
    void ShowWinWindow(std::function<void()> onLoaded) override;
    void ShowResultWindow(const std::vector<StageResultLine>& lines, bool isAwarded) override;
    void ShowDialog(const StageDialogRequest& request) override;
    void CloseTopScreen() override;

    std::array<GameObject*, 2> flayFrame{};
};
