#pragma once
// Tweens: a value driven from its start to an end over a duration, eased, stepped once a frame
// (after the routines) in game time, or in unscaled time with SetUpdate(true).
//
//   DOMove(card->transform(), target, 0.3f).SetEase(Ease::OutBack).OnComplete([] { ... });
//   DOKill(card);  // stops every tween of the card without completing it
//
// A tween takes its start value when it starts (after its delay). Its completion callback runs
// once; a killed tween never completes unless killed with complete = true. A tween whose target
// object is destroyed stops silently. Tweens live in the world's TweenManager.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/object.h"
#include "platform/tween/ease.h"

class World;

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    using Fn = std::function<void()>;

    float duration = 0;
    float delay = 0;
    Ease ease = kDefaultEase;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool paused = false;

    Fn startup;                        // takes the start values
    std::function<void(float)> apply;  // eased progress, 0..1 (may overshoot)
    Fn onStart, onUpdate, onComplete, onKill;

    // What Kill by target matches: the key (an object or component) and the object it lives on.
    const void* targetKey = nullptr;
    const GameObject* targetObject = nullptr;
    std::shared_ptr<LifeToken> targetToken;

    bool active() const { return active_; }
    bool started() const { return started_; }
    bool completed() const { return completed_; }
    float elapsed() const { return float(position_) / 1e6f; }  // seconds after the delay
    // The whole length after the delay (infinite when looping forever).
    float totalDuration() const {
        return loops < 0 ? std::numeric_limits<float>::infinity() : duration * float(loops);
    }

    // Moves the tween on by `dt` clock ticks (microseconds); completes it at its end. Time is
    // counted in whole ticks so a 1-second tween ends exactly on the 50th frame of 0.02 s.
    void Advance(int64_t dt);
    // Puts the tween at `time` ticks after its delay (starting it first).
    void Goto(int64_t time);
    // Stops now; with `complete` it first jumps to its end and completes.
    void Kill(bool complete = false);
    bool targetGone() const { return targetToken && !targetToken->alive; }

    // Sequences: children placed at times of the parent's timeline.
    struct Child {
        int64_t at = 0;                // ticks into the sequence
        std::shared_ptr<Tween> tween;  // or
        Fn callback;
        bool fired = false;
    };
    std::vector<Child> children;
    bool isSequence = false;

    int createdFrame = -1;

private:
    void Start();
    void ApplyAt(int64_t position);
    void GotoSequence(int64_t time);
    int64_t durationTicks() const;
    int64_t totalTicks() const;  // -1: forever
    bool active_ = true;
    bool started_ = false;
    bool completed_ = false;
    int64_t delayElapsed_ = 0;
    int64_t position_ = 0;
};

// What the tween functions return: chain the settings, keep it to kill the tween later. Every
// call is safe after the tween ended.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<Tween> t) : t_(std::move(t)) {}

    TweenHandle& SetEase(Ease e);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: steps in unscaled time (keeps going while the game's time scale is 0).
    TweenHandle& SetUpdate(bool unscaledTime);
    TweenHandle& OnStart(Tween::Fn fn);
    TweenHandle& OnUpdate(Tween::Fn fn);
    TweenHandle& OnComplete(Tween::Fn fn);
    TweenHandle& OnKill(Tween::Fn fn);
    TweenHandle& SetTarget(const Object* target);
    TweenHandle& Pause();
    TweenHandle& Play();

    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    bool IsActive() const { return t_ && t_->active(); }
    bool IsPlaying() const { return IsActive() && !t_->paused; }
    float Elapsed() const { return t_ ? t_->elapsed() : 0; }
    float Duration() const { return t_ ? t_->duration : 0; }
    Tween* get() const { return t_.get(); }
    const std::shared_ptr<Tween>& shared() const { return t_; }
    explicit operator bool() const { return IsActive(); }

private:
    std::shared_ptr<Tween> t_;
};

// The world's running tweens (world.Service<TweenManager>(), made on first use).
class TweenManager {
public:
    explicit TweenManager(World& world);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of the current world (throws std::logic_error when there is none).
    static TweenManager& Current();

    TweenHandle Add(std::shared_ptr<Tween> t);
    // Steps every tween by clock ticks; the world does this once a frame.
    void Step(int64_t gameDelta, int64_t unscaledDelta);
    // Kills the tweens whose target is `target` (an object: also those of its components).
    int Kill(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    // Tweens still running for the target (or all, with none).
    int Count(const void* target = nullptr) const;
    // Removes a tween from the running list (a sequence takes over its children).
    void Detach(const Tween* t);

private:
    World& world_;
    std::vector<std::shared_ptr<Tween>> tweens_;
};

// Makes and registers a tween on the current world.
TweenHandle MakeTween(const Object* target, const GameObject* targetObject, float duration, Tween::Fn startup,
                      std::function<void(float)> apply);

int DOKill(const Object* target, bool complete = false);
int DOKillAll(bool complete = false);

// A timeline of tweens and callbacks, played as one tween.
class Sequence {
public:
    Sequence();
    Sequence& Append(const TweenHandle& t);
    Sequence& Join(const TweenHandle& t);  // starts with the last appended one
    Sequence& Insert(float at, const TweenHandle& t);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Tween::Fn fn);
    Sequence& InsertCallback(float at, Tween::Fn fn);
    TweenHandle& handle() { return handle_; }
    operator TweenHandle&() { return handle_; }

private:
    void Place(float at, const TweenHandle& t);
    TweenHandle handle_;
    float lastStart_ = 0;
};
