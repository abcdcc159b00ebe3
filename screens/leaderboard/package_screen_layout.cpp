// The package screen's layout: a panel between the HUD's status bar and its tabs, six goal cards in
// two columns and the leaderboard's button along the bottom.
#include "hud/hud_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "screens/leaderboard/package_item.h"
#include "screens/leaderboard/package_screen.h"
#include "screens/tasks/screen_kit.h"

using namespace screenkit;

namespace {

constexpr float kPanelW = 1000, kPanelH = 1560, kTitleH = 130;
constexpr float kCardW = 460, kCardH = 340;

struct Goal {
    const char* name;
    const char* label;
    const char* icon;
    float max;  // the amount needed
    unsigned accent;
    ResourceType type;
};
// Money and pieces stop just short of these through prizes, so the goals are what a player saves
// towards; the coins goal is replaced by the cheapest coin cash-out of the table when it opens.
const Goal kGoals[PackageScreen::kGoals] = {
    {"Money", "Money", "Sprites/icon_MONEY_big", 200, kMoneyGreen, ResourceType::MONEY},
    {"Phone", "Phone pieces", "Sprites/icon_iphonePiece_big", 100, 0x1E63B8, ResourceType::iphonePiece},
    {"Coins", "Coins", "Sprites/icon_GOLD_big", 200000, 0xC98A00, ResourceType::GOLD},
    {"GiftCard1", "Gift card 1", "Sprites/icon_amazonPiece1_big", 25, 0xF57C00, ResourceType::amazonPiece1},
    {"GiftCard2", "Gift card 2", "Sprites/icon_amazonPiece2_big", 25, 0x1565C0, ResourceType::amazonPiece2},
    {"GiftCard3", "Gift card 3", "Sprites/icon_amazonPiece3_big", 25, 0x6A1B9A, ResourceType::amazonPiece3}};

PackageItem* goalCard(PackageScreen* s, GameObject* panel, int index) {
    const Goal& g = kGoals[index];
    const float x = index % 2 == 0 ? kPanelW / 2 - kCardW / 2 - 15 : kPanelW / 2 + kCardW / 2 + 15;
    const float y = kPanelH - kTitleH - 40 - kCardH / 2 - float(index / 2) * (kCardH + 30);
    GameObject* card = Box(g.name, panel, {x, y}, {kCardW, kCardH});
    Fill(card, Color::FromRGB(0xEEF1F6), "Sprites/panel");
    auto* button = card->AddComponent<Button>();
    button->onClick.AddListener([s, index] { s->ShowTip(index + 1); });
    GameObject* icon = Box("Icon", card, {90, kCardH - 100}, {130, 130});
    auto* img = icon->AddComponent<Image>();
    img->SetSprite(g.icon);
    img->preserveAspect = true;
    img->raycastTarget = false;
    Label("Name", card, {290, kCardH - 70}, {300, 60}, g.label, 36, true, Color::FromRGB(kInk))
        ->raycastTarget = false;

    auto* item = card->AddComponent<PackageItem>();
    item->mMaxValue = g.max;
    item->mType = g.type;
    item->mValueText =
        Label("Value", card, {290, kCardH - 140}, {320, 64}, "", 40, true, Color::FromRGB(g.accent));
    item->mValueText->raycastTarget = false;
    item->mProgress =
        ProgressBar("Progress", card, {kCardW / 2, 120}, {kCardW - 60, 22}, Color::FromRGB(g.accent));

    // Ready: a green band; not yet: a quiet line of what is missing.
    GameObject* ready = Box("CanGet", card, {kCardW / 2, 56}, {kCardW - 60, 70});
    Fill(ready, Color::White(), "Sprites/btn_green")->raycastTarget = false;
    Label("Text", ready, {(kCardW - 60) / 2, 37}, {kCardW - 80, 60}, "READY", 34, true, Color::White())
        ->raycastTarget = false;
    GameObject* notReady = Box("CantGet", card, {kCardW / 2, 56}, {kCardW - 60, 70});
    Label("Text", notReady, {(kCardW - 60) / 2, 35}, {kCardW - 80, 60}, "Keep collecting", 30, false,
          Color::FromRGB(kMuted))
        ->raycastTarget = false;
    item->mCanGetRoot = ready;
    item->mCantGetRoot = notReady;
    item->SetValue(0);
    return item;
}

}  // namespace

GameObject* PackageScreen::BuildLayout(GameObject* parent) {
    // The HUD's status bar and tabs stay uncovered: the tabs are the way out of this screen.
    GameObject* root = CreateUIObject("PackageScreen", parent);
    auto* rt = EnsureRectTransform(root);
    rt->Stretch();
    rt->SetOffsetMin({0, HudLayout::kTabsHeight});
    rt->SetOffsetMax({0, -HudLayout::kTopBand});
    Fill(root, Color(0, 0, 0, 0.35f));
    auto* s = root->AddComponent<PackageScreen>();

    GameObject* panel = CreateUIObject("Panel", root);
    auto* prt = EnsureRectTransform(panel);
    prt->SetSizeDelta({kPanelW, kPanelH});
    Fill(panel, Color::White(), "Sprites/panel");
    GameObject* bar = Box("TitleBar", panel, {kPanelW / 2, kPanelH - kTitleH / 2}, {kPanelW, kTitleH});
    Fill(bar, Color::FromRGB(kTitleBlue), "Sprites/panel");
    Label("Title", bar, {kPanelW / 2, kTitleH / 2}, {kPanelW - 80, kTitleH}, "MY PACKAGES", 58, true,
          Color::White());

    for (int i = 0; i < kGoals; ++i) s->itemGroup[size_t(i)] = goalCard(s, panel, i);

    Label("Hint", panel, {kPanelW / 2, 250}, {kPanelW - 80, 50}, "Tap a goal to see how to reach it", 30,
          false, Color::FromRGB(kMuted));
    s->_topBtn = TextButton("TopBtn", panel, {kPanelW / 2, 130}, {kPanelW - 120, 140}, "Sprites/btn_blue",
                            "LEADERBOARD", 52);
    s->_topBtn->onClick.AddListener([s] { s->ShowTopScreen(); });
    return root;
}
