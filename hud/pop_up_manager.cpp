#include "hud/pop_up_manager.h"

#include "frame/gui_manager.h"
#include "hud/dialog_window_screen.h"
#include "hud/result_button_initer.h"
#include "hud/result_window_screen.h"
#include "hud/win_windows_screen.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/ui/rect_transform.h"

void PopUpManager::RegisterLayouts() {
    auto once = [](const char* path, Resources::Builder builder) {
        // A path that already has a builder keeps it, so a second manager's Awake registers
        // nothing twice.
        if (!Resources::Has(path)) Resources::Register(path, std::move(builder));
    };
    once(DialogWindowScreen::kButtonPrefab, &ResultButtonIniter::BuildTemplate);
    once(DialogWindowScreen::kLayout, &DialogWindowScreen::BuildLayout);
    once(ResultWindowScreen::kLayout, &ResultWindowScreen::BuildLayout);
    once(WinWindowsScreen::kLayout, &WinWindowsScreen::BuildLayout);
}

PopUpManager* PopUpManager::Instance() {
    GameObject* go = GameObject::Find(kObjectName);
    if (!go) return nullptr;
    go->SetName(kObjectName);
    if (auto* m = go->GetComponent<PopUpManager>()) return m;
    return go->GetComponentInChildren<PopUpManager>(true);
}

PopUpManager* PopUpManager::Create(GameObject* parent) {
    if (PopUpManager* existing = Instance()) return existing;
    GameObject* go = CreateUIObject(kObjectName, parent);
    // The frames are made before the component is added because Awake looks for them by these
    // names, FlayFrame0 and FlayFrame1.
    for (int i = 0; i < 2; ++i) {
        GameObject* frame = CreateUIObject("FlayFrame" + std::to_string(i), go);
        EnsureRectTransform(frame)->Stretch();
    }
    return go->AddComponent<PopUpManager>();
}

void PopUpManager::Awake() {
    RegisterLayouts();
    for (int i = 0; i < 2; ++i) {
        // A frame assigned beforehand is kept. Otherwise only direct children are searched, and a
        // name with no match leaves the slot null, which SetFlayFrame skips.
        if (flayFrame[size_t(i)]) continue;
        for (auto& child : gameObject()->children())
            if (child->name() == "FlayFrame" + std::to_string(i)) flayFrame[size_t(i)] = child.get();
    }
    GameEndWindowsLink::Set(this);
}

void PopUpManager::OnDestroy() {
    GameEndWindowsLink::Clear(this);
}

void PopUpManager::SetFlayFrame(int index) {
    for (GameObject* f : flayFrame)
        if (f) f->SetActive(false);
    if (index < 0 || index >= int(flayFrame.size())) throw std::logic_error("No such pop-up frame");
    if (GameObject* f = flayFrame[size_t(index)]) f->SetActive(true);
}

void PopUpManager::ShowWinWindow(std::function<void()> onLoaded) {
    GUIManager::Instance().ShowUI<WinWindowsScreen>("WinWindowsScreen", true, true,
                                                    [onLoaded](WinWindowsScreen*) {
                                                        if (onLoaded) onLoaded();
                                                    });
}

void PopUpManager::ShowResultWindow(const std::vector<StageResultLine>& lines, bool isAwarded) {
    // The order of the lines carries over unchanged, and the result window reads them by position:
    // score, time, moves.
    std::vector<ResultTextLineData> list;
    for (const StageResultLine& l : lines)
        list.emplace_back(l.current, Color::White(), false, l.best, Color::White());
    GUIManager::Instance().ShowUI<ResultWindowScreen>("ResultWindowScreen", true, true,
                                                      [&](ResultWindowScreen* screen) {
                                                          // Init comes first because Build reads the flags and
                                                          // lines it stores. The empty title leaves the
                                                          // heading to Init.
                                                          screen->Init("", list, isAwarded);
                                                          screen->StartCoroutine(screen->Build());
                                                      });
}

void PopUpManager::ShowDialog(const StageDialogRequest& request) {
    std::vector<ResultButtonData> buttons;
    for (const StageDialogButton& b : request.buttons)
        buttons.emplace_back(b.text, b.colorIndex, b.action, request.adLook || b.videoMark);
    GUIManager::Instance().ShowTopUI<DialogWindowScreen>(
        [title = request.title, text = request.text, buttons,
         adLook = request.adLook](DialogWindowScreen* dialog) { dialog->Init(title, text, buttons, adLook); },
        request.stillApplies);
}

void PopUpManager::CloseTopScreen() {
    GUIManager::Instance().PopUI();
}
