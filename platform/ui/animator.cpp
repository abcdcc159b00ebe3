/*
 * Runs a state machine once per Update: transitions first, then the timeline of whichever state is
 * current after them. Parameters wait in maps until Update compares them with the transitions, in
 * the order these were added. Every change of state goes through Enter, which runs the exit and
 * enter actions and restarts the clock.
 */
#include "platform/ui/animator.h"

#include <algorithm>

#include "platform/time.h"

Animator::State& Animator::AddState(State s) {
    // Find returns the first match, so a second state of the same name could never be reached.
    if (Find(s.name)) throw std::logic_error("animator state added twice: " + s.name);
    states_.push_back(std::move(s));
    // The reference points into a vector, so it holds only until the next AddState.
    return states_.back();
}

Animator::State& Animator::AddState(std::string name, float length,
                                    std::function<void(Animator&, float t)> onUpdate, std::string next) {
    State s;
    s.name = std::move(name);
    s.length = length;
    s.onUpdate = std::move(onUpdate);
    s.next = std::move(next);
    return AddState(std::move(s));
}

void Animator::AddTransition(const std::string& from, const std::string& to, const std::string& param,
                             bool value) {
    transitions_.push_back({from, to, param, value, false});
}

void Animator::AddTriggerTransition(const std::string& from, const std::string& to,
                                    const std::string& trigger) {
    transitions_.push_back({from, to, trigger, true, true});
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

bool Animator::IsTriggerSet(const std::string& name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

Animator::State* Animator::Find(const std::string& name) {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

float Animator::normalizedTime() const {
    for (auto& s : states_)
        if (s.name == current_) return s.length > 0 ? std::min(1.f, time_ / s.length) : 1.f;
    return 1;
}

void Animator::Enter(const std::string& name) {
    State* next = Find(name);
    if (!next) throw std::logic_error("animator has no state " + name);
    // The target was checked first, so an unknown name throws before the old state is left.
    if (State* old = Find(current_); old && old->onExit) old->onExit(*this);
    current_ = name;
    time_ = 0;
    // Looked up again: an action may have added states.
    if (State* s = Find(name)) {
        if (s->onEnter) s->onEnter(*this);
        if (s->onUpdate && s->length > 0) s->onUpdate(*this, 0);
    }
    onStateEntered.Invoke(current_);
}

void Animator::Play(const std::string& state) {
    Enter(state);
}

bool Animator::TryTransitions(bool anyState) {
    for (auto& t : transitions_) {
        if (anyState ? !t.from.empty() : t.from != current_) continue;
        if (anyState && t.to == current_ && !t.trigger) continue;  // a bool keeps the state it led to
        bool fire = t.trigger ? IsTriggerSet(t.param) : GetBool(t.param) == t.value;
        if (!fire) continue;
        // Cleared before Enter, so an action that sets the same trigger again keeps it for a later
        // Update.
        if (t.trigger) triggers_[t.param] = false;
        // Copied because an action run by Enter may add transitions and move the vector's
        // elements.
        std::string to = t.to;
        Enter(to);
        return true;
    }
    return false;
}

void Animator::Update() {
    if (states_.empty()) return;
    if (current_.empty()) Enter(default_.empty() ? states_.front().name : default_);
    if (!TryTransitions(false)) TryTransitions(true);
    State* s = Find(current_);
    if (!s || s->length <= 0) return;
    float dt = (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed;
    time_ += dt;
    // With a length of 0.3, a clock at 0.35 gives 1, not 1.17. A state without a next one stays
    // here and gets 1 on each further Update.
    float t = std::min(1.f, time_ / s->length);
    if (s->onUpdate) s->onUpdate(*this, t);
    if (t >= 1 && !s->next.empty()) {
        std::string next = s->next;
        Enter(next);
    }
}
