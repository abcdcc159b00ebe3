#include "platform/world.h"

#include <algorithm>
#include <optional>

#include "platform/frame_probe.h"
#include "platform/log.h"

namespace {
World* g_current = nullptr;
}

World::World(std::unique_ptr<FrameClock> clock) : clock_(std::move(clock)) {
    previous_ = g_current;
    g_current = this;
    Time::State() = TimeState{};
    routines_.onError = [this](const std::exception& e) { ReportException(e); };
}

World::~World() {
    // Routines stop before anything else so that none resumes on a half-destroyed tree. Active
    // roots are switched off while the whole tree still exists, and only then freed.
    routines_.StopAll();
    for (auto& r : roots_)
        if (r->activeInHierarchy()) r->PropagateActive(false);
    roots_.clear();
    hooks_.clear();
    auto teardown = std::move(teardown_);
    for (auto it = teardown.rbegin(); it != teardown.rend(); ++it) {
        try {
            (*it)();
        } catch (const std::exception& e) {
            ReportException(e);
        }
    }
    // If a different world is current by now, it stays current.
    if (g_current == this) g_current = previous_;
}

void World::AtTeardown(std::function<void()> action) {
    teardown_.push_back(std::move(action));
}

World* World::Current() {
    return g_current;
}

size_t World::componentCount() const {
    return size_t(std::count_if(components_.begin(), components_.end(), [](auto* c) { return c; }));
}

void World::ReportException(const std::exception& e) {
    if (onException) {
        onException(e);
        return;
    }
    Log::Error(std::string("update() : ") + e.what());
}

GameObject* World::AddRoot(std::unique_ptr<GameObject> go) {
    GameObject* raw = go.get();
    roots_.push_back(std::move(go));
    return raw;
}

std::unique_ptr<GameObject> World::DetachRoot(GameObject* go) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == go; });
    // Null means the object is not a root here; otherwise ownership passes to the caller.
    if (it == roots_.end()) return nullptr;
    auto out = std::move(*it);
    roots_.erase(it);
    return out;
}

void World::Register(Component* c) {
    componentIndex_[c] = components_.size();
    components_.push_back(c);
}

void World::Unregister(Component* c) {
    routines_.StopOwner(c);
    auto it = componentIndex_.find(c);
    if (it == componentIndex_.end()) return;
    // The slot is nulled, not erased: erasing would shift later components, break the positions in
    // componentIndex_ and upset a ForEachLive pass in progress.
    components_[it->second] = nullptr;
    componentIndex_.erase(it);
}

void World::QueueDestroy(Object* o) {
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        // The flag takes a component out of later passes at once; the destruction itself waits for
        // RunDeferredDestroy.
        go->destroyPending_ = true;
        destroyObjects_.emplace_back(go);
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        c->destroyPending_ = true;
        destroyComponents_.emplace_back(c);
    }
}

int World::AddHook(FramePhase phase, std::function<void()> hook) {
    int id = nextHook_++;
    hooks_.push_back({id, phase, std::move(hook)});
    return id;
}

void World::RemoveHook(int id) {
    std::erase_if(hooks_, [&](const Hook& h) { return h.id == id; });
}

void World::RunHooks(FramePhase phase) {
    // Works on copies, so a hook may add or remove hooks while running. A hook removed during the
    // pass still runs this once, and an added one waits for the next run of its phase.
    std::vector<std::function<void()>> run;
    for (auto& h : hooks_)
        if (h.phase == phase) run.push_back(h.fn);
    for (auto& fn : run) {
        try {
            fn();
        } catch (const std::exception& e) {
            ReportException(e);
        }
    }
}

template <class F>
void World::ForEachLive(F&& f, bool Component::*passBy) {
    // New components are appended; those added during this pass wait for the next frame.
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c || (passBy && c->*passBy)) continue;
        if (c->destroyPending_ || !c->enabled_ || !c->owner_->activeInHierarchy()) continue;
        try {
            f(c);
        } catch (const std::exception& e) {
            ReportException(e);
        }
    }
}

void World::AtEndOfFrame(std::function<void()> action) {
    endOfFrame_.push_back(std::move(action));
}

