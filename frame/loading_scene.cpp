#include "frame/loading_scene.h"

#include "frame/startup_hooks.h"
#include "platform/time.h"

void LoadingScene::Update() {
    elapsed += Time::deltaTime();
    auto& flagOf = StartupHooks::Instance().resumeLoadedFlag;
    bool* loaded = flagOf ? flagOf() : nullptr;
    if (elapsed >= kGiveUpSeconds && loaded) *loaded = true;
    if (loaded && *loaded) Object::Destroy(gameObject());
}
