#pragma once
// The two places the screen manager keeps open screens: the stack of full screens (the one on top
// is shown, the ones below hidden or shown as they were pushed) and the top layer, which holds one
// window at a time and a queue of windows waiting their turn.
#include <functional>
#include <string>
#include <vector>

#include "platform/object.h"

class ScreenStack {
public:
    // The open screens, bottom first (dead entries included).
    const std::vector<Ref<GameObject>>& screens() const { return stack_; }
    GameObject* Top() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    void Push(GameObject* screen) { stack_.emplace_back(screen); }

    // Destroys the top screen; a new top of a stack two deep or more is shown again.
    void Pop();
    // With `popAll` every screen goes; else with `hideTop` the top one is hidden.
    void PopOrHide(bool popAll, bool hideTop);
    void PopAndDestroy();
    // Down to the bottom screen, which is shown.
    void PopToRoot();
    void Clear();

private:
    std::vector<Ref<GameObject>> stack_;
};

class TopLayer {
public:
    GameObject* Shown() const { return shown_.get(); }
    void Show(GameObject* screen) { shown_ = screen; }
    // Destroys the shown window, and forgets it unless `keepRef` (the waiting cover's old way).
    void Close(bool keepRef = false);
    // A window is shown (a screen that gives way does not count).
    bool Taken() const;

    void Wait(std::string name, std::function<void()> open, std::function<bool()> stillApplies);
    std::vector<std::string> Waiting() const;
    // Opens the waiting windows in turn while the layer is free; those that no longer apply are
    // dropped.
    void OpenWaiting();
    void ClearWaiting() { queue_.clear(); }

private:
    struct WaitingTop {
        std::string name;
        std::function<void()> open;
        std::function<bool()> stillApplies;
    };
    Ref<GameObject> shown_;
    std::vector<WaitingTop> queue_;
};
