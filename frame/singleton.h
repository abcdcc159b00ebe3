#pragma once
// Plain-object singletons made on first use. An instance belongs to the world that was current
// when it was made and is dropped when that world is torn down, so every test world starts fresh.
#include <functional>
#include <memory>

// Ties process-wide state to the current world's life.
namespace FrameReset {
// Runs `reset` when the current world is torn down; false (and nothing kept) without a world.
bool OnWorldTeardown(std::function<void()> reset);
}  // namespace FrameReset

// The data-manager side of a singleton: set-up at start-up, a last save and the tear-down at
// shut-down.
class SingletonBase {
public:
    virtual ~SingletonBase() = default;
    virtual void InitDataM() {}
    // Writes what the manager keeps; at shut-down every manager saves before any is torn down.
    virtual void SaveDataM() {}
    virtual void DestroyM() {}
};

template <class T>
class Singleton : public SingletonBase {
public:
    static T& Instance() {
        if (!m_Instance) {
            m_Instance = std::make_unique<T>();
            FrameReset::OnWorldTeardown([] { m_Instance.reset(); });
        }
        return *m_Instance;
    }
    static T& GetInstance() { return Instance(); }
    static bool HasInstance() { return m_Instance != nullptr; }

protected:
    static inline std::unique_ptr<T> m_Instance;
};
