/*
 * Destroys its own object once the loader's flag is true; a null flag keeps it waiting.
 */
#include "frame/loading_scene.h"

#include "frame/play_world.h"
#include "platform/time.h"

void LoadingScene::Update() {
    elapsed += Time::deltaTime();
    bool* loaded = ResumeLoaderLink::Get().LoadedFlag();
    if (elapsed >= kGiveUpSeconds && loaded) *loaded = true;
    if (loaded && *loaded) Object::Destroy(gameObject());
}
