#pragma once
// Cooperative routines on C++20 coroutines, stepped by the frame loop.
//
//   Routine Blink(Ref<Image> img) {
//       for (int i = 0; i < 3; ++i) { ...; co_await Wait(0.2f); }
//   }
//   component->StartCoroutine(Blink(ref));
//
// A routine runs at once until its first suspension, then resumes in the routine phase of the
// frame (or at the end of the frame for EndOfFrame). Awaiting another Routine runs it to its end
// first. Routines belong to a component: they stop when its object is deactivated or destroyed.
// Keep coroutines as free or member functions taking parameters by value: a capturing lambda that
// is itself a coroutine dangles once the lambda temporary is gone.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Routine;
struct RoutineState;

enum class WaitKind { None, Frames, GameTime, RealTime, EndOfFrame, Until };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    int64_t target = 0;  // frame number or clock tick
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        RoutineState* state = nullptr;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return bool(handle_); }

    // Awaiting a routine from another routine: the child runs to its end, then the parent goes on.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle parent);
    void await_resume() {}

private:
    Handle handle_;
};

// A routine that was started, with its chain of awaited children (innermost last).
struct RoutineState {
    std::vector<Routine::Handle> stack;
    const void* owner = nullptr;
    uint64_t id = 0;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

// Weak handle to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const {
        auto s = state_.lock();
        return s && !s->finished && !s->stopped;
    }
    std::shared_ptr<RoutineState> Lock() const { return state_.lock(); }

private:
    std::weak_ptr<RoutineState> state_;
};

// The awaitables. Game time follows the time scale; real time does not.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

WaitAwaiter Wait(double seconds);
WaitAwaiter WaitRealtime(double seconds);
WaitAwaiter NextFrame();
WaitAwaiter EndOfFrame();
WaitAwaiter Until(std::function<bool()> predicate);

// Runs every started routine. One per world.
class RoutineScheduler {
public:
    RoutineHandle Start(Routine routine, const void* owner);
    void Stop(const RoutineHandle& handle);
    void StopOwner(const void* owner);
    void StopAll();

    // Resumes every routine whose wait is over; `endOfFrame` selects the routines waiting for it.
    void Step(bool endOfFrame);
    size_t Count() const { return routines_.size(); }

    // How a routine's exception is reported (the world logs it).
    std::function<void(const std::exception&)> onError;

private:
    void Advance(const std::shared_ptr<RoutineState>& state, bool endOfFrame);
    bool Ready(const RoutineWait& w, bool endOfFrame) const;
    static void Destroy(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> routines_;
    uint64_t nextId_ = 1;
};
