#include "view/stage_end_motion.h"

#include <memory>

#include "platform/ui/rect_transform.h"
#include "sound/sound.h"
#include "table/i_stage_hud.h"
#include "view/card_item.h"
#include "view/dance_initer.h"
#include "view/dance_manager.h"
#include "view/stage_view_helper.h"
#include "view/view_settings.h"

RoutineHandle StageEndMotion::StartAutoMove() {
    return owner.StartCoroutine(AutoMoveCard());
}

Routine StageEndMotion::AutoMoveCard() {
    SolitaireStageViewHelperClass& v = owner;
    v.activeAutoMove = true;
    while (v.activeAutoMove) {
        // At the instant speed a round takes one frame: every column's top card goes at once.
        const double pace = ViewSettings::AnimationTimeScale();
        co_await Wait(0.02 * pace);
        v.cardItemAutoMove.clear();
        for (CardItem* root : v.mTableuStacks)
            if (root && root->Child()) v.cardItemAutoMove.push_back(Ref<CardItem>(root->TopItem()));
        for (size_t i = 0; i < v.cardItemAutoMove.size() && v.activeAutoMove; ++i) {
            if (pace > 0) co_await Wait(0.05 * pace);
            CardItem* card = v.cardItemAutoMove[i].get();
            if (!card) continue;
            Sound::Instance()->TouchCard();
            v.clickByCard(card);
        }
    }
}

void StageEndMotion::ShowDance(std::function<void()> action) {
    // The end runs once, on whichever comes first: the dance's end or a tap on the overlay. The
    // dance's own end after a tap finds nothing left to do, so it cannot hide overlays that the
    // next step has shown meanwhile.
    struct Ending {
        bool done = false;
        std::function<void()> action;
    };
    // Shared because the tap and the dance each hold a copy of finish and must see the same done
    // flag.
    auto ending = std::make_shared<Ending>(Ending{false, std::move(action)});
    Ref<DanceIniter> shown(owner.dance);
    auto finish = [ending, shown]() {
        if (ending->done) return;
        // Marked done before anything is called, so an action that leads back here finds nothing
        // to repeat.
        ending->done = true;
        auto a = std::move(ending->action);
        StageHudLink::Get().HideTriggerLess();
        StageHudLink::Get().ShowTriggerFull(false);
        if (DanceIniter* d = shown.get()) d->Hide();
        if (a) a();
    };
    StageHudLink::Get().ShowTriggerFullWithTap(finish);
    owner.SetActiveCards(false);
    // With no dance to wait for, the next step follows at once.
    if (!owner.dance) {
        finish();
        return;
    }
    const auto& f = owner.mFoundationStacks;
    auto rt = [&f](size_t i) { return EnsureRectTransform(f[i]->gameObject()); };
    owner.dance->Show(rt(0), rt(1), rt(2), rt(3), finish);
}

void StageEndMotion::StopDance() {
    if (owner.dance && owner.dance->danceManager) owner.dance->danceManager->Abort();
}
