// The layout "HUD(Vertical)": the portrait HUD in the 1080 x 1920 reference. The status bars take
// the top band (0-170 from the top); the action row and the tabs take the bottom band (0-290),
// which the columns' fans stay above.
#include <algorithm>
#include <string>

#include "hud/deal_label.h"
#include "hud/felt_buttons.h"
#include "hud/hide_bottom_panel_anim.h"
#include "hud/hud_controller.h"
#include "hud/hud_focus.h"
#include "hud/hud_layout.h"
#include "hud/hud_layout_kit.h"
#include "hud/hud_orientation.h"
#include "hud/hud_reward_art.h"
#include "hud/status_bar.h"
#include "platform/input_queue.h"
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

// The task and gift buttons at the two ends of the deal label's row, each with its red dot, under
// the cards like the label.
void addTaskButtons(GameObject* root, HUDController* hud) {
    struct Opener {
        const char* name;
        const char* icon;
        const char* label;
        HUDController::Key key;
        float x;  // from the centre of the row
        void (HUDController::*handler)();
        std::vector<GameObject*> HUDController::*dot;
    };
    const Opener openers[] = {{"TaskBtn",
                               "Sprites/icon_check",
                               "Tasks",
                               {'t', 0, "T"},
                               -460,
                               &HUDController::OnTaskScreenPressed,
                               &HUDController::_taskRedPoint},
                              {"OnlineTaskBtn",
                               HudRewardArt::kGiftBox,
                               "Gifts",
                               {'g', 0, "G"},
                               460,
                               &HUDController::OnOnlineTaskBtnPressed,
                               &HUDController::_onlineTaskRedPoint}};
    const Vector2 size{128, 166};
    for (const Opener& o : openers) {
        GameObject* holder = CreateUIObject(std::string(o.name) + "Holder", root);
        holder->AddComponent<FeltButtons>()->follow = Ref<GameObject>(root);
        auto* rt = EnsureRectTransform(holder);
        // From the centre, like the action row: a portrait table in a wide window stands centred.
        rt->SetAnchors({0.5f, 0}, {0.5f, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition({o.x, HudLayout::kBottomBand + size.y / 2 + 6});
        Button* b =
            ActionButton(holder, o.name, {size.x / 2, size.y / 2}, size, o.icon, o.label, o.key.label);
        auto handler = o.handler;
        b->onClick.AddListener([hud, handler] { (hud->*handler)(); });
        hud->AddKeyButton(o.key, b);
        hud->*o.dot = {RedDot(b->gameObject(), size)};
    }
}

GameObject* fullCatcher(GameObject* parent, const std::string& name, HUDController* hud) {
    GameObject* go = CreateUIObject(name, parent);
    EnsureRectTransform(go)->Stretch();
    go->AddComponent<Image>()->SetColor(Color::Clear());
    go->AddComponent<Button>()->onClick.AddListener([hud] { hud->triggerClick(); });
    go->SetActive(false);
    return go;
}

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

// Every object that moves when the table turns, with its landscape place.
void trackLandscape(HudOrientation* o, GameObject* root, GameObject* tabStrip) {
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
    hud->_pokerRoot = pokerRoot;

    GameObject* row =
        Band(pokerRoot, "BottomPanel", false, HudLayout::kTabsHeight, HudLayout::kActionRow, kBand);
    auto* panel = row->AddComponent<HideBottomPanelAnim>();
    panel->targetPanel = row;
    hud->bottomPanel = panel;
    GameObject* rowStrip = Strip(row, HudLayout::kActionRow);
    GameObject* mainButtons = CreateUIObjectAt("MainButtons", rowStrip, {540, 90}, {1080, 180});
    GameObject* solutionButtons = CreateUIObjectAt("SolutionButtons", rowStrip, {540, 90}, {1080, 180});
    panel->mainButtonsContainer = mainButtons;
    panel->solutionButtonsContainer = solutionButtons;
    solutionButtons->SetActive(false);

    struct Action {
        const char* name;
        const char* icon;
        const char* label;
        HUDController::Key key;
        void (HUDController::*handler)();
    };
    const Action actions[] = {
        {"Hint", "Sprites/icon_hint_btn", "Hint", {'h', 0, "H"}, &HUDController::OnHintsPressed},
        {"Undo",
         "Sprites/icon_undo_btn",
         "Undo",
         {'z', KeyMod::Ctrl, "Ctrl+Z"},
         &HUDController::OnUndoPressed},
        {"Wand", "Sprites/icon_Tips", "Wand", {'w', 0, "W"}, &HUDController::OnMagicBanPressed},
        {"Solution", "Sprites/icon_play_ad", "Solve", {'p', 0, "P"}, &HUDController::OnSolutionPressed},
        {"NewGame", "Sprites/icon_new_btn", "New", {'n', 0, "N"}, &HUDController::OnRestGame},
        {"Restart", "Sprites/icon_undo_btn", "Restart", {'r', 0, "R"}, &HUDController::OnRestartPressed},
        {"Stats", "Sprites/icon_Score", "Stats", {'s', 0, "S"}, &HUDController::OnStatsPressed},
        {"Options", "Sprites/icon_settings", "Options", {'o', 0, "O"}, &HUDController::OnOptionsPressed},
    };
    const Vector2 buttonSize{128, 166};
    const float pitch = 1080.f / float(std::size(actions));
    float x = pitch / 2;
    for (const Action& a : actions) {
        Button* b = ActionButton(mainButtons, a.name, {x, 90}, buttonSize, a.icon, a.label, a.key.label);
        auto handler = a.handler;
        b->onClick.AddListener([hud, handler] { (hud->*handler)(); });
        hud->buttonsAction.push_back(b);
        hud->AddKeyButton(a.key, b);
        const std::string name = a.name;
        if (name == "Undo") {
            hud->_unDoTimeText = {Badge(b->gameObject(), buttonSize)};
            hud->undoRects = {b->gameObject(), nullptr};
        } else if (name == "Wand") {
            hud->_unMagicBanText = {Badge(b->gameObject(), buttonSize)};
            hud->wandRects = {b->gameObject(), nullptr};
        }
        x += pitch;
    }

    // The replay's controls take the row's place while the solution plays.
    const Action solution[] = {
        {"Exit", "Sprites/icon_close", "Exit", {'x', 0, "X"}, &HUDController::OnExitSolutionPressed},
        {"Pause",
         "Sprites/icon_lock",
         "Pause",
         {Key::Space, 0, "Space"},
         &HUDController::OnPauseSolutionPressed},
        {"Play", "Sprites/icon_play_ad", "Play", {'1', 0, "1"}, &HUDController::OnPlaySolutionPressed},
        {"X2", "Sprites/icon_play_ad", "2x", {'2', 0, "2"}, &HUDController::OnX2SolutionPressed},
        {"X3", "Sprites/icon_play_ad", "3x", {'3', 0, "3"}, &HUDController::OnX3SolutionPressed},
    };
    const float solutionPitch = 1080.f / float(std::size(solution));
    x = solutionPitch / 2;
    for (const Action& a : solution) {
        Button* b = ActionButton(solutionButtons, a.name, {x, 90}, {146, 166}, a.icon, a.label, a.key.label);
        auto handler = a.handler;
        b->onClick.AddListener([hud, handler] { (hud->*handler)(); });
        hud->AddKeyButton(a.key, b);
        x += solutionPitch;
    }

    // The auto-complete offer, just above the action row.
    GameObject* autoBand = CreateUIObject("AutoComplete", pokerRoot);
    {
        auto* rt = EnsureRectTransform(autoBand);
        rt->SetAnchors({0.5f, 0}, {0.5f, 0});
        rt->SetSizeDelta({420, 110});
        // Above the deal label (which lies just over the action row), never on it.
        rt->SetAnchoredPosition({0, HudLayout::kBottomBand + 80 + 55});
        auto* bg = autoBand->AddComponent<Image>();
        bg->SetSprite("Sprites/btn_green");
        auto* b = autoBand->AddComponent<Button>();
        b->onClick.AddListener([hud] { hud->OnPressAutoComplete(); });
        AddText(autoBand, "Label", {210, 66}, {400, 50}, 40, true, Color::White(), "Auto Complete");
        AddText(autoBand, "Key", {210, 24}, {400, 30}, 26, false, kKeyCap, "A");
        hud->AddKeyButton({'a', 0, "A"}, b);
        autoBand->SetActive(false);
    }
    hud->buttonAutoComplete = {autoBand};

    GameObject* noHints = CreateUIObject("NoHints", pokerRoot);
    {
        auto* rt = EnsureRectTransform(noHints);
        rt->SetAnchors({0.5f, 0}, {0.5f, 0});
        rt->SetSizeDelta({620, 100});
        // Over the action row, by the Hint button that asked: never over a card. It takes no
        // clicks, so the row's buttons stay usable under it.
        rt->SetAnchoredPosition({0, HudLayout::kTabsHeight + HudLayout::kActionRow / 2});
        auto* bg = noHints->AddComponent<Image>();
        bg->SetSprite("Sprites/panel_dark");
        bg->raycastTarget = false;
        AddText(noHints, "Text", {310, 50}, {600, 60}, 36, true, Color::White(), "No useful hints")
            ->raycastTarget = false;
        noHints->SetActive(false);
    }
    hud->noHintsDetected = {noHints};

    // ---- The tabs.
    GameObject* tabs = Band(portrait, "Tabs", false, 0, HudLayout::kTabsHeight, Color(0, 0, 0, 0.6f));
    GameObject* tabStrip = Strip(tabs, HudLayout::kTabsHeight);
    struct Tab {
        const char* name;
        const char* label;
        eHudPanelType type;
        void (HUDController::*handler)();
    };
    const Tab tabList[] = {
        {"TabPoker", "Table", eHudPanelType::poker, &HUDController::OnShowPokerScreen},
        {"TabSlot", "Slot", eHudPanelType::slot, &HUDController::OnShowSlotScreen},
        {"TabScratchers", "Scratch", eHudPanelType::scratchers, &HUDController::OnShowScratchersScreen},
        {"TabCashOut", "Packages", eHudPanelType::cashOut, &HUDController::OnShowCashOutScreen}};
    const Vector2 tabSize{262, 100};
    int index = 0;
    for (const Tab& t : tabList) {
        GameObject* go = CreateUIObjectAt(t.name, tabStrip, {135.f + 270.f * float(index), 55}, tabSize);
        go->AddComponent<Image>()->SetColor(Color::Clear());
        auto* b = go->AddComponent<Button>();
        auto handler = t.handler;
        b->onClick.AddListener([hud, handler] { (hud->*handler)(); });
        GameObject* normal = HudPicture(go, "Normal", {131, 50}, tabSize, "", kTabIdle)->gameObject();
        GameObject* selected = HudPicture(go, "Selected", {131, 50}, tabSize, "", kTabLit)->gameObject();
        const std::string key = "F" + std::to_string(index + 1);
        AddText(go, "Label", {131, 62}, {250, 44}, 34, true, Color::White(), t.label);
        AddText(go, "Key", {131, 22}, {250, 28}, 26, false, kKeyCap, key);
        hud->_HUDPanelGroup.push_back({normal, selected, t.type});
        hud->AddKeyButton({Key::F1 + index, 0, key}, b);
        ++index;
    }

    addTaskButtons(pokerRoot, hud);
    BuildHudRewards(hud->rewards, {root, top.tableBar, top.walletBar, pokerRoot, {930, 124}});
    hud->triggerFull = fullCatcher(root, "TriggerFull", hud);
    hud->keys.blocker = hud->triggerFull;
    trackLandscape(root->AddComponent<HudOrientation>(), root, tabStrip);
    return canvas->gameObject();
}
}  // namespace

void RegisterHudLayouts() {
    const std::string path = std::string("GUI/") + HUDController::kVerticalLayout;
    if (!Resources::Has(path)) Resources::Register(path, &buildVertical);
}
