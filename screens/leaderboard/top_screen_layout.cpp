// The leaderboard's layout: a window over the package screen with the total bonus, two page buttons
// and the two recycled lists; and the row template.
#include "platform/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "screens/leaderboard/recycled_list.h"
#include "screens/leaderboard/top_item.h"
#include "screens/leaderboard/top_screen.h"
#include "screens/tasks/screen_kit.h"

using namespace screenkit;

namespace {

constexpr float kPanelW = 1000, kPanelH = 1540, kTitleH = 130;
constexpr float kListH = 1000, kRowH = 130;
// 1000 - 40 - 20 = 940: the view is 40 narrower than the panel, and the rows keep sideInset (10)
// free on either side. A change to either inset has to be made here as well.
constexpr float kRowW = kPanelW - 40 - 20;  // the list's width less the rows' insets

// Box places a child by its centre, so a centre at y 540 and a height of 1000 put the view from 40
// to 1040. The mask clips the rows that reach past it.
RecycledList* list(const std::string& name, GameObject* panel) {
    GameObject* view = Box(name, panel, {kPanelW / 2, 40 + kListH / 2}, {kPanelW - 40, kListH});
    view->AddComponent<Image>()->SetColor(Color::FromRGB(0xEEF1F6));
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = CreateUIObject("Content", view);
    scroll->content = EnsureRectTransform(content);
    auto* rows = view->AddComponent<RecycledList>();
    rows->rowHeight = kRowH;
    rows->spacing = 10;
    rows->padding = 10;
    rows->sideInset = 10;
    rows->makeRow = [](GameObject* parent) {
        return Resources::Instantiate(TopScreen::kRowTemplate, parent);
    };
    rows->Attach(scroll);
    return rows;
}

// Two faces of equal size and label lie on top of each other, and selectPage shows one of them.
// mControlRoot is left for the caller to fill in once the list exists.
SelectBtn pageButton(const std::string& name, GameObject* panel, float x, const std::string& label) {
    SelectBtn b;
    GameObject* go = Box(name, panel, {x, kPanelH - kTitleH - 250}, {460, 100});
    // Fully transparent, yet needed: the faces and labels have raycastTarget off, which leaves
    // this image to catch the button's taps.
    go->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0));
    b.mBtn = go->AddComponent<Button>();
    b.mNormalRoot = Box("Normal", go, {230, 50}, {460, 100});
    Fill(b.mNormalRoot, Color::FromRGB(kTabIdle), "Sprites/panel")->raycastTarget = false;
    Label("Text", b.mNormalRoot, {230, 50}, {440, 100}, label, 38, true, Color::White())->raycastTarget =
        false;
    b.mSelectRoot = Box("Selected", go, {230, 50}, {460, 100});
    Fill(b.mSelectRoot, Color::FromRGB(kTitleBlue), "Sprites/panel")->raycastTarget = false;
    Label("Text", b.mSelectRoot, {230, 50}, {440, 100}, label, 38, true, Color::White())->raycastTarget =
        false;
    return b;
}

}  // namespace

