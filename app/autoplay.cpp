#include "app/autoplay.h"

#include <algorithm>
#include <charconv>

#include "app/table_report.h"
#include "app/undo_walker.h"
#include "engine/solitaire.h"
#include "platform/application.h"
#include "platform/input_queue.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/world.h"
#include "table/game_settings.h"
#include "table/stage_manager.h"
#include "table/stage_screens.h"
#include "view/card_item.h"
#include "view/stage_view_helper.h"

namespace {

CardItem* cardObject(int id) {
    auto* helper = SolitaireStageViewHelperClass::Instance();
    return helper ? helper->FindCard(id) : nullptr;
}

// The card's rectangle in world units, or an empty one at its position.
Rect worldRect(const CardItem* card) {
    if (auto* rt = dynamic_cast<RectTransform*>(card->transform())) return rt->WorldRect();
    Vector3 p = card->transform()->position();
    return {p.x, p.y, 0, 0};
}

}  // namespace

void Autoplayer::Install(World& world, const std::string& mode, bool headless) {
    if (mode.empty()) return;
    (void)world;
    if (mode == "undo") {
        GameObject* go = GameObject::Create("UndoWalker");
        go->DontDestroyOnLoad();
        go->AddComponent<UndoWalker>(headless);
        Log::Info("autoplay: undo");
        return;
    }
    int stopAfter = -1;
    const std::string prefix = "solution:";
    if (mode.rfind(prefix, 0) == 0) {
        const char* first = mode.data() + prefix.size();
        const char* last = mode.data() + mode.size();
        auto r = std::from_chars(first, last, stopAfter);
        if (r.ec != std::errc() || r.ptr != last || stopAfter < 0) stopAfter = -2;
    } else if (mode != "solution") {
        stopAfter = -2;
    }
    if (stopAfter == -2) {
        Log::Warn("unknown autoplay mode: " + mode);
        return;
    }
    GameObject* go = GameObject::Create("Autoplayer");
    go->DontDestroyOnLoad();
    go->AddComponent<Autoplayer>(headless, stopAfter);
    Log::Info("autoplay: " + mode);
}

void Autoplayer::Update() {
    if (done) return;
    StageManager* sm = StageManager::Instance();
    if (!sm || !sm->GetSolitaire()) return;

    if (sm->GetManagerLogic().isGameWin) {
        if (wonAt < 0) {
            wonAt = Time::time();
            Log::Info("autoplay: won after " + std::to_string(stepIndex) + " gestures");
        }
        if (headless && Time::time() - wonAt >= kQuitAfterWin) {
            done = true;
            Application::Quit();
        }
        return;
    }

    // A new deal (the first one, or one made meanwhile): plan its solution from the start.
    if (sm->GetSolitaire() != planned) {
        planned = sm->GetSolitaire();
        plan = BuildAutoplayPlan(planned->GetSolution(), GameSettings::Instance().isOneCardSet);
        stepIndex = 0;
        attempts = 0;
        phase = Phase::Wait;
        stillFrames = 0;
        restSince = Time::time();
    }
    if (stepIndex >= int(plan.size())) return;  // the table finishes the win by itself
    if (stopAfter >= 0 && stepIndex >= stopAfter) {
        // Played as far as asked: the table is left as it is for whoever ends the run.
        if (phase == Phase::Wait && tableAtRest()) {
            if (!reportedDeal) {
                reportedDeal = true;
                Log::Info("autoplay: dealt " + TableReport::Digest(*sm->GetSolitaire()));
            }
            Log::Info("autoplay: paused after " + std::to_string(stepIndex) +
                      " gestures: " + TableReport::Describe(*sm));
            done = true;
        }
        return;
    }

    const AutoplayStep& step = plan[size_t(stepIndex)];
    switch (phase) {
        case Phase::Wait: {
            if (!tableAtRest()) {
                restSince = Time::time();
                return;
            }
            if (paused || (!headless && Time::time() - restSince < kWindowStepPause)) return;
            begin(step);
            return;
        }
        case Phase::Pressing: {
            // Leave the press point at once: past the drag threshold, the press becomes a drag.
            frame = 1;
            phase = Phase::Dragging;
            [[fallthrough]];
        }
        case Phase::Dragging: {
            const int frames = headless ? kHeadlessDragFrames : kWindowDragFrames;
            const float t = float(frame) / float(frames);
            push(int(InputEvent::Type::PointerMove), from + (to - from) * t);
            if (++frame > frames) phase = Phase::Releasing;
            return;
        }
        case Phase::Releasing: {
            push(int(InputEvent::Type::PointerUp), step.kind == AutoplayStep::Kind::Drag ? to : from);
            phase = Phase::Check;
            return;
        }
        case Phase::Check: {
            if (stepTookEffect()) {
                ++stepIndex;
                attempts = 0;
            } else if (++attempts >= kRetries) {
                Log::Error("autoplay: the table refused " + step.ToString() + "; stopping");
                done = true;
                return;
            }
            phase = Phase::Wait;
            stillFrames = 0;
            restSince = Time::time();
            return;
        }
    }
}

void Autoplayer::begin(const AutoplayStep& step) {
    StageManager* sm = StageManager::Instance();
    if (!reportedDeal) {
        // The table is at rest before the first gesture: the deal as it was dealt.
        reportedDeal = true;
        Log::Info("autoplay: dealt " + TableReport::Digest(*sm->GetSolitaire()));
    }
    commandsBefore = sm->RecordedCommandCount();
    if (step.kind == AutoplayStep::Kind::TapStock) {
        from = to = stockPoint();
        push(int(InputEvent::Type::PointerDown), from);
        phase = Phase::Releasing;
        return;
    }
    from = grabPoint(step.card);
    to = dropPoint(step.target);
    push(int(InputEvent::Type::PointerDown), from);
    phase = Phase::Pressing;
}

void Autoplayer::push(int type, Vector2 world) {
    InputEvent e;
    e.type = InputEvent::Type(type);
    e.position = Screen::WorldToScreen(world);
    World::Current()->Service<InputQueue>().Push(e);
}

bool Autoplayer::stepTookEffect() const {
    StageManager* sm = StageManager::Instance();
    return sm && sm->RecordedCommandCount() > commandsBefore;
}

bool Autoplayer::tableAtRest() {
    auto* helper = SolitaireStageViewHelperClass::Instance();
    // A cover or a toast on the top layer would take the gesture: wait until it has gone.
    const bool still =
        helper && !helper->IsDealing() && helper->IsSettled() && !StageScreens::HasTopLayerScreen();
    stillFrames = still ? stillFrames + 1 : 0;
    return stillFrames >= kSettleFrames;
}

Vector2 Autoplayer::grabPoint(int id) const {
    CardItem* card = cardObject(id);
    if (!card) return {};
    Rect r = worldRect(card);
    CardItem* above = card->Child();
    if (!above) return r.center();
    // A card lying on it covers all but a strip at the top: press in the middle of that strip.
    Rect a = worldRect(above);
    return {r.center().x, (r.yMax() + std::min(a.yMax(), r.yMax())) / 2};
}

Vector2 Autoplayer::dropPoint(int id) const {
    CardItem* card = cardObject(id);
    return card ? worldRect(card).center() : Vector2{};
}

Vector2 Autoplayer::stockPoint() const {
    StageManager* sm = StageManager::Instance();
    return dropPoint(sm && sm->GetSolitaire() ? sm->GetSolitaire()->GetStackHolderId().DECK_STACK_HOLDER()
                                              : -100);
}
