// The landscape places of "HUD(Vertical)": the status band stays across the top, the action
// buttons and the tabs stand in a column at the player's side, the offers and notes go where that
// leaves free felt. Each moving object says where it goes from its portrait place.
#include <algorithm>
#include <string>
#include <utility>

#include "hud/hud_layout.h"
#include "hud/hud_layout_kit.h"
#include "hud/hud_orientation.h"
#include "platform/object.h"

namespace {
using Place = HudOrientation::Place;
constexpr float kColumn = HudOrientation::kColumnWidth;
constexpr float kTop = HudLayout::kTopBand;
// The action buttons' block at the top of the side column, and the offer under it.
constexpr float kButtonsHeight = 3 * HudOrientation::kButtonPitchY;
constexpr float kOfferY = kTop + 20 + kButtonsHeight + 16 + 55;

// A place stretched over the table's felt: the whole window less the top band and the column.
Place overFelt(bool left) {
    Place p{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
    // offsetMin (left, bottom) and offsetMax (right, top) as a size delta and a shift.
    const float l = left ? kColumn : 0, r = left ? 0 : kColumn;
    p.sizeDelta = {-(l + r), -kTop};
    p.anchoredPosition = {(l - r) / 2, -kTop / 2};
    return p;
}

// Lays the children of a button block out on a grid of the column, in their order.
void trackGrid(HudOrientation* o, GameObject* block) {
    int i = 0;
    for (const auto& owned : block->children()) {
        GameObject* child = owned.get();
        const int col = i % HudOrientation::kButtonColumns, row = i / HudOrientation::kButtonColumns;
        ++i;
        o->Track(child, [col, row](const Place& p, Vector2, bool) {
            Place q = p;
            // A little left of the middle: the badges at the buttons' upper right stay inside.
            q.anchoredPosition = {kColumn / 2 - 6 + HudOrientation::kButtonPitchX * float(col - 1),
                                  kButtonsHeight - HudOrientation::kButtonPitchY * (float(row) + 0.5f)};
            return q;
        });
    }
}

}  // namespace

void TrackHudLandscape(HudOrientation* o, GameObject* root, GameObject* tabStrip) {
    auto find = [root](const std::string& path) { return root->FindChild(path); };
    // The top band: the table's counters at the left end, the wallet at the right end.
    o->Track(find("Portrait/TopPanel/Content"), [](const Place& p, Vector2, bool) {
        return Place{{0, 0.5f}, {1, 0.5f}, p.pivot, {0, 0}, {0, p.sizeDelta.y}};
    });
    o->Track(find("Portrait/TopPanel/Content/WalletBar"), [](const Place& p, Vector2, bool) {
        Place q = p;
        q.anchorMin = q.anchorMax = {1, 0};
        q.anchoredPosition = {-p.sizeDelta.x / 2, p.anchoredPosition.y};
        return q;
    });
    o->Track(find("FirstCashGuide"), [](const Place& p, Vector2, bool) {
        Place q = p;
        q.anchorMin = q.anchorMax = {1, 1};
        q.anchoredPosition = {-p.sizeDelta.x / 2, p.anchoredPosition.y};
        return q;
    });
    // The column: the action panel's backing runs its whole height under the top band.
    o->Track(find("Portrait/PokerRoot/BottomPanel"), [](const Place& p, Vector2, bool left) {
        const Vector2 anchorX{left ? 0.f : 1.f, 0};
        return Place{{anchorX.x, 0},
                     {anchorX.x, 1},
                     p.pivot,
                     {left ? kColumn / 2 : -kColumn / 2, -kTop / 2},
                     {kColumn, -kTop}};
    });
    o->Track(find("Portrait/PokerRoot/BottomPanel/Content"), [](const Place& p, Vector2, bool) {
        return Place{{0.5f, 1}, {0.5f, 1}, p.pivot, {0, -20 - kButtonsHeight / 2}, {kColumn, kButtonsHeight}};
    });
    for (const char* block : {"MainButtons", "SolutionButtons"}) {
        GameObject* go = find(std::string("Portrait/PokerRoot/BottomPanel/Content/") + block);
        o->Track(go, [](const Place& p, Vector2, bool) {
            Place q = p;
            q.sizeDelta = {kColumn, kButtonsHeight};
            q.anchoredPosition = {kColumn / 2, kButtonsHeight / 2};
            return q;
        });
        if (go) trackGrid(o, go);
    }
    // The auto-complete offer under the buttons, in the column.
    o->Track(find("Portrait/PokerRoot/AutoComplete"), [](const Place& p, Vector2, bool left) {
        return HudOrientation::AtSide(left, {kColumn / 2, kOfferY}, {kColumn - 20, p.sizeDelta.y});
    });
    for (const char* part : {"Label", "Key"})
        o->Track(find(std::string("Portrait/PokerRoot/AutoComplete/") + part),
                 [](const Place& p, Vector2, bool) {
                     Place q = p;
                     q.anchoredPosition.x = (kColumn - 20) / 2;
                     return q;
                 });
    // The note that no hint exists, in the free middle of the top band.
    o->Track(find("Portrait/PokerRoot/NoHints"), [](const Place& p, Vector2, bool) {
        Place q = p;
        q.anchorMin = q.anchorMax = {0.5f, 1};
        q.anchoredPosition = {0, -kTop + p.sizeDelta.y / 2};
        return q;
    });
    // The tabs, two by two at the column's foot.
    o->Track(find("Portrait/Tabs"), [](const Place& p, Vector2, bool left) {
        const float x = left ? 0.f : 1.f;
        return Place{{x, 0},
                     {x, 0},
                     p.pivot,
                     {left ? kColumn / 2 : -kColumn / 2, HudOrientation::kTabsBlock / 2},
                     {kColumn, HudOrientation::kTabsBlock}};
    });
    o->Track(tabStrip, [](const Place& p, Vector2, bool) {
        Place q = p;
        q.sizeDelta = {kColumn, HudOrientation::kTabsBlock};
        return q;
    });
    int i = 0;
    for (const auto& ownedTab : tabStrip->children()) {
        GameObject* tab = ownedTab.get();
        const int col = i % 2, row = i / 2;
        ++i;
        const float tabW = kColumn / 2 - 10, tabH = 100;
        o->Track(tab, [col, row, tabW, tabH](const Place& p, Vector2, bool) {
            Place q = p;
            q.sizeDelta = {tabW, tabH};
            q.anchoredPosition = {kColumn / 4 + kColumn / 2 * float(col),
                                  HudOrientation::kTabsBlock - 4 - tabH / 2 - (tabH + 8) * float(row)};
            return q;
        });
        for (const auto& ownedPart : tab->children()) {
            GameObject* part = ownedPart.get();
            const std::string name = part->name();
            o->Track(part, [name, tabW](const Place& p, Vector2, bool) {
                Place q = p;
                if (name == "RedPoint") {
                    q.anchoredPosition.x = tabW - 20;
                } else {
                    q.anchoredPosition.x = tabW / 2;
                    q.sizeDelta.x =
                        std::min(p.sizeDelta.x, tabW - (name == "Normal" || name == "Selected" ? 0 : 10));
                }
                return q;
            });
        }
    }
    // What lies over the felt follows the felt.
    for (const char* path : {"TriggerLess", "Portrait/PokerRoot/FlyGiftArea"})
        o->Track(find(path), [](const Place&, Vector2, bool left) { return overFelt(left); });
    // The task and gift buttons at the two ends of the deal label's row, under the cards as in
    // portrait.
    // (A plain pair, not a structured binding: clang 14 cannot capture a binding.)
    for (const auto& holder : {std::pair{"Portrait/PokerRoot/TaskBtnHolder", -1.f},
                               std::pair{"Portrait/PokerRoot/OnlineTaskBtnHolder", 1.f}}) {
        const float side = holder.second;
        o->Track(find(holder.first), [side](const Place& p, Vector2, bool left) {
            Place q = p;
            q.anchorMin = q.anchorMax = {0.5f, 0};
            q.anchoredPosition = {(left ? kColumn / 2 : -kColumn / 2) + side * (260 + 20 + p.sizeDelta.x / 2),
                                  24 + p.sizeDelta.y / 2};
            return q;
        });
    }
    // The deal label at the foot of the felt, under the cards.
    o->Track(find("DealLabel"), [](const Place& p, Vector2, bool left) {
        Place q = p;
        q.anchoredPosition = {left ? kColumn / 2 : -kColumn / 2, 24 + p.sizeDelta.y / 2};
        return q;
    });
}
