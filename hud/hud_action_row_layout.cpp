// The action row of "HUD(Vertical)" on its band over the tabs, the auto-complete offer and the
// "no hint" note over it, and the task and gift buttons at the two ends of the deal label's row.
#include <iterator>
#include <string>
#include <vector>

#include "hud/felt_buttons.h"
#include "hud/hide_bottom_panel_anim.h"
#include "hud/hud_action_row.h"
#include "hud/hud_keys.h"
#include "hud/hud_layout.h"
#include "hud/hud_layout_kit.h"
#include "hud/hud_reward_art.h"
#include "platform/input_queue.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

using namespace hudkit;

HudActionRowParts BuildHudActionRow(HudActionRow& row, HudKeys& keys, GameObject* pokerRoot) {
    HudActionRowParts out;
    GameObject* band =
        Band(pokerRoot, "BottomPanel", false, HudLayout::kTabsHeight, HudLayout::kActionRow, kBand);
    auto* panel = band->AddComponent<HideBottomPanelAnim>();
    panel->targetPanel = band;
    out.panel = panel;
    GameObject* rowStrip = Strip(band, HudLayout::kActionRow);
    GameObject* mainButtons = CreateUIObjectAt("MainButtons", rowStrip, {540, 90}, {1080, 180});
    GameObject* solutionButtons = CreateUIObjectAt("SolutionButtons", rowStrip, {540, 90}, {1080, 180});
    panel->mainButtonsContainer = mainButtons;
    panel->solutionButtonsContainer = solutionButtons;
    solutionButtons->SetActive(false);
    out.solutionButtons = solutionButtons;

    struct Action {
        const char* name;
        const char* icon;
        const char* label;
        HudKeys::Key key;
        void (HudActionRow::*handler)();
    };
    const Action actions[] = {
        {"Hint", "Sprites/icon_hint_btn", "Hint", {'h', 0, "H"}, &HudActionRow::OnHintsPressed},
        {"Undo",
         "Sprites/icon_undo_btn",
         "Undo",
         {'z', KeyMod::Ctrl, "Ctrl+Z"},
         &HudActionRow::OnUndoPressed},
        {"Wand", "Sprites/icon_Tips", "Wand", {'w', 0, "W"}, &HudActionRow::OnMagicBanPressed},
        {"Solution", "Sprites/icon_play_ad", "Solve", {'p', 0, "P"}, &HudActionRow::OnSolutionPressed},
        {"NewGame", "Sprites/icon_new_btn", "New", {'n', 0, "N"}, &HudActionRow::OnRestGame},
        {"Restart", "Sprites/icon_undo_btn", "Restart", {'r', 0, "R"}, &HudActionRow::OnRestartPressed},
        {"Stats", "Sprites/icon_Score", "Stats", {'s', 0, "S"}, &HudActionRow::OnStatsPressed},
        {"Options", "Sprites/icon_settings", "Options", {'o', 0, "O"}, &HudActionRow::OnOptionsPressed},
    };
    const Vector2 buttonSize{128, 166};
    const float pitch = 1080.f / float(std::size(actions));
    float x = pitch / 2;
    HudActionRow* part = &row;
    for (const Action& a : actions) {
        Button* b = ActionButton(mainButtons, a.name, {x, 90}, buttonSize, a.icon, a.label, a.key.label);
        auto handler = a.handler;
        b->onClick.AddListener([part, handler] { (part->*handler)(); });
        row.buttonsAction.push_back(b);
        keys.Add(a.key, b);
        const std::string name = a.name;
        if (name == "Undo") {
            out.undoStock = Badge(b->gameObject(), buttonSize);
            out.undoButton = b->gameObject();
        } else if (name == "Wand") {
            out.wandStock = Badge(b->gameObject(), buttonSize);
            out.wandButton = b->gameObject();
        }
        x += pitch;
    }
    return out;
}

void BuildHudActionOffers(HudActionRow& row, HudKeys& keys, GameObject* pokerRoot) {
    HudActionRow* part = &row;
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
        b->onClick.AddListener([part] { part->OnPressAutoComplete(); });
        AddText(autoBand, "Label", {210, 66}, {400, 50}, 40, true, Color::White(), "Auto Complete");
        AddText(autoBand, "Key", {210, 24}, {400, 30}, 26, false, kKeyCap, "A");
        keys.Add({'a', 0, "A"}, b);
        autoBand->SetActive(false);
    }
    row.buttonAutoComplete = {autoBand};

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
    row.noHintsDetected = {noHints};
}

// Under the cards like the deal label.
void BuildHudTaskButtons(HudActionRow& row, HudKeys& keys, GameObject* pokerRoot) {
    struct Opener {
        const char* name;
        const char* icon;
        const char* label;
        HudKeys::Key key;
        float x;  // from the centre of the row
        void (HudActionRow::*handler)();
        std::vector<GameObject*> HudActionRow::*dot;
    };
    const Opener openers[] = {{"TaskBtn",
                               "Sprites/icon_check",
                               "Tasks",
                               {'t', 0, "T"},
                               -460,
                               &HudActionRow::OnTaskScreenPressed,
                               &HudActionRow::_taskRedPoint},
                              {"OnlineTaskBtn",
                               HudRewardArt::kGiftBox,
                               "Gifts",
                               {'g', 0, "G"},
                               460,
                               &HudActionRow::OnOnlineTaskBtnPressed,
                               &HudActionRow::_onlineTaskRedPoint}};
    const Vector2 size{128, 166};
    HudActionRow* part = &row;
    for (const Opener& o : openers) {
        GameObject* holder = CreateUIObject(std::string(o.name) + "Holder", pokerRoot);
        holder->AddComponent<FeltButtons>()->follow = Ref<GameObject>(pokerRoot);
        auto* rt = EnsureRectTransform(holder);
        // From the centre, like the action row: a portrait table in a wide window stands centred.
        rt->SetAnchors({0.5f, 0}, {0.5f, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition({o.x, HudLayout::kBottomBand + size.y / 2 + 6});
        Button* b =
            ActionButton(holder, o.name, {size.x / 2, size.y / 2}, size, o.icon, o.label, o.key.label);
        auto handler = o.handler;
        b->onClick.AddListener([part, handler] { (part->*handler)(); });
        keys.Add(o.key, b);
        row.*o.dot = {RedDot(b->gameObject(), size)};
    }
}
