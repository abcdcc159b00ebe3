#include "view/table_layout.h"

#include <algorithm>
#include <map>

#include "platform/render/sprite_registry.h"
#include "platform/ui/image.h"
#include "platform/ui/screen.h"
#include "table/game_settings.h"
#include "view/between_distance_card.h"
#include "view/card_item.h"
#include "view/card_items_deck.h"
#include "view/stage_view_helper.h"
#include "view/view_screen.h"
#include "view/view_settings.h"

namespace {
std::map<int, TableLayout::Listener>& Listeners() {
    static std::map<int, TableLayout::Listener> listeners;
    return listeners;
}
int g_nextListener = 1;

// Fan steps of the longest likely column, over a card's height: a face-down card shows a sliver,
// a face-up card its index.
constexpr float kClosedStep = 0.1f;
constexpr float kOpenStep = 0.24f;
constexpr int kLongestClosed = 6;
constexpr int kLongestOpen = 12;
// Gaps over a card's width: between two columns, and between the side piles and the columns.
constexpr float kColumnGap = 0.12f;
constexpr float kSideGap = 0.45f;
constexpr float kMaxScale = 1.2f;
}  // namespace

TableLayout::Placement TableLayout::Landscape(Vector2 world, bool left) {
    const Vector2 card = CardItem::kCardSize;
    const float m = kLandscapeMargin;
    const float tableX0 = left ? kLandscapeSidePanel : 0.f;
    const float tableX1 = left ? world.x : world.x - kLandscapeSidePanel;
    const float tableTop = world.y - kLandscapeTopBand;
    const float roomHeight = std::max(1.f, tableTop - 2 * m);
    const float roomWidth = std::max(1.f, tableX1 - tableX0 - 2 * m);
    // Heights of the longest column and widths of the row, in card sizes.
    const float columnCards = 1 + kClosedStep * kLongestClosed + kOpenStep * kLongestOpen;
    const float rowCards = 2 + 2 * kSideGap + 7 + 6 * kColumnGap;
    const float byHeight = roomHeight / (columnCards * card.y);
    const float byWidth = roomWidth / (rowCards * card.x);
    Placement p;
    p.cardScale = std::clamp(std::min(byHeight, byWidth), 0.2f, kMaxScale);
    p.fanFloor = m;
    const float w = card.x * p.cardScale, h = card.y * p.cardScale;
    const float rowWidth = rowCards * w;
    const float x0 = (tableX0 + tableX1) / 2 - rowWidth / 2;  // the row is centred on the table
    const float topY = tableTop - m - h / 2;
    const float pitch = w * (1 + kColumnGap);
    // From the left: one side pile column, the seven columns, the other side pile column.
    const float leftPile = x0 + w / 2;
    const float firstColumn = x0 + w + kSideGap * w + w / 2;
    const float rightPile = x0 + rowWidth - w / 2;
    const float foundationX = left ? rightPile : leftPile;
    const float stockX = left ? leftPile : rightPile;
    const float foundationGap = std::min(0.12f * h, (roomHeight - 4 * h) / 3);
    p.anchors[0] = {stockX, topY};
    p.anchors[1] = {stockX, topY - h * 1.15f};
    for (int i = 0; i < 4; ++i)
        p.anchors[size_t(2 + i)] = {foundationX, topY - float(i) * (h + foundationGap)};
    for (int i = 0; i < 7; ++i) p.anchors[size_t(6 + i)] = {firstColumn + pitch * float(i), topY};
    return p;
}

TableLayout::Placement TableLayout::Portrait(Vector2 world, const Anchors& reference) {
    Placement p;
    const Vector2 shift{(world.x - ViewScreen::kPortraitReference.x) / 2,
                        world.y - ViewScreen::kPortraitReference.y};
    for (size_t i = 0; i < reference.size(); ++i) p.anchors[i] = reference[i] + shift;
    p.cardScale = 1;
    p.fanFloor = BetweenDistanceCard::kFanFloorY;
    return p;
}

bool TableLayout::ChooseLayout() {
    const OrientationType o = GameSettings::Instance().orientationType;
    return ViewScreen::ChooseLayout(o == OrientationType::Portrait, o == OrientationType::LandSpace);
}

void TableLayout::Update() {
    const bool turned = ChooseLayout();
    const Vector2 screen{float(Screen::width()), float(Screen::height())};
    if (turned || screen != appliedScreen_ || Screen::worldSize() != appliedWorld_) Apply();
}

bool TableLayout::landscape() {
    return !ViewScreen::IsPortrait();
}

int TableLayout::AddListener(Listener fn) {
    const int id = g_nextListener++;
    Listeners()[id] = std::move(fn);
    return id;
}

void TableLayout::RemoveListener(int id) {
    Listeners().erase(id);
}

void TableLayout::Apply() {
    ChooseLayout();
    const bool isLandscape = landscape();
    const bool left = GameSettings::Instance().isHandSet;
    const Vector2 world = Screen::worldSize();
    appliedWorld_ = world;
    appliedScreen_ = {float(Screen::width()), float(Screen::height())};
    if (helper) {
        const Placement p =
            isLandscape ? Landscape(world, left) : Portrait(world, left ? leftHand : rightHand);
        const Anchors& a = p.anchors;
        auto place = [](CardItem* root, Vector2 at) {
            if (root) root->transform()->SetPosition({at.x, at.y, root->transform()->position().z});
        };
        place(helper->GetStockStack(), a[0]);
        if (deckArea) deckArea->transform()->SetPosition({a[0].x, a[0].y, 0});
        if (deckArea) deckArea->transform()->SetLocalScale({p.cardScale, p.cardScale, 1});
        place(helper->GetDeckStack(), a[1]);
        for (int i = 0; i < 4; ++i) place(helper->GetFoundationStacks()[size_t(i)], a[size_t(2 + i)]);
        for (int i = 0; i < 7; ++i) place(helper->GetTableuStacks()[size_t(i)], a[size_t(6 + i)]);
        BetweenDistanceCard::FanFloor() = p.fanFloor;
        const Vector2 size = CardItem::kCardSize * p.cardScale;
        helper->sizeCardPortrait = size;
        helper->sizeCardLandSpace = size;
        helper->ScaleCard(!isLandscape);
        // Each layout has its own picture of the chosen background.
        if (Image* image = helper->bg ? helper->bg->GetComponent<Image>() : nullptr) {
            const std::string sprite = ViewSettings::BackgroundSpriteFor(world);
            if (SpriteRegistry::Has(sprite) && image->sprite() != sprite) image->SetSprite(sprite);
        }
        // The cards already out follow: the waste fans the new way, the columns refit.
        if (helper->deckContainer) helper->deckContainer->updateDeckOffsets(false);
        for (CardItem* root : helper->GetTableuStacks())
            if (root)
                if (auto* spacing = root->GetComponent<BetweenDistanceCard>()) spacing->FitAboveFloor();
    }
    for (auto& [id, fn] : std::map<int, Listener>(Listeners()))
        if (fn) fn(isLandscape, left);
}
