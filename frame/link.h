#pragma once
// The one implementation of an interface that a lower folder declares and a higher folder
// provides (the HUD behind the stage manager, the saved game behind start-up ...). The higher
// object registers itself when it is created and leaves when it goes; until then every call
// reaches `Null`, an implementation that does nothing, so no caller tests for an empty slot.
// The program may put a stand-in under the registrations (SetFallback): it answers while no
// higher object is registered, and again after the registered one leaves.
// A registration belongs to the current world and is forgotten when that world is torn down.
#include "frame/singleton.h"

template <class Interface, class Null>
class Link {
public:
    // The registered implementation, or the do-nothing one.
    static Interface& Get() {
        State& s = state();
        return s.impl ? *s.impl : s.fallback ? *s.fallback : s.null;
    }
    static bool IsSet() { return state().impl != nullptr; }
    static void Set(Interface* impl) { state().impl = impl; }
    // What answers while nothing is registered (none: the do-nothing one).
    static void SetFallback(Interface* fallback) { state().fallback = fallback; }
    // What answers when nothing is registered: the stand-in, else the do-nothing one.
    static Interface& Fallback() {
        State& s = state();
        return s.fallback ? *s.fallback : s.null;
    }
    // Leaves only when `impl` is the registered one, so a newer registration survives an older
    // object's destruction.
    static void Clear(Interface* impl) {
        State& s = state();
        if (s.impl == impl) s.impl = nullptr;
    }

private:
    struct State {
        Interface* impl = nullptr;
        Interface* fallback = nullptr;
        Null null;
        bool tied = false;
    };
    static State& state() {
        static State s;
        if (!s.tied)
            s.tied = FrameReset::OnWorldTeardown([] {
                State& t = state();
                t.impl = nullptr;
                t.fallback = nullptr;
                t.null = Null{};
                t.tied = false;
            });
        return s;
    }
};
