#include "hud/dialog_window_screen.h"

#include <algorithm>

#include "frame/gui_manager.h"
#include "hud/result_button_initer.h"
#include "hud/window_look.h"
#include "platform/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

GameObject* DialogWindowScreen::BuildLayout(GameObject* parent) {
    // Registered a single time, before Init asks for the prefab by this name.
    if (!Resources::Has(kButtonPrefab))
        Resources::Register(kButtonPrefab, &ResultButtonIniter::BuildTemplate);
    WindowLook::Frame f = WindowLook::Build("DialogWindowScreen", parent, {kWidth, kHeight}, "", true);
    auto* screen = f.root->AddComponent<DialogWindowScreen>();
    screen->panel = f.panel;
    screen->headText = f.title;

    screen->infoText = WindowLook::AddText(f.content, "Info", 40, false, Color::FromRGB(0x1E2A38));
    auto* infoRect = EnsureRectTransform(screen->infoText->gameObject());
    // The bottom offset is 120 + 60 = 180 and the row ends at 40 + 120 = 160, which keeps the text
    // 20 clear of the buttons.
    infoRect->SetOffsetMin({50, kButtonHeight + 60});
    infoRect->SetOffsetMax({-50, -30});

    screen->buttonsRT = CreateUIObject("Buttons", f.content);
    auto* rowRect = EnsureRectTransform(screen->buttonsRT);
    rowRect->SetAnchors({0, 0}, {1, 0});
    rowRect->SetPivot({0.5f, 0});
    rowRect->SetSizeDelta({-80, kButtonHeight});
    rowRect->SetAnchoredPosition({0, 40});

    if (auto* close = f.close ? f.close->GetComponent<Button>() : nullptr)
        close->onClick.AddListener([] { GUIManager::Instance().PopTopUI(); });
    return f.root;
}

void DialogWindowScreen::OnAddListener() {
    // Enabled while its layout is still being built: the panel is found by name.
    if (!panel) panel = gameObject()->FindChild("Panel");
    WindowLook::PlayOpen(panel);
}

void DialogWindowScreen::InitUI() {
    UIBase::InitUI();
}

void DialogWindowScreen::Init(std::string head, std::string info, std::vector<ResultButtonData> buttons_,
                              bool mNeedLookAD_) {
    headData = std::move(head);
    infoData = std::move(info);
    buttonData = std::move(buttons_);
    mNeedLookAD = mNeedLookAD_;
    for (GameObject* old : buttons) Object::Destroy(old);
    buttons.clear();

    WindowLook::FitTitle(headText, WindowLook::Capitals(headData), WindowLook::TitleRoom(kWidth));
    infoText->SetText(infoData);

    // The row is shared out evenly; a lone button takes a comfortable width, not the whole row.
    const float rowWidth = kWidth - 80;
    const float n = float(std::max<size_t>(1, buttonData.size()));
    const float width = std::min(380.0f, (rowWidth - (n - 1) * kButtonGap) / n);
    const float total = n * width + (n - 1) * kButtonGap;
    for (size_t i = 0; i < buttonData.size(); ++i) {
        GameObject* go = Resources::Instantiate(buttonPref, buttonsRT);
        if (!go) continue;
        go->SetName("Button" + std::to_string(i));
        auto* rect = EnsureRectTransform(go);
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta({width, kButtonHeight});
        rect->SetAnchoredPosition({-total / 2 + width / 2 + float(i) * (width + kButtonGap), 0});
        go->transform()->SetLocalScale({1, 1, 1});
        if (auto* initer = go->GetComponent<ResultButtonIniter>()) {
            initer->data = buttonData[i];
            initer->Show();
        }
        buttons.push_back(go);
    }
}
