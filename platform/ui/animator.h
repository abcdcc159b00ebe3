#pragma once
// A small animator: named states defined in code, switched by bool and trigger parameters.
//
//   auto* ani = go->AddComponent<Animator>();
//   ani->AddState("Hidden");
//   ani->AddState("Show", 0.3f, [](Animator& a, float t) { ... }, "Idle");
//   ani->AddTransition("Hidden", "Show", "IsShow", true);   // when the bool turns true
//   ani->AddTriggerTransition("", "Pop", "Pop");             // from any state, on the trigger
//   ani->SetBool("IsShow", true);
//
// Each Update the first matching transition of the current state (then of any state) is taken;
// a trigger stays set until a transition uses it. A state with a length runs its update with
// t from 0 to 1 and then moves on to its next state, if it names one.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/signal.h"

class Animator : public Component {
public:
    struct State {
        std::string name;
        float length = 0;                                  // seconds; 0: no timeline
        std::function<void(Animator&, float t)> onUpdate;  // t in 0..1 over the length
        std::string next;                                  // taken when the length has run
        std::function<void(Animator&)> onEnter;
        std::function<void(Animator&)> onExit;
    };

    State& AddState(State s);
    State& AddState(std::string name, float length = 0,
                    std::function<void(Animator&, float t)> onUpdate = nullptr, std::string next = {});
    // From `from` ("" = any state) to `to` when the bool `param` equals `value`.
    void AddTransition(const std::string& from, const std::string& to, const std::string& param, bool value);
    void AddTriggerTransition(const std::string& from, const std::string& to, const std::string& trigger);
    // The state entered first; the first added one when not set.
    void SetDefaultState(const std::string& name) { default_ = name; }

    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name) { triggers_[name] = true; }
    void ResetTrigger(const std::string& name) { triggers_[name] = false; }
    bool IsTriggerSet(const std::string& name) const;
    // Enters a state now (running its enter action again if it is the current one).
    void Play(const std::string& state);

    const std::string& currentState() const { return current_; }
    bool IsInState(const std::string& name) const { return current_ == name; }
    float normalizedTime() const;  // 0..1 of the current state's length; 1 without a length
    float speed = 1;
    bool unscaledTime = false;
    Signal<const std::string&> onStateEntered;

    void Update() override;

private:
    struct Transition {
        std::string from, to, param;
        bool value = true;
        bool trigger = false;
    };
    State* Find(const std::string& name);
    void Enter(const std::string& name);
    bool TryTransitions(bool anyState);

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, bool> bools_;
    std::map<std::string, bool> triggers_;
    std::string current_;
    std::string default_;
    float time_ = 0;
};
