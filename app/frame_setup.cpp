#include "app/frame_setup.h"

#include "app/game_entry.h"
#include "frame/adjust_rect_transform_for_safe_area.h"
#include "frame/facade.h"
#include "frame/loading_ui.h"
#include "frame/quit_game.h"
#include "platform/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace FrameSetup {

void RegisterLayouts() {
    LoadingUI::RegisterLayout();
}

void RegisterLaunchScene() {
    SceneManager::RegisterScene(kLaunchScene, [] {
        GameObject* root = GameObject::Create("_MainGameEntry");
        // The managers' host; the facade is told of it, it does not look for it.
        Facade::SetManagerHost(GameObject::Create("GameManager", root));
        root->AddComponent<GameEntry>();
    });
}

void AddTableSceneFrame() {
    Canvas* canvas = CreateCanvas("Canvas Layout", "Default", 10);
    GameObject* safe = CreateUIObject("SafeArea", canvas->gameObject());
    static_cast<RectTransform*>(safe->transform())->Stretch();
    // A desktop window has no notch and shows no banner: the whole window is the safe area.
    auto* fit = safe->AddComponent<AdjustRectTransformForSafeArea>();
    fit->adjustForBannerAd = false;
    canvas->gameObject()->AddComponent<QuitGame>();
}

}  // namespace FrameSetup
