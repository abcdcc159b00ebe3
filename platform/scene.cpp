/*
 * Keeps a process-wide table of scene builders and swaps scenes by queuing a job on the current
 * world that runs at the end of a frame. The job clears the world, runs the named builder and then
 * marks the shared operation done, which is how a caller learns of the switch. Building directly
 * skips both the queue and the clearing.
 */
#include "platform/scene.h"
#include "platform/frame_probe.h"

#include <map>

#include "platform/log.h"
#include "platform/world.h"

namespace {
struct PendingLoad {
    World* world;
    std::string name;
    std::shared_ptr<AsyncOperation> op;
    void operator()() const {
        // While activation is held back, a copy of this job queues itself again; the old scene
        // stays up and progress stays at 0.9.
        if (!op->allowSceneActivation) {
            world->AtEndOfFrame(*this);  // try again next frame
            return;
        }
        world->ClearScene();
        SceneManager::BuildScene(name);
        op->progress = 1.f;
        op->isDone = true;
    }
};
struct SceneState {
    std::map<std::string, SceneManager::Builder> builders;
    std::string active;
};
SceneState& S() {
    static SceneState s;
    return s;
}
}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    S().builders[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) {
    return S().builders.count(name) > 0;
}

std::vector<std::string> SceneManager::SceneNames() {
    std::vector<std::string> names;
    for (const auto& entry : S().builders) names.push_back(entry.first);
    return names;
}

bool SceneManager::BuildScene(const std::string& name) {
    auto it = S().builders.find(name);
    if (it == S().builders.end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded: it is not registered");
        return false;
    }
    // Set before the builder runs, so code in the builder already sees the new scene's name.
    S().active = name;
    frame_probe::Scope probe("scene", name);
    it->second();
    return true;
}

void SceneManager::LoadScene(const std::string& name) {
    LoadSceneAsync(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    World* w = World::Current();
    if (!w || !HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded: it is not registered");
        // A refused load comes back already done, so a caller polling isDone doesn't wait forever;
        // the current scene is left alone.
        op->isDone = true;
        op->progress = 1.f;
        return op;
    }
    op->progress = 0.9f;
    // Like a real load, the switch happens between frames so no object vanishes mid-Update.
    w->AtEndOfFrame(PendingLoad{w, name, op});
    return op;
}

const std::string& SceneManager::activeSceneName() {
    return S().active;
}
