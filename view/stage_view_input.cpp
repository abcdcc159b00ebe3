/*
 * Turns presses, clicks and drags on cards into calls on the stage manager, passing card ids and
 * leaving the decision about a move to it. A drag runs through startDragCard, dragCard and
 * endDragCard, which share clickedLast and lastParent in the owning helper; without a started drag
 * the last two do nothing. The same nearest-pile search serves the glow during the drag and the
 * target list at the drop.
 */
#include "view/stage_view_input.h"

#include <algorithm>
#include <utility>

#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "table/game_settings.h"
#include "table/i_card_actions.h"
#include "table/i_stage_hud.h"
#include "view/card_item.h"
#include "view/card_move.h"
#include "view/stage_view_helper.h"

std::vector<int> StageViewInput::getNearestCards(CardItem* card) {
    return getNearestCards(card, card->transform()->position().xy());
}

// Measures to the top card of each foundation and column, or to the slot itself if the pile is
// empty; stock and waste are not offered. With a radius of 240 and piles at 300, 120 and 50, it
// returns the ids at 50 and 120, in that order. The rules are not consulted.
std::vector<int> StageViewInput::getNearestCards(CardItem* card, Vector2 at) {
    std::vector<std::pair<float, int>> found;
    // The dragged run is still linked to its old pile, whose top may be the dragged card itself,
    // so that pile is left out.
    CardItem* own = card->RootItem();
    const float radius = owner.maxRadiusToAttach;
    auto consider = [&](CardItem* root) {
        if (!root || root == own) return;
        CardItem* top = root->TopItem();
        const float d = Vector2::Distance(top->transform()->position().xy(), at);
        if (d < radius) found.push_back({d, top->Id()});
    };
    for (CardItem* f : owner.mFoundationStacks) consider(f);
    for (CardItem* t : owner.mTableuStacks) consider(t);
    // The stable sort keeps foundations ahead of columns at equal distance.
    std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<int> ids;
    for (auto& [d, id] : found) ids.push_back(id);
    return ids;
}

void StageViewInput::pressByCard(CardItem* targetCard) {
    if (owner.manager) owner.manager->OnClickAnywhere();
    if (targetCard) targetCard->RootItem()->gameObject()->SetAsLastSibling();
}

// Closed cards are ignored. The automatic completion clicks through this path too.
void StageViewInput::clickByCard(CardItem* clicked) {
    if (!clicked || !clicked->isOppened()) return;
    GameSettings::Instance().isSolutionMode = false;
    owner.isNewGame = false;
    if (owner.manager)
        owner.manager->OnClickCard(clicked->Id(), clicked->Parent() ? clicked->Parent()->Id() : NULL_CARD);
}

void StageViewInput::startDragCard(CardItem* clicked) {
    if (!clicked || !clicked->isOppened()) return;
    owner.isNewGame = false;
    GameSettings::Instance().isSolutionMode = false;
    // Clicking stays off until endDragCard turns it on again.
    clicked->SetAllowClick(false);
    owner.lastParent = clicked->Parent();
    owner.clickedLast = clicked;
    clicked->move()->Cancel();
    // Starts the pointer at the card's own place, so it has no stale target before the first
    // dragCard.
    clicked->move()->SetPointer(clicked->transform()->position().xy());
    clicked->move()->MoveDragCard(true);
    StageHudLink::Get().ShowTriggerLess({});
}

void StageViewInput::dragCard(Vector3 position) {
    if (!owner.clickedLast) return;
    owner.clickedLast->move()->SetPointer(position.xy());
    if (owner.touchPoint) owner.touchPoint->transform()->SetPosition(position);
    // The card follows the pointer in its next update; the glow is where it is going.
    showDropHighlight(owner.clickedLast, position.xy());
}

void StageViewInput::showDropHighlight(CardItem* dragged, Vector2 at) {
    GameObject* glow = owner.dropHighlight.get();
    // The drop offers the nearest pile first, so that is the one lit.
    std::vector<int> near = dragged ? getNearestCards(dragged, at) : std::vector<int>{};
    CardItem* target = near.empty() ? nullptr : owner.FindCard(near.front());
    if (!target) {
        if (glow) glow->SetActive(false);
        return;
    }
    GameObject* draggedRoot = dragged->RootItem()->gameObject();
    if (!glow) {
        glow = CreateUIObject("DropHighlight", draggedRoot->parent());
        auto* image = glow->AddComponent<Image>();
        image->SetSprite("Cards/highlight");
        // Keeps the glow from catching pointer events meant for the cards.
        image->raycastTarget = false;
        owner.dropHighlight = Ref<GameObject>(glow);
    }
    glow->SetActive(true);
    auto* rect = EnsureRectTransform(glow);
    Vector2 size{160, 220};
    // Slightly larger than the target so a rim shows: a 140 by 196 card gives about 160 by 223.
    if (auto* cardRect = dynamic_cast<RectTransform*>(target->transform()))
        size = cardRect->sizeDelta() * 1.14f;
    rect->SetSizeDelta(size);
    rect->SetPosition(target->transform()->position());
    // Above the other piles, below the dragged run.
    glow->SetAsLastSibling();
    draggedRoot->SetAsLastSibling();
}

void StageViewInput::endDragCard(CardItem* clicked) {
    SolitaireStageViewHelperClass& v = owner;
    if (!v.clickedLast || !v.clickedLast->isOppened()) return;
    CardItem* card = v.clickedLast;
    card->SetAllowClick(true);
    card->move()->MoveDragCard(false);
    if (GameObject* glow = v.dropHighlight.get()) glow->SetActive(false);
    StageHudLink::Get().HideTriggerLess();
    // Measured from the card's own position, whereas the glow used the pointer's.
    std::vector<int> targets = getNearestCards(card);
    const int parentId = v.lastParent ? v.lastParent->Id() : NULL_CARD;
    // The drag state is cleared before the manager is told, so its reaction starts with no drag
    // open. An empty target list is reported as well.
    v.clickedLast = nullptr;
    v.lastParent = nullptr;
    if (v.manager) v.manager->OnDropCard(card->Id(), parentId, targets, clicked ? clicked : card);
}

void StageViewInput::pressByVoid() {
    if (owner.manager) owner.manager->OnClickAnywhere();
}

// Only reports the press, exactly like pressByVoid; no card is drawn from here.
void StageViewInput::pressByDeck() {
    if (owner.manager) owner.manager->OnClickAnywhere();
}