void World::Step() {
    World* before = g_current;
    g_current = this;
    inFrame_ = true;

    auto& t = Time::State();
    int64_t real = clock_->NextFrameTicks();
    t.unscaledDeltaTicks = real;
    t.realTicks += real;
    t.deltaTicks = int64_t(double(real) * double(t.timeScale));
    t.gameTicks += t.deltaTicks;
    t.frameCount += 1;

    std::optional<frame_probe::Scope> phase(std::in_place, "input");
    RunHooks(FramePhase::Input);
    phase.emplace("update");

    // Start runs before the first Update or FixedUpdate of a component.
    auto runStarts = [&] {
        ForEachLive(
            [&](Component* c) {
                if (c->started_ || c->createdFrame_ == t.frameCount) return;
                c->started_ = true;
                c->Start();
            },
            &Component::started_);
    };
    runStarts();

    const int64_t fixedStep = SecondsToTicks(Time::fixedDeltaTime());
    while (t.fixedTicks + fixedStep <= t.gameTicks) {
        t.fixedTicks += fixedStep;
        t.inFixedStep = true;
        ForEachLive(
            [](Component* c) {
                if (c->started_) c->FixedUpdate();
            },
            &Component::noFixedUpdate_);
        t.inFixedStep = false;
    }

    // A component passed by for its empty Update has had it called, so it has started.
    ForEachLive(
        [&](Component* c) {
            if (c->createdFrame_ == t.frameCount) return;
            if (!c->started_) {
                c->started_ = true;
                c->Start();
            }
            c->Update();
        },
        &Component::noUpdate_);

    phase.emplace("routines");
    routines_.Step(false);
    RunHooks(FramePhase::AfterRoutines);
    phase.emplace("late update");
    ForEachLive(
        [&](Component* c) {
            if (c->started_) c->LateUpdate();
        },
        &Component::noLateUpdate_);
    phase.emplace("render");
    RunHooks(FramePhase::Render);
    phase.emplace("end of frame");
    routines_.Step(true);
    RunHooks(FramePhase::EndOfFrame);

    auto actions = std::move(endOfFrame_);
    endOfFrame_.clear();
    for (auto& a : actions) {
        try {
            a();
        } catch (const std::exception& e) {
            ReportException(e);
        }
    }
    phase.emplace("destroy");
    RunDeferredDestroy();

    // Compact the registry now and then so it does not grow with every destroyed card.
    if (components_.size() > 1024 && componentIndex_.size() * 2 < components_.size()) {
        std::vector<Component*> live;
        live.reserve(componentIndex_.size());
        for (auto* c : components_)
            if (c) {
                componentIndex_[c] = live.size();
                live.push_back(c);
            }
        components_.swap(live);
    }
    inFrame_ = false;
    g_current = before ? before : this;
}

void World::RunDeferredDestroy() {
    auto comps = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& ref : comps) {
        Component* c = ref.get();
        if (!c) continue;
        GameObject* owner = c->owner_;
        // OnDisable runs only to match an earlier OnEnable, and OnDestroy only after Awake. Both
        // run while the component is still registered and attached to its owner.
        if (c->onEnableCalled_) {
            c->onEnableCalled_ = false;
            c->OnDisable();
        }
        if (c->awoken_) c->OnDestroy();
        Unregister(c);
        auto& list = owner->components_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
        if (it != list.end()) list.erase(it);
    }
    auto objs = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& ref : objs)
        if (GameObject* g = ref.get()) Object::DestroyImmediate(g);
}

void World::ClearScene() {
    // Collected first, since destroying a root may change roots_ during the walk.
    std::vector<GameObject*> doomed;
    for (auto& r : roots_)
        if (!r->persistent_) doomed.push_back(r.get());
    for (GameObject* g : doomed) Object::DestroyImmediate(g);
}

void World::SendApplicationPause(bool paused) {
    ForEachLive([&](Component* c) { c->OnApplicationPause(paused); });
}
void World::SendApplicationFocus(bool focused) {
    ForEachLive([&](Component* c) { c->OnApplicationFocus(focused); });
}
void World::SendApplicationQuit() {
    ForEachLive([&](Component* c) { c->OnApplicationQuit(); });
}
