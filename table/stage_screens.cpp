#include "table/stage_screens.h"

#include "frame/gui_manager.h"
#include "frame/ui_base.h"
#include "table/i_game_end_windows.h"

namespace StageScreens {

void Show(const std::string& layoutName, std::function<void()> onLoaded) {
    if (!GUIManager::Exists()) return;
    GUIManager::Instance().ShowUI<UIBase>(layoutName, true, true, [onLoaded](UIBase*) {
        if (onLoaded) onLoaded();
    });
}

void PopUI() {
    if (GUIManager::Exists()) GUIManager::Instance().PopUI();
}

void PopTopUI() {
    if (GUIManager::Exists()) GUIManager::Instance().PopTopUI();
}

bool HasTopLayerScreen() {
    return GUIManager::Exists() && GUIManager::Instance().topScreen() != nullptr;
}

bool HasStackScreen() {
    return GUIManager::Exists() && GUIManager::Instance().GetTopUIObj() != nullptr;
}

bool Back() {
    if (!GUIManager::Exists()) return false;
    GUIManager& gui = GUIManager::Instance();
    const bool top = gui.topScreen() != nullptr;
    GameObject* screen = top ? gui.topScreen() : gui.GetTopUIObj();
    if (!screen) return false;
    if (UIBase* ui = screen->GetComponent<UIBase>(); ui && ui->OnBackKey()) return true;
    if (top)
        gui.PopTopUI();
    else
        gui.PopUI();
    return true;
}

}  // namespace StageScreens

void ScreenManagerEndWindows::ShowWinWindow(std::function<void()> onLoaded) {
    StageScreens::Show("WinWindowsScreen", std::move(onLoaded));
}

void ScreenManagerEndWindows::ShowResultWindow(const std::vector<StageResultLine>&, bool) {
    StageScreens::Show("ResultWindowScreen", nullptr);
}

void ScreenManagerEndWindows::ShowDialog(const StageDialogRequest&) {
    StageScreens::Show("DialogWindowScreen", nullptr);
}

void ScreenManagerEndWindows::CloseTopScreen() {
    StageScreens::PopUI();
}
