#include "frame/screen_stack.h"

#include "frame/ui_base.h"
#include "platform/log.h"

void ScreenStack::Pop() {
    if (!stack_.empty()) {
        Ref<GameObject> top = stack_.back();
        stack_.pop_back();
        if (top) Object::Destroy(top.get());
    }
    // With one screen left it stays as it was; deeper stacks show their new top again.
    if (stack_.size() >= 2 && stack_.back()) stack_.back()->SetActive(true);
}

void ScreenStack::PopOrHide(bool popAll, bool hideTop) {
    if (popAll) {
        Clear();
    } else if (hideTop && !stack_.empty() && stack_.back()) {
        stack_.back()->SetActive(false);
    }
}

void ScreenStack::PopAndDestroy() {
    if (stack_.empty()) return;
    Ref<GameObject> top = stack_.back();
    stack_.pop_back();
    if (top) Object::Destroy(top.get());
}

void ScreenStack::PopToRoot() {
    while (stack_.size() > 1) PopAndDestroy();
    if (!stack_.empty() && stack_.back()) stack_.back()->SetActive(true);
}

void ScreenStack::Clear() {
    while (!stack_.empty()) PopAndDestroy();
}

void TopLayer::Close(bool keepRef) {
    if (shown_) Object::Destroy(shown_.get());
    if (!keepRef) shown_ = nullptr;
}

bool TopLayer::Taken() const {
    GameObject* top = shown_.get();
    if (!top || top->destroyPending() || !top->activeInHierarchy()) return false;
    const UIBase* screen = top->GetComponent<UIBase>();
    return !screen || !screen->GivesWayOnTopLayer();
}

void TopLayer::Wait(std::string name, std::function<void()> open, std::function<bool()> stillApplies) {
    queue_.push_back({std::move(name), std::move(open), std::move(stillApplies)});
}

std::vector<std::string> TopLayer::Waiting() const {
    std::vector<std::string> names;
    for (const WaitingTop& w : queue_) names.push_back(w.name);
    return names;
}

void TopLayer::OpenWaiting() {
    while (!queue_.empty() && !Taken()) {
        WaitingTop next = std::move(queue_.front());
        queue_.erase(queue_.begin());
        if (next.stillApplies && !next.stillApplies()) {
            Log::Info("ShowTopUI dropped: " + next.name + " no longer applies");
            continue;
        }
        Close();
        next.open();
    }
}
