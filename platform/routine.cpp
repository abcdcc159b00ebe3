#include "platform/routine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/time.h"

void Routine::await_suspend(Handle parent) {
    RoutineState* state = parent.promise().state;
    Handle child = Release();
    child.promise().state = state;
    // The child runs right away, within this frame; the scheduler resumes the parent when it ends.
    child.promise().wait = {};
    parent.promise().wait = {};
    state->stack.push_back(child);
}

WaitAwaiter Wait(double seconds) {
    return {RoutineWait{WaitKind::GameTime, Time::GameTicks() + SecondsToTicks(seconds), {}}};
}
WaitAwaiter WaitRealtime(double seconds) {
    return {RoutineWait{WaitKind::RealTime, Time::RealTicks() + SecondsToTicks(seconds), {}}};
}
WaitAwaiter NextFrame() {
    return {RoutineWait{WaitKind::Frames, Time::frameCount() + 1, {}}};
}
WaitAwaiter EndOfFrame() {
    return {RoutineWait{WaitKind::EndOfFrame, 0, {}}};
}
WaitAwaiter Until(std::function<bool()> predicate) {
    return {RoutineWait{WaitKind::Until, 0, std::move(predicate)}};
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner) {
    auto state = std::make_shared<RoutineState>();
    state->owner = owner;
    state->id = nextId_++;
    Routine::Handle h = routine.Release();
    if (!h) {
        state->finished = true;
        return RoutineHandle(state);
    }
    h.promise().state = state.get();
    state->stack.push_back(h);
    routines_.push_back(state);
    // Like the engine we stand in for: a started routine runs at once up to its first wait.
    Advance(state, false);
    return RoutineHandle(state);
}

void RoutineScheduler::Destroy(RoutineState& state) {
    for (auto it = state.stack.rbegin(); it != state.stack.rend(); ++it) it->destroy();
    state.stack.clear();
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    auto s = handle.Lock();
    if (!s || s->finished) return;
    s->stopped = true;
    if (!s->running) Destroy(*s);
}

void RoutineScheduler::StopOwner(const void* owner) {
    for (auto& s : routines_) {
        if (s->owner == owner && !s->finished && !s->stopped) {
            s->stopped = true;
            if (!s->running) Destroy(*s);
        }
    }
}

void RoutineScheduler::StopAll() {
    for (auto& s : routines_) {
        s->stopped = true;
        if (!s->running) Destroy(*s);
    }
}

bool RoutineScheduler::Ready(const RoutineWait& w, bool endOfFrame) const {
    switch (w.kind) {
        case WaitKind::None:
            return !endOfFrame;
        case WaitKind::Frames:
            return !endOfFrame && Time::frameCount() >= w.target;
        case WaitKind::GameTime:
            return !endOfFrame && Time::GameTicks() >= w.target;
        case WaitKind::RealTime:
            return !endOfFrame && Time::RealTicks() >= w.target;
        case WaitKind::EndOfFrame:
            return endOfFrame;
        case WaitKind::Until:
            return !endOfFrame && (!w.predicate || w.predicate());
    }
    return false;
}

void RoutineScheduler::Advance(const std::shared_ptr<RoutineState>& state, bool endOfFrame) {
    bool first = true;
    while (!state->stopped && !state->stack.empty()) {
        Routine::Handle h = state->stack.back();
        if (h.done()) {
            std::exception_ptr error = h.promise().error;
            h.destroy();
            state->stack.pop_back();
            if (error) {
                // An exception ends the whole chain, like an exception in Update ends that call.
                Destroy(*state);
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& e) {
                    if (onError) onError(e);
                } catch (...) {
                    if (onError) onError(std::runtime_error("unknown exception"));
                }
                break;
            }
            continue;  // the parent goes on in the same frame
        }
        // A freshly started routine (first pass) always runs; otherwise its wait must be over.
        bool fresh = first && h.promise().wait.kind == WaitKind::None && !endOfFrame;
        if (!fresh && !Ready(h.promise().wait, endOfFrame)) break;
        // Once an end-of-frame wait is over the routine continues now, as its next statement.
        endOfFrame = false;
        h.promise().wait = {};
        state->running = true;
        h.resume();
        state->running = false;
        first = false;
        if (state->stopped) break;
        // A routine that suspended on a real wait stops this pass; a child push continues it.
        Routine::Handle top = state->stack.back();
        if (!top.done() && top == h && h.promise().wait.kind != WaitKind::None) break;
    }
    if (state->stopped) Destroy(*state);
    if (state->stack.empty()) state->finished = true;
}

void RoutineScheduler::Step(bool endOfFrame) {
    // Routines started during this pass wait for the next one (they already ran their first part).
    size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        auto state = routines_[i];
        if (state->finished || state->stopped) continue;
        Advance(state, endOfFrame);
    }
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) {
        if (s->stopped && !s->running) Destroy(*s);
        return (s->finished || s->stopped) && !s->running;
    });
}
