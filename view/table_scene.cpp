#include "view/table_scene.h"

#include <string>

#include "engine/data.h"
#include "engine/logic.h"
#include "platform/render/sprite_registry.h"
#include "platform/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "table/command_list_updater.h"
#include "view/art/art_names.h"
#include "view/between_distance_card.h"
#include "view/card_item.h"
#include "view/card_items_deck.h"
#include "view/card_visuals.h"
#include "view/dance_initer.h"
#include "view/smooth_movement_manager.h"
#include "view/stage_key_focus.h"
#include "view/stage_view.h"
#include "view/stage_view_helper.h"
#include "view/table_touch_area.h"

namespace {
constexpr Color kFeltColor = Color::FromRGB(0x1d6b3c);  // the default table: green felt

float ColumnX(int i) {
    return TableSceneLayout::kFirstColumnX + TableSceneLayout::kColumnPitch * float(i);
}

// A painted place picture when the art has it; the plain translucent place otherwise.
void SetSlotPicture(CardItem* root, const std::string& sprite) {
    if (!SpriteRegistry::Has(sprite)) return;
    auto* image = root->GetComponent<Image>();
    image->SetSprite(sprite);
    image->SetColor(Color::White());
}

void SetSpeeds(SmoothMovementManager& m) {
    // Smoothing times in seconds: about four of them bring a card to rest.
    m.speedDeal = 0.09f;  // each dealt card lands in ~0.3 s, so the 28 read as dealt one by one
    m.speedDeck = 0.07f;  // a draw flicks across
    m.speedMove = 0.06f;  // a player's move is quick (~0.2 s)
    m.speedUndo = 0.07f;
    m.speedHint = 0.15f;          // slow enough to see where the hint points
    m.speedAutoComplete = 0.05f;  // the run to the foundations
    m.speedSolution1x = 0.12f;    // replay: a step lands in ~0.45 s, two steps of the list (10 frames each)
    m.speedSolution2x = 0.08f;
    m.speedSolution3x = 0.05f;
    m.distMove = 5.f;  // snap distance in world units
    m.SetMovingSpeed(Speed::Move);
}
}  // namespace

TableLayout::Anchors TableSceneLayout::RightHand() {
    TableLayout::Anchors a{};
    a[0] = {ColumnX(6), kTopRowY};  // stock
    a[1] = {ColumnX(4), kTopRowY};  // waste, fanning to the right towards the stock
    for (int i = 0; i < 4; ++i) a[size_t(2 + i)] = {ColumnX(i), kTopRowY};
    for (int i = 0; i < 7; ++i) a[size_t(6 + i)] = {ColumnX(i), kTableauY};
    return a;
}

TableLayout::Anchors TableSceneLayout::LeftHand() {
    TableLayout::Anchors a{};
    a[0] = {ColumnX(0), kTopRowY};
    a[1] = {ColumnX(1), kTopRowY};
    for (int i = 0; i < 4; ++i) a[size_t(2 + i)] = {ColumnX(3 + i), kTopRowY};
    for (int i = 0; i < 7; ++i) a[size_t(6 + i)] = {ColumnX(i), kTableauY};
    return a;
}

