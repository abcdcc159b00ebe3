#include "app/ad_preview.h"

#include "frame/app_facade.h"
#include "platform/ads/ad_service.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/sdk_manager.h"

void AdPreview::Update() {
    if (!asked_ && AdService::Current().IsRewardedVideoAvailable()) {
        // Set before the call, so later frames do not start another video by themselves.
        asked_ = true;
        Watch();
    }
}

void AdPreview::Watch() {
    SDKManager* sdk = SDKManager::Instance();
    if (!sdk) return;
    // The callbacks hold a Ref and test it first, as the component may be gone when the outcome
    // arrives.
    Ref<AdPreview> self(this);
    sdk->PlayRewardVideo(
        "GoldGift",
        [self] {
            if (AdPreview* p = self.get())
                p->status->SetText("Reward earned: " + std::to_string(++p->rewards));
        },
        [self] {
            if (AdPreview* p = self.get()) p->status->SetText("No reward");
        });
}

namespace {
Text* Label(GameObject* parent, const char* name, Vector2 centre, Vector2 size, float fontSize, bool bold) {
    GameObject* go = CreateUIObjectAt(name, parent, centre, size);
    auto* text = go->AddComponent<Text>();
    text->fontSize = fontSize;
    text->fontStyle = bold ? Text::FontStyle::Bold : Text::FontStyle::Normal;
    text->SetColor(Color::White());
    return text;
}
}  // namespace

void RegisterAdPreviewScene() {
    SceneManager::RegisterScene("AdPreview", [] {
        Facade::SetManagerHost(GameObject::Create("GameManager", GameObject::Create("_MainGameEntry")));
        AppFacade::Instance().AddManager<SDKManager>("SDKManager")->Init();

        GameObject* root = CreateCanvas("Canvas")->gameObject();
        GameObject* bg = CreateUIObject("Background", root);
        EnsureRectTransform(bg)->Stretch();
        bg->AddComponent<Image>()->SetColor(Color::FromRGB(0x134D29));
        Label(root, "Title", {540, 1300}, {1000, 120}, 72, true)->SetText("REWARDED VIDEO");
        auto* preview = root->AddComponent<AdPreview>();
        preview->status = Label(root, "Status", {540, 1100}, {1000, 90}, 44, false);
        preview->status->SetText("Loading an ad...");

        GameObject* button = CreateUIObjectAt("Watch", root, {540, 800}, {620, 150});
        button->AddComponent<Image>()->SetColor(Color::FromRGB(0x1C7A3C));
        button->AddComponent<Button>()->onClick += [preview] { preview->Watch(); };
        Text* label = Label(button, "Label", {310, 75}, {600, 140}, 52, true);
        label->SetText("Watch video");
    });
}