// The child names are a contract: TopItem finds its parts by these paths and TopScreen finds
// "Rank", and both skip what they do not find, so a renamed child goes blank without an error.
GameObject* TopScreen::BuildRow(GameObject* parent) {
    GameObject* row = CreateUIObjectAt("TopItem", parent, {kRowW / 2, kRowH / 2}, {kRowW, kRowH});
    Fill(row, Color::White(), "Sprites/panel")->raycastTarget = false;
    // The player's own row stands out in gold.
    GameObject* self = Box("Self", row, {kRowW / 2, kRowH / 2}, {kRowW, kRowH});
    Fill(self, Color::FromRGB(kGold, 0.45f), "Sprites/panel")->raycastTarget = false;
    self->SetActive(false);
    Label("Rank", row, {50, kRowH / 2}, {80, 60}, "", 36, true, Color::FromRGB(kMuted))->raycastTarget =
        false;
    GameObject* head = Box("HeadRoot", row, {150, kRowH / 2}, {104, 104});
    Image* ring = Fill(head, Color::FromRGB(0xD6D9E0), "Sprites/circle");
    ring->type = Image::Type::Simple;
    ring->raycastTarget = false;
    GameObject* icon = Box("Icon", head, {52, 52}, {96, 96});
    auto* face = icon->AddComponent<Image>();
    face->raycastTarget = false;
    face->preserveAspect = true;
    Text* name =
        Label("TitleText", row, {400, kRowH / 2 + 20}, {360, 50}, "", 36, true, Color::FromRGB(kInk));
    // Name and time are both 360 wide around x 400, so left alignment starts them at x 220, clear
    // of the ring that ends at 202.
    name->alignment = TextAnchor::MiddleLeft;
    name->raycastTarget = false;
    Text* time = Label("Time", row, {400, kRowH / 2 - 26}, {360, 40}, "", 28, false, Color::FromRGB(kMuted));
    time->alignment = TextAnchor::MiddleLeft;
    time->raycastTarget = false;
    // Measured back from the right edge at 940: the icon spans 644 to 716 and the amount 720 to
    // 920.
    GameObject* reward = Box("RewardRoot", row, {kRowW - 260, kRowH / 2}, {72, 72});
    GameObject* itemIcon = Box("ItemIcon", reward, {36, 36}, {72, 72});
    auto* item = itemIcon->AddComponent<Image>();
    item->raycastTarget = false;
    item->preserveAspect = true;
    Text* money =
        Label("Money", row, {kRowW - 120, kRowH / 2}, {200, 60}, "", 40, true, Color::FromRGB(kMoneyGreen));
    money->alignment = TextAnchor::MiddleRight;
    money->raycastTarget = false;
    // Added last, because TopItem looks for its parts only once; if Awake ran before they existed,
    // found_ would keep the null pointers for good.
    row->AddComponent<TopItem>();
    return row;
}

GameObject* TopScreen::BuildLayout(GameObject* parent) {
    const auto window = TitledScreen<TopScreen>(
        "TopScreen", parent,
        {.size = {kPanelW, kPanelH}, .title = "LEADERBOARD", .centre = {540, 820}, .titleHeight = kTitleH},
        &TopScreen::OnCloseTrigger);
    auto* s = window.screen;
    GameObject* panel = window.panel;
    // Kept in the middle of whatever space the package screen leaves.
    for (GameObject* go : {panel, window.root->FindChild("Shadow")}) {
        auto* rt = EnsureRectTransform(go);
        const Vector2 size = rt->sizeDelta();
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition({0, go == panel ? 0.f : -10.f});
    }

    GameObject* bonus = Box("TotalBonus", panel, {kPanelW / 2, kPanelH - kTitleH - 100}, {kPanelW - 80, 150});
    Fill(bonus, Color::FromRGB(0x2B2F3A), "Sprites/panel")->raycastTarget = false;
    Label("Label", bonus, {(kPanelW - 80) / 2, 112}, {kPanelW - 120, 44}, "TOTAL BONUS PAID", 30, true,
          Color::White());
    s->_totalBonusText = Label("Value", bonus, {(kPanelW - 80) / 2, 52}, {kPanelW - 120, 80}, "", 64, true,
                               Color::FromRGB(kGold));

    SelectBtn win = pageButton("WinBtn", panel, kPanelW / 2 - 240, "TOP WINNERS");
    SelectBtn recent = pageButton("RecentBtn", panel, kPanelW / 2 + 240, "RECENT");
    s->_winRoot = list("WinList", panel);
    s->_recentRoot = list("RecentList", panel);
    win.mControlRoot = s->_winRoot->gameObject();
    recent.mControlRoot = s->_recentRoot->gameObject();
    win.mBtn->onClick.AddListener([s] { s->OnChangePageTrigger(0); });
    recent.mBtn->onClick.AddListener([s] { s->OnChangePageTrigger(1); });
    s->_pageBtnGroup = {win, recent};
    s->selectPage(0);
    return window.root;
}
