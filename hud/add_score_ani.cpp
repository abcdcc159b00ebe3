/*
 * Places a score pop-up over a card and plays its rise and fade whenever the object is enabled;
 * the end of the fade deactivates it. InitData has to come before enabling for the rise to start
 * at the card, since OnEnable reads the position once.
 */
#include "hud/add_score_ani.h"

#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "view/card_item.h"
#include "view/stage_view.h"
#include "view/stage_view_helper.h"

void AddScoreAni::InitData(int v, int id) {
    value = v;
    whereID = id;
    if (valueText) valueText->SetText((v >= 0 ? "+" : "") + std::to_string(v));
    StageView* view = StageView::Instance();
    SolitaireStageViewHelperClass* helper = view ? view->helper() : nullptr;
    CardItem* card = helper ? helper->FindCard(id) : nullptr;
    if (!card) return;
    const Vector3 at = card->transform()->position();
    transform()->SetPosition({at.x, at.y + kAboveCard, at.z});
}

void AddScoreAni::OnEnable() {
    if (!group) return;
    group->alpha = 1;
    const Vector3 from = transform()->position();
    rise_ = DOMoveY(transform(), from.y + kRise, kSeconds).SetEase(Ease::OutCubic);
    // Waits 0.4 s and lasts 0.4 s, so it ends together with the 0.8 s rise.
    fade_ = DOFade(group, 0, kSeconds * 0.5f).SetDelay(kSeconds * 0.5f).SetEase(Ease::InQuad);
    GameObject* self = gameObject();
    fade_.OnComplete([self] { self->SetActive(false); });
}

void AddScoreAni::OnDisable() {
    rise_.Kill();
    fade_.Kill();
}
