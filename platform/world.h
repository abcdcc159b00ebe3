#pragma once
// The world: the object tree of the loaded scenes and the frame loop that drives it.
//
// One frame, in order: input hooks; FixedUpdate steps (0.02 s of game time each); Start of new
// components; Update in creation order; routines waiting for frames, time or a condition;
// after-update hooks (tweens); LateUpdate; render hooks; end-of-frame routines; deferred
// destruction; a pending scene load.
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/object.h"
#include "platform/routine.h"
#include "platform/time.h"

enum class FramePhase { Input, AfterRoutines, Render, EndOfFrame };

class World {
public:
    explicit World(std::unique_ptr<FrameClock> clock);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that GameObject::Create, Time and the routines use.
    static World* Current();

    void Step();
    FrameClock& clock() { return *clock_; }
    void SetClock(std::unique_ptr<FrameClock> clock) { clock_ = std::move(clock); }

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    RoutineScheduler& routines() { return routines_; }

    int AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(int id);

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // Destroys every root not kept by DontDestroyOnLoad, at once.
    void ClearScene();
    // Runs `action` at the end of the current frame (or at the end of the next Step when idle).
    void AtEndOfFrame(std::function<void()> action);
    // Runs `action` when this world is torn down, after its objects are gone (latest first).
    // Process-wide state that belongs to one world (singletons, web requests) resets here.
    void AtTeardown(std::function<void()> action);

    // Reports an exception that escaped Update, a routine or a hook; logs "update() : {0}" by default.
    void ReportException(const std::exception& e);
    std::function<void(const std::exception&)> onException;

    // Per-world subsystems (event system, tweens), made on first use from `World&` and destroyed
    // with the world, before its hooks.
    template <class T>
    T& Service() {
        auto& slot = services_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>(*this);
        return *static_cast<T*>(slot.get());
    }
    template <class T>
    T* FindService() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    bool quitRequested = false;
    bool inFrame() const { return inFrame_; }
    size_t componentCount() const;

private:
    friend class GameObject;
    friend class Component;
    friend class Object;

    GameObject* AddRoot(std::unique_ptr<GameObject> go);
    std::unique_ptr<GameObject> DetachRoot(GameObject* go);
    void Register(Component* c);
    void Unregister(Component* c);
    void QueueDestroy(Object* o);
    void RunDeferredDestroy();
    void RunHooks(FramePhase phase);
    // Calls `f` for every live component, but those whose `passBy` flag is set.
    template <class F>
    void ForEachLive(F&& f, bool Component::*passBy = nullptr);

    std::unique_ptr<FrameClock> clock_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;  // creation order; nulls for removed ones
    std::map<Component*, size_t> componentIndex_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<std::function<void()>> endOfFrame_;
    std::vector<std::function<void()>> teardown_;
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    int nextHook_ = 1;
    RoutineScheduler routines_;
    bool inFrame_ = false;
    World* previous_ = nullptr;
    std::map<std::type_index, std::shared_ptr<void>> services_;  // last: destroyed first
};
