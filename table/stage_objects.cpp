/*
 * Gathers the table scene's control components into one StageObjects, reusing those already in the
 * scene and creating the rest.
 */
#include "table/stage_objects.h"

#include "platform/object.h"
#include "table/continue_mode_game.h"
#include "table/game_flow_dispatcher.h"
#include "table/stage_manager.h"
#include "table/stats_settings.h"

namespace {

// Both the object and its component must exist to be reused: an object found by name but without a
// T is left alone, and a new object of the same name is created under the parent to hold one.
template <class T>
T* ensure(const char* name, GameObject* parent) {
    if (GameObject* go = GameObject::Find(name))
        if (T* t = go->GetComponent<T>()) return t;
    return GameObject::Create(name, parent)->AddComponent<T>();
}

}  // namespace

StageObjects AddStageObjects(GameObject* parent) {
    StageObjects o;
    // The statistics first: the stage manager counts into them from its first action.
    o.stats = ensure<StatsSettings>("StatsSettings", parent);
    o.stageManager = ensure<StageManager>("StageManager", parent);
    o.dispatcher = ensure<GameFlowDispatcher>("GameFlowDispatcher", parent);
    o.savedGame = ensure<ContinueModeGame>("ContinueModeGame", parent);
    return o;
}
