/*
 * Runs tweens from the world's frame hook. TweenManager::Step hands each due tween its frame
 * delta; Advance uses up the delay, Goto clamps the position and completes, and ApplyAt turns the
 * position into progress for the apply function. A sequence is a tween whose progress is a time on
 * its own timeline, from which it places its children with Goto; they leave the manager's list
 * when they join. Callbacks may kill or create tweens at nearly any point, so the code marks state
 * before calling out and iterates over copies of the list.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/time.h"
#include "platform/world.h"

// ---- Tween ----

void Tween::Start() {
    if (started_) return;
    // Set before the callbacks so that a Goto made from one of them does not start the tween
    // twice. The start values are taken before onStart runs, so what onStart changes is not seen
    // by them.
    started_ = true;
    if (startup) startup();
    if (onStart) onStart();
}

int64_t Tween::durationTicks() const {
    return SecondsToTicks(duration);
}

int64_t Tween::totalTicks() const {
    return loops < 0 ? -1 : durationTicks() * loops;
}

void Tween::ApplyAt(int64_t pos) {
    // A tween of zero length keeps t = 1 and goes straight to its end value.
    float t = 1;
    int64_t d = durationTicks();
    if (d > 0) {
        int64_t total = totalTicks();
        int64_t loop, local;
        if (total >= 0 && pos >= total) {
            // The exact end belongs to the last loop. Plain division would open a new loop at 0,
            // and a restarting tween would finish on its start value.
            loop = loops - 1;
            local = d;
        } else {
            // With a duration of 1 s and 2 loops, position 1250000 gives loop 1, local 250000 and
            // t = 0.25; Yoyo turns that into 0.75. An even number of Yoyo loops therefore ends at
            // the start value.
            loop = pos / d;
            local = pos - loop * d;
        }
        t = float(double(local) / double(d));
        if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    }
    if (isSequence) {
        // Back to ticks on the sequence's own timeline, rounded to the nearest. The sequence's
        // ease is not applied; the children use their own.
        GotoSequence(int64_t(double(t) * double(d) + 0.5));
    } else if (apply) {
        apply(EaseValue(ease, t));
    }
    if (onUpdate) onUpdate();
}

void Tween::GotoSequence(int64_t time) {
    for (auto& c : children) {
        if (time < c.at) {
            // Restarted loops fire their callbacks again.
            c.fired = false;
            continue;
        }
        if (c.tween) {
            // Goto knows nothing of the delay, so it is subtracted here. While the child is still
            // waiting the result is negative and Goto ignores it.
            if (c.tween->active()) c.tween->Goto(time - c.at - SecondsToTicks(c.tween->delay));
        } else if (!c.fired) {
            // Marked before the call, so the callback does not fire again on the following frames.
            c.fired = true;
            if (c.callback) c.callback();
        }
    }
}

void Tween::Goto(int64_t time) {
    if (!active_ || time < 0) return;
    if (targetGone()) {
        // Its object was destroyed (a part of a sequence, say): stop without touching it.
        Kill(false);
        return;
    }
    Start();
    int64_t total = totalTicks();
    position_ = total >= 0 ? std::min(time, total) : time;
    ApplyAt(position_);
    // active_ is tested again because a callback inside ApplyAt may have killed the tween, and a
    // killed tween must not complete.
    if (total >= 0 && position_ >= total && active_) {
        // Cleared before onComplete, so a Kill made from there does nothing. Reaching the end this
        // way does not run onKill.
        active_ = false;
        completed_ = true;
        if (onComplete) {
            // Runs a copy, so the callback may replace onComplete while it is executing.
            auto fn = onComplete;
            fn();
        }
    }
}

void Tween::Advance(int64_t dt) {
    if (!active_ || paused) return;
    int64_t delayTicks = SecondsToTicks(delay);
    // A delay of 50000 ticks with frames of 20000 passes in the third frame: 60000 have elapsed,
    // and the 10000 left over move the tween at once.
    if (delayElapsed_ < delayTicks) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delayTicks) return;
        dt = delayElapsed_ - delayTicks;  // what is left of this frame after the delay
        delayElapsed_ = delayTicks;
    }
    Goto(position_ + dt);
}

void Tween::Kill(bool complete) {
    if (!active_) return;
    // A tween that loops forever has no end to jump to, so `complete` is ignored for it. Otherwise
    // Goto runs onComplete, and onKill still follows below.
    if (complete && !targetGone() && totalTicks() >= 0) Goto(totalTicks());
    active_ = false;
    // Children that the jump to the end has finished are inactive already; the rest stop where
    // they are, and their own onKill runs.
    if (isSequence)
        for (auto& c : children)
            if (c.tween) c.tween->Kill(false);
    if (onKill) {
        auto fn = onKill;
        fn();
    }
}

// ---- TweenHandle ----

TweenHandle& TweenHandle::SetEase(Ease e) {
    if (t_) t_->ease = e;
    return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (t_) t_->delay = std::max(0.f, seconds);
    return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (t_) {
        // 0 loops becomes 1, and anything below -1 becomes -1, the one value for endless.
        t_->loops = loops == 0 ? 1 : std::max(-1, loops);
        t_->loopType = type;
    }
    return *this;
}
TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
    if (t_) t_->unscaled = unscaledTime;
    return *this;
}
TweenHandle& TweenHandle::OnStart(Tween::Fn fn) {
    if (t_) t_->onStart = std::move(fn);
    return *this;
}
TweenHandle& TweenHandle::OnUpdate(Tween::Fn fn) {
    if (t_) t_->onUpdate = std::move(fn);
    return *this;
}
TweenHandle& TweenHandle::OnComplete(Tween::Fn fn) {
    if (t_) t_->onComplete = std::move(fn);
    return *this;
}
TweenHandle& TweenHandle::OnKill(Tween::Fn fn) {
    if (t_) t_->onKill = std::move(fn);
    return *this;
}
TweenHandle& TweenHandle::SetTarget(const Object* target) {
    if (t_) {
        t_->targetKey = target;
        // The token tells later whether the target was destroyed without touching the target
        // itself. A null target leaves no token, so such a tween never counts as orphaned.
        t_->targetToken = target ? target->Token() : nullptr;
        auto* c = dynamic_cast<const Component*>(target);
        // For a component this is the object it sits on, so killing by the object also finds the
        // tweens of its components.
        t_->targetObject = c ? c->gameObject() : dynamic_cast<const GameObject*>(target);
    }
    return *this;
}
TweenHandle& TweenHandle::Pause() {
    if (t_) t_->paused = true;
    return *this;
}
TweenHandle& TweenHandle::Play() {
    if (t_) t_->paused = false;
    return *this;
}
void TweenHandle::Kill(bool complete) {
    if (t_) t_->Kill(complete);
}

// ---- TweenManager ----

TweenManager::TweenManager(World& world) : world_(world) {
    // The hook keeps a bare `this`, so the manager has to stay alive and in place for as long as
    // the hook can run.
    world_.AddHook(FramePhase::AfterRoutines,
                   [this] { Step(Time::State().deltaTicks, Time::State().unscaledDeltaTicks); });
}

TweenManager& TweenManager::Current() {
    World* w = World::Current();
    if (!w) throw std::logic_error("no world for tweens");
    return w->Service<TweenManager>();
}

TweenHandle TweenManager::Add(std::shared_ptr<Tween> t) {
    // A tween made during a frame starts counting from the next one.
    t->createdFrame = world_.inFrame() ? Time::frameCount() : -1;
    tweens_.push_back(t);
    return TweenHandle(std::move(t));
}

void TweenManager::Step(int64_t gameDelta, int64_t unscaledDelta) {
    int frame = Time::frameCount();
    // Tweens added by callbacks join the list and wait for the next frame.
    std::vector<std::shared_ptr<Tween>> now = tweens_;
    for (auto& t : now) {
        // An earlier callback in this loop may have ended the tween already.
        if (!t->active() || t->createdFrame == frame) continue;
        if (t->targetGone()) {
            t->Kill(false);
            continue;
        }
        try {
            t->Advance(t->unscaled ? unscaledDelta : gameDelta);
        } catch (const std::exception& e) {
            // One failing tween is stopped and reported; the others still get their step.
            t->Kill(false);
            world_.ReportException(e);
        }
    }
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->active(); });
}

int TweenManager::Kill(const void* target, bool complete) {
    if (!target) return 0;
    // Collected first and killed afterwards, because an onComplete or onKill callback may add to
    // tweens_ and break a running iteration.
    std::vector<std::shared_ptr<Tween>> hit;
    for (auto& t : tweens_)
        if (t->active() && (t->targetKey == target || t->targetObject == target)) hit.push_back(t);
    for (auto& t : hit) t->Kill(complete);
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return !t->active(); });
    return int(hit.size());
}

int TweenManager::KillAll(bool complete) {
    // Taking the list out first means that tweens created by the callbacks land in the emptied
    // list and survive this call.
    auto all = std::move(tweens_);
    tweens_.clear();
    int n = 0;
    for (auto& t : all)
        if (t->active()) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

int TweenManager::Count(const void* target) const {
    int n = 0;
    for (auto& t : tweens_)
        if (t->active() && (!target || t->targetKey == target || t->targetObject == target)) ++n;
    return n;
}

// From here on Step, Kill by target and Count no longer see the tween; its sequence drives it.
void TweenManager::Detach(const Tween* t) {
    std::erase_if(tweens_, [&](const std::shared_ptr<Tween>& p) { return p.get() == t; });
}

TweenHandle MakeTween(const Object* target, const GameObject* targetObject, float duration, Tween::Fn startup,
                      std::function<void(float)> apply) {
    auto t = std::make_shared<Tween>();
    t->duration = std::max(0.f, duration);
    t->startup = std::move(startup);
    t->apply = std::move(apply);
    TweenHandle h = TweenManager::Current().Add(t);
    h.SetTarget(target);
    // Overrides what SetTarget derived, but only when given: with null, a component target keeps
    // its own object.
    if (targetObject) t->targetObject = targetObject;
    return h;
}

// Returns 0 when there is no world or no manager, so it can be called at any time.
int DOKill(const Object* target, bool complete) {
    World* w = World::Current();
    auto* m = w ? w->FindService<TweenManager>() : nullptr;
    return m ? m->Kill(target, complete) : 0;
}

int DOKillAll(bool complete) {
    World* w = World::Current();
    auto* m = w ? w->FindService<TweenManager>() : nullptr;
    return m ? m->KillAll(complete) : 0;
}

// ---- Sequence ----

Sequence::Sequence() {
    auto t = std::make_shared<Tween>();
    t->isSequence = true;
    t->ease = Ease::Linear;
    handle_ = TweenManager::Current().Add(t);
}

void Sequence::Place(float at, const TweenHandle& th) {
    Tween* seq = handle_.get();
    if (!th.get() || th.get() == seq) return;
    // Left in the list, the child would be stepped by the manager as well as by the sequence.
    TweenManager::Current().Detach(th.get());
    seq->children.push_back({SecondsToTicks(at), th.shared(), nullptr, false});
    // Read once, so the child's delay, duration and loops must be set before it is placed. Placed
    // at 0.5 with a delay of 0.1 and a length of 0.3, it stretches the sequence to at least 0.9.
    float end = at + th.get()->delay + th.get()->totalDuration();
    seq->duration = std::max(seq->duration, end);
}

Sequence& Sequence::Append(const TweenHandle& t) {
    // Starts at the end of the whole timeline, not of the last appended tween. Append 0.3 s, Join
    // 0.5 s, and the next Append starts at 0.5. Join reuses this start; Insert leaves it alone.
    lastStart_ = handle_.get()->duration;
    Place(lastStart_, t);
    return *this;
}
Sequence& Sequence::Join(const TweenHandle& t) {
    Place(lastStart_, t);
    return *this;
}
Sequence& Sequence::Insert(float at, const TweenHandle& t) {
    Place(std::max(0.f, at), t);
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    // Only lengthens the timeline; the next Append starts after the gap.
    handle_.get()->duration += std::max(0.f, seconds);
    return *this;
}
Sequence& Sequence::AppendCallback(Tween::Fn fn) {
    return InsertCallback(handle_.get()->duration, std::move(fn));
}
Sequence& Sequence::InsertCallback(float at, Tween::Fn fn) {
    // Does not lengthen the timeline. Children are visited in the order they were added, so a
    // callback appended after a tween runs once that tween has written its end value.
    handle_.get()->children.push_back({SecondsToTicks(std::max(0.f, at)), nullptr, std::move(fn), false});
    return *this;
}
