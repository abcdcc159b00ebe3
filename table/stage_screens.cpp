#include "table/stage_screens.h"

#include "frame/gui_manager.h"
#include "frame/ui_base.h"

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

}  // namespace StageScreens
