#include "app/game_links.h"

#include <functional>
#include <string>

#include "economy/i_guide_screen.h"
#include "economy/reward_screen.h"
#include "frame/gui_manager.h"
#include "frame/ui_base.h"
#include "platform/log.h"
#include "table/i_game_end_windows.h"

namespace {

// Opens a stacked screen by its layout name; `onLoaded` runs once it is open. Without the layout
// the screen manager shows nothing and `onLoaded` never runs.
void showByName(const std::string& layoutName, std::function<void()> onLoaded) {
    if (!GUIManager::Exists()) return;
    GUIManager::Instance().ShowUI<UIBase>(layoutName, true, true, [onLoaded](UIBase*) {
        if (onLoaded) onLoaded();
    });
}

// The table's windows by layout name, for a table whose HUD windows are not there.
class ByNameEndWindows : public IGameEndWindows {
public:
    void ShowWinWindow(std::function<void()> onLoaded) override {
        showByName("WinWindowsScreen", std::move(onLoaded));
    }
    void ShowResultWindow(const std::vector<StageResultLine>&, bool) override {
        showByName("ResultWindowScreen", nullptr);
    }
    void ShowDialog(const StageDialogRequest&) override { showByName("DialogWindowScreen", nullptr); }
    void CloseTopScreen() override {
        if (GUIManager::Exists()) GUIManager::Instance().PopUI();
    }
};

class ByNameTableScreens : public ITableScreens {
public:
    void ShowNewGameScreen() override { showByName("ChangeAgainScreen", nullptr); }
};

// The reward screens by name, until the reward screens register their own opener: the screen
// opens as it is, unfilled, so nothing is paid.
class ByNameRewardScreen : public IRewardScreen {
public:
    bool ShowReward(const RewardRequest& request) override {
        bool opened = false;
        GUIManager::Instance().ShowUI<UIBase>("ShowRewardScreen", request.hideOpener, request.hideOpener,
                                              [&](UIBase*) { opened = true; });
        if (!opened)
            Log::Warn("screen ShowRewardScreen has no layout: the reward is not shown");
        else
            Log::Error("screen ShowRewardScreen does not take rewards: the reward is not shown");
        return false;
    }
    // Opened as it is, the wheel does not spin.
    void ShowLuckTrunPanel() override {
        GUIManager::Instance().ShowUI<UIBase>("LuckTrunPanel", true, true, nullptr);
    }
};

class ByNameGuideScreen : public IGuideScreen {
public:
    void ShowGuide() override { GUIManager::Instance().ShowUI<UIBase>("GuideScreen", true, true, nullptr); }
};

}  // namespace

void WireGameLinks() {
    static ByNameEndWindows endWindows;
    static ByNameTableScreens tableScreens;
    static ByNameRewardScreen rewardScreen;
    static ByNameGuideScreen guide;
    GameEndWindowsLink::SetFallback(&endWindows);
    TableScreensLink::SetFallback(&tableScreens);
    RewardScreenLink::SetFallback(&rewardScreen);
    GuideScreenLink::SetFallback(&guide);
}
