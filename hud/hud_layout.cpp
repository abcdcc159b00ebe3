// The layout "HUD(Vertical)": the portrait HUD in the 1080 x 1920 reference. The status bars take
// the top band (0-170 from the top); the action row and the tabs take the bottom band (0-290),
// which the columns' fans stay above.
#include <string>

#include "hud/deal_label.h"
#include "hud/hud_controller.h"
#include "hud/hud_focus.h"
#include "hud/hud_layout.h"
#include "hud/hud_layout_kit.h"
#include "hud/hud_orientation.h"
#include "platform/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "view/between_distance_card.h"
#include "view/table_layout.h"

// The columns' fans end above the action row.
static_assert(HudLayout::kBottomBand <= BetweenDistanceCard::kFanFloorY);
// The landscape table keeps clear of the same top band and of the side column.
static_assert(HudLayout::kTopBand == TableLayout::kLandscapeTopBand);
static_assert(HudOrientation::kColumnWidth == TableLayout::kLandscapeSidePanel);

using namespace hudkit;

namespace {
// The deal in play and the draw mode, centred on the felt just above the action row (the label
// moves under the cards when it starts).
void addDealLabel(GameObject* root) {
    GameObject* go = CreateUIObject("DealLabel", root);
    auto* rt = EnsureRectTransform(go);
    rt->SetAnchors({0.5f, 0}, {0.5f, 0});
    rt->SetSizeDelta({520, 60});
    rt->SetAnchoredPosition({0, HudLayout::kBottomBand + 40});
    auto* backing = go->AddComponent<Image>();
    backing->SetSprite("Sprites/panel_dark");
    backing->SetColor({1, 1, 1, 0.6f});
    backing->raycastTarget = false;
    Text* text = AddText(go, "Text", {260, 30}, {500, 60}, DealLabel::kFontSize, true, Color::White(), "");
    text->raycastTarget = false;
    auto* label = go->AddComponent<DealLabel>();
    label->text = text;
    label->backing = backing;
}

GameObject* fullCatcher(GameObject* parent, const std::string& name, HUDController* hud) {
    GameObject* go = CreateUIObject(name, parent);
    EnsureRectTransform(go)->Stretch();
    // Invisible, but the button needs a graphic that the pointer can hit over the whole area.
    go->AddComponent<Image>()->SetColor(Color::Clear());
    go->AddComponent<Button>()->onClick.AddListener([hud] { hud->triggerClick(); });
    go->SetActive(false);
    return go;
}

GameObject* buildVertical(GameObject* parent) {
    Canvas* canvas = CreateCanvas("Canvas HUD", "Default", 5, parent);
    GameObject* root = CreateUIObject("HUD", canvas->gameObject());
    EnsureRectTransform(root)->Stretch();
    auto* hud = root->AddComponent<HUDController>();
    root->AddComponent<HudFocus>()->hud = hud;
    hud->_canvas = canvas;
    hud->_hudCanvas = canvas;
    hud->_popUsHUD = canvas;

    // The light catcher covers the table between the bands; the HUD's buttons stay usable.
    GameObject* less = CreateUIObject("TriggerLess", root);
    {
        auto* rt = EnsureRectTransform(less);
        rt->Stretch();
        rt->SetOffsetMin({0, HudLayout::kBottomBand});
        rt->SetOffsetMax({0, -HudLayout::kTopBand});
        less->AddComponent<Image>()->SetColor(Color::Clear());
        less->AddComponent<Button>()->onClick.AddListener([hud] { hud->triggerClick(); });
        less->SetActive(false);
    }
    hud->triggerLess = less;

    GameObject* portrait = CreateUIObject("Portrait", root);
    EnsureRectTransform(portrait)->Stretch();
    hud->portraitLayout = portrait;

    // ---- Top band: the wallet bar (always) and the table's bar (only at the table).
    const HudTopBand top = BuildHudStatusBars(hud->counters, portrait);
    addDealLabel(root);

    // ---- The card table's part: action row, auto-complete, no-hint panel.
    GameObject* pokerRoot = CreateUIObject("PokerRoot", portrait);
    EnsureRectTransform(pokerRoot)->Stretch();
    hud->tabs._pokerRoot = pokerRoot;
    const HudActionRowParts row = BuildHudActionRow(hud->actions, hud->keys, pokerRoot);
    hud->solution.bottomPanel = row.panel;
    hud->counters._unDoTimeText = {row.undoStock};
    hud->counters.undoRects = {row.undoButton, nullptr};
    hud->counters._unMagicBanText = {row.wandStock};
    hud->counters.wandRects = {row.wandButton, nullptr};
    // The replay's controls take the row's place while the solution plays.
    BuildHudSolutionControls(hud->solution, hud->keys, row.solutionButtons);
    BuildHudActionOffers(hud->actions, hud->keys, pokerRoot);

    // ---- The tabs, then what lies over the table's part.
    GameObject* tabStrip = BuildHudTabs(hud->tabs, hud->keys, portrait);
    BuildHudTaskButtons(hud->actions, hud->keys, pokerRoot);
    BuildHudRewards(hud->rewards, {root, top.tableBar, top.walletBar, pokerRoot, {930, 124}});
    hud->triggerFull = fullCatcher(root, "TriggerFull", hud);
    hud->keys.blocker = hud->triggerFull;
    TrackHudLandscape(root->AddComponent<HudOrientation>(), root, tabStrip);
    return canvas->gameObject();
}
}  // namespace

void RegisterHudLayouts() {
    const std::string path = std::string("GUI/") + HUDController::kVerticalLayout;
    // The check makes repeated calls harmless. What is registered is the builder function, so
    // nothing is created at this point.
    if (!Resources::Has(path)) Resources::Register(path, &buildVertical);
}
