/*
 * Moves the slot roots to the chosen hand's anchors; the positions are absolute, so Apply can be
 * repeated after the setting changes.
 */
#include "view/table_layout.h"

#include "table/game_settings.h"
#include "view/card_item.h"
#include "view/stage_view_helper.h"

void TableLayout::Apply() {
    if (!helper) return;
    const Anchors& a = GameSettings::Instance().isHandSet ? leftHand : rightHand;
    auto place = [](CardItem* root, Vector2 p) {
        if (root) root->transform()->SetPosition({p.x, p.y, 0});
    };
    place(helper->GetStockStack(), a[0]);
    if (deckArea) deckArea->transform()->SetPosition({a[0].x, a[0].y, 0});
    place(helper->GetDeckStack(), a[1]);
    // Foundation 3 reads a[5], column 0 reads a[6] and column 6 reads the last anchor, a[12].
    for (int i = 0; i < 4; ++i) place(helper->GetFoundationStacks()[size_t(i)], a[size_t(2 + i)]);
    for (int i = 0; i < 7; ++i) place(helper->GetTableuStacks()[size_t(i)], a[size_t(6 + i)]);
}
