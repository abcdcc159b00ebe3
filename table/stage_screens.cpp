#include "table/stage_screens.h"

#include "frame/gui_manager.h"
#include "frame/ui_base.h"

namespace StageScreens {

void PopUI() {
    if (GUIManager::Exists()) GUIManager::Instance().PopUI();
}

void PopTopUI() {
    if (GUIManager::Exists()) GUIManager::Instance().PopTopUI();
}

bool HasTopLayerScreen() {
    // A toast passing over the table does not count: it takes no input.
    return GUIManager::Exists() && GUIManager::Instance().TopLayerTaken();
}

bool HasStackScreen() {
    // What the player sees: a screen left on the stack but hidden (a settings screen whose dialog
    // was cancelled) covers nothing.
    if (!GUIManager::Exists()) return false;
    GameObject* top = GUIManager::Instance().GetTopUIObj();
    return top && !top->destroyPending() && top->activeInHierarchy();
}

bool Back() {
    if (!GUIManager::Exists()) return false;
    GUIManager& gui = GUIManager::Instance();
    // What the player sees: a window on the top layer, else the stack's top if it is shown.
    const bool top = HasTopLayerScreen();
    if (!top && !HasStackScreen()) return false;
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
