/*
 * Pushes the player's settings and the screen's shape onto objects that the view helper holds,
 * keeping no state here beyond the reference to it. The passes over cardsOnStage skip the slot
 * roots, so only playing cards are hidden or repainted. ScaleCard gets one factor from
 * ConvertSizeCard, shares it through ViewSettings::CardScale and then applies it to the roots.
 */
#include "view/stage_view_look.h"

#include <algorithm>

#include "platform/render/sprite_registry.h"
#include "platform/ui/image.h"
#include "table/game_settings.h"
#include "table/i_stage_hud.h"
#include "view/between_distance_card.h"
#include "view/card_image.h"
#include "view/card_item.h"
#include "view/stage_view_helper.h"
#include "view/table_layout.h"
#include "view/view_screen.h"
#include "view/view_settings.h"

void StageViewLook::SetActiveCards(bool active) {
    for (auto& [id, c] : owner.cardsOnStage)
        if (!c->isRoot()) c->gameObject()->SetActive(active);
}

void StageViewLook::UpdateViewSettings() {
    SolitaireStageViewHelperClass& v = owner;
    auto& g = GameSettings::Instance();
    // The chosen name is stored even if the registry lacks the picture; only the image gets the
    // checked name.
    v.bgSprite = ViewSettings::BackgroundSprite();
    if (Image* image = v.bg ? v.bg->GetComponent<Image>() : nullptr)
        image->SetSprite(SpriteRegistry::Has(v.bgSprite) ? v.bgSprite : "");
    bool any = false;
    for (auto& [id, c] : v.cardsOnStage) {
        if (c->isRoot()) continue;
        c->UpdateCardBack();
        any = true;
    }
    // With no playing card on stage the template card takes the new back instead, so that cards
    // made like it show it.
    if (!any && v.originCard) v.originCard->UpdateCardBack();
    StageHudLink::Get().SetBarsVisibility(g.isMoveTimeSet, g.isMoveTimeSet, g.isScoreSet);
    // The hand setting may have changed too, so the slot roots are placed again.
    if (v.smartOrientation) v.smartOrientation->Apply();
}

void StageViewLook::ChangeCardFace() {
    for (auto& [id, c] : owner.cardsOnStage) {
        if (c->isRoot() || !c->face()) continue;
        // SetCard counts ranks from zero: a card whose Rank() is 1 is passed as 0.
        if (auto* img = c->face()->GetComponent<CardImage>()) img->SetCard(c->Suit(), c->Rank() - 1);
    }
}

float StageViewLook::RatioResolution() {
    return ViewScreen::Ratio();
}

float StageViewLook::ConvertSizeCard(bool isPortrait) const {
    const Vector2 portrait = owner.sizeCardPortrait;
    const Vector2 landscape = owner.sizeCardLandSpace;
    const float rootWidth = CardItem::kCardSize.x;
    if (isPortrait) return std::min(portrait.x, portrait.y) / rootWidth;
    float s = landscape.x / rootWidth;
    if (landscape.x > 199) {
        const float screenHeight = ViewScreen::Size().y;
        const float t = s * CardItem::kCardSize.y * 4;
        if (t > 0.85f * screenHeight) {
            const float t2 = t / (0.9f * screenHeight);
            s = t2 >= 1 ? t2 : RatioResolution();
        }
    }
    // Only the landscape factor is capped: a reference 1.5 card widths wide, and not over 199,
    // gives 1.2.
    return std::min(s, 1.2f);
}

void StageViewLook::ScaleCard(bool isPortrait) {
    const float s = ConvertSizeCard(isPortrait);
    // CardScale returns a reference to one shared value, so this changes it for every reader.
    ViewSettings::CardScale() = s;
    auto scale = [s](CardItem* root) {
        if (root) root->transform()->SetLocalScale({s, s, 1});
    };
    for (CardItem* r : owner.mTableuStacks) scale(r);
    for (CardItem* r : owner.mFoundationStacks) scale(r);
    scale(owner.mContainerStack);
    scale(owner.mStockStack);
}

void StageViewLook::SetDistanceBetweenCard(bool resetLength) {
    for (CardItem* r : owner.mTableuStacks)
        if (r)
            if (auto* spacing = r->GetComponent<BetweenDistanceCard>())
                spacing->CheckDistanceCard(resetLength);
}