TableScene BuildTableScene() {
    TableScene s;
    s.root = CreateCanvas("Canvas Cards")->gameObject();
    GameObject* bg = CreateUIObject("Background", s.root);
    EnsureRectTransform(bg)->Stretch();
    bg->AddComponent<Image>()->SetColor(kFeltColor);
    auto* tableTouch = bg->AddComponent<TableTouchArea>();

    s.movement = GameObject::Create("SmoothMovementManager", s.root)->AddComponent<SmoothMovementManager>();
    SetSpeeds(*s.movement);
    s.listUpdater = GameObject::Create("CommandListUpdater", s.root)->AddComponent<CommandListUpdater>();

    GameObject* stacks = CreateUIObject("Stacks", s.root);
    // The stock area: it takes the taps on the stock; new cards are made under it and laid on the
    // stock at once.
    GameObject* deckObject = CreateUIObject("Deck", stacks);
    EnsureRectTransform(deckObject)->SetSizeDelta(CardItem::kCardSize);
    s.deck = deckObject->AddComponent<CardItemsDeck>();
    s.deck->placeholder = deckObject->AddComponent<Image>();
    s.deck->placeholder->SetColor({1, 1, 1, 0.08f});
    s.deck->SetDeckImage(true);
    s.deck->deckHiddenContainer = CardVisuals::CreateRoot(stacks, "Stock");
    s.deck->deckHiddenContainer->mIsDeck = true;
    s.deck->deckOpenedContainer = CardVisuals::CreateRoot(stacks, "Waste");
    s.deck->deckOpenedContainer->mIsDeck = true;
    // The waste has no place of its own drawn: it shows only its cards.
    s.deck->deckOpenedContainer->GetComponent<Image>()->SetColor(Color::Clear());

    GameObject* helperObject = GameObject::Create("Stage Vew Helper", s.root);
    s.helper = helperObject->AddComponent<SolitaireStageViewHelperClass>();
    s.helper->deckContainer = s.deck;
    s.helper->bg = bg;
    s.helper->movementManager = s.movement;
    s.deck->helper = s.helper;
    tableTouch->helper = s.helper;
    s.helper->mStockStack = s.deck->deckHiddenContainer;
    s.helper->mContainerStack = s.deck->deckOpenedContainer;
    for (int i = 0; i < 4; ++i) {
        CardItem* root = CardVisuals::CreateRoot(stacks, "Foundation " + std::to_string(i));
        root->mIsFoundation = true;
        // The empty place shows the suit that this foundation takes.
        for (int suit = 0; suit < 4; ++suit)
            if (Logic::ThronForSuit(suit) == Data::THRON_PIVOTS[size_t(i)])
                SetSlotPicture(root, std::string("Cards/slot_foundation_") + ArtNames::SuitLetter(suit));
        root->debugZoneIndex = i;
        s.helper->mFoundationStacks[size_t(i)] = root;
    }
    for (int i = 0; i < 7; ++i) {
        CardItem* root = CardVisuals::CreateRoot(stacks, "Tableau " + std::to_string(i));
        root->isTableu = true;
        SetSlotPicture(root, "Cards/slot");
        root->debugZoneIndex = i;
        root->offsetForAllChilds = {0, SolitaireStageViewHelperClass::rangeBetweenCloseCard};
        root->offsetForAllChildsOpened = {0, SolitaireStageViewHelperClass::rangeBetweenOpenCard};
        root->gameObject()->AddComponent<BetweenDistanceCard>()->root = root;
        s.helper->mTableuStacks[size_t(i)] = root;
    }

    // The template card the deal's cards are made like; hidden outside a deal.
    s.helper->originCard = CardVisuals::CreateCard(s.root, "Card");
    s.helper->originCard->transform()->SetPosition({ColumnX(6), TableSceneLayout::kTopRowY, 0});
    s.helper->originCard->gameObject()->SetActive(false);
    // Reference rectangles: the wanted card size in each orientation.
    s.helper->sizeCardPortrait = CardItem::kCardSize;
    s.helper->sizeCardLandSpace = CardItem::kCardSize;
    s.helper->touchPoint = GameObject::Create("TouchPoint", s.root);

    s.layout = helperObject->AddComponent<TableLayout>();
    s.layout->rightHand = TableSceneLayout::RightHand();
    s.layout->leftHand = TableSceneLayout::LeftHand();
    s.layout->helper = s.helper;
    s.layout->deckArea = deckObject;
    s.helper->smartOrientation = s.layout;
    GameObject* anchors = GameObject::Create("Anchors", s.root);
    for (const char* hand : {"RightHand", "LeftHand"}) {
        GameObject* h = GameObject::Create(hand, anchors);
        const auto& a = std::string(hand) == "RightHand" ? s.layout->rightHand : s.layout->leftHand;
        for (size_t i = 0; i < a.size(); ++i)
            GameObject::Create("Anchor " + std::to_string(i), h)
                ->transform()
                ->SetPosition({a[i].x, a[i].y, 0});
    }
    s.helper->ScaleCard(true);
    // The chosen background and the hand's layout, before the first deal.
    s.helper->UpdateViewSettings();

    // The win dance, drawn above the table's cards.
    s.helper->dance = DanceIniter::Create(s.root);

    GameObject* viewObject = GameObject::Create("Stage View", s.root);
    s.view = viewObject->AddComponent<StageView>();
    s.view->stageViewHelper = s.helper;
    s.view->deckContainer = s.deck;

    // Keyboard play: its ring is drawn above the piles.
    s.keyFocus = helperObject->AddComponent<StageKeyFocus>();
    s.keyFocus->helper = s.helper;
    return s;
}
