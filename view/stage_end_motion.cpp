#include "view/stage_end_motion.h"

#include <memory>

#include "sound/sound.h"
#include "table/i_stage_hud.h"
#include "view/card_item.h"
#include "view/stage_view_helper.h"
#include "view/table_links.h"

RoutineHandle StageEndMotion::StartAutoMove() {
    return owner.StartCoroutine(AutoMoveCard());
}

Routine StageEndMotion::AutoMoveCard() {
    SolitaireStageViewHelperClass& v = owner;
    v.activeAutoMove = true;
    while (v.activeAutoMove) {
        co_await Wait(0.02);
        v.cardItemAutoMove.clear();
        for (CardItem* root : v.mTableuStacks)
            if (root && root->Child()) v.cardItemAutoMove.push_back(Ref<CardItem>(root->TopItem()));
        for (size_t i = 0; i < v.cardItemAutoMove.size() && v.activeAutoMove; ++i) {
            co_await Wait(0.05);
            CardItem* card = v.cardItemAutoMove[i].get();
            if (!card) continue;
            Sound::Instance()->TouchCard();
            v.clickByCard(card);
        }
    }
}

void StageEndMotion::ShowDance(std::function<void()> action) {
    auto& links = TableLinks::Get();
    // The action runs once, on whichever comes first: the dance's end or a tap on the overlay.
    auto once = std::make_shared<std::function<void()>>(std::move(action));
    auto finish = [once]() {
        auto& l = TableLinks::Get();
        StageHudLink::Get().HideTriggerLess();
        StageHudLink::Get().ShowTriggerFull(false);
        if (l.hideDance) l.hideDance();
        if (*once) {
            auto a = std::move(*once);
            *once = nullptr;
            a();
        }
    };
    StageHudLink::Get().ShowTriggerFullWithTap(finish);
    owner.SetActiveCards(false);
    // TODO(merge): the win dance starts here with the four foundation roots as its anchors.
    const auto& f = owner.mFoundationStacks;
    if (links.startDance)
        links.startDance({f[0], f[1], f[2], f[3]}, finish);
    else
        finish();
}
