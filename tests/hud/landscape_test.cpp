// The table in a wide window: turning between the portrait and the landscape layout in the middle
// of a game and of a drag loses nothing, the HUD follows the table into its side column, and the
// flying gift keeps to free felt in either layout.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/utils.h"
#include "hud/fly_box_gift.h"
#include "hud/hud_orientation.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen.h"
#include "platform/ui/text.h"
#include "table/deal_numbers.h"
#include "table/stage_manager.h"
#include "tests/hud/hud_world.h"
#include "view/card_item.h"
#include "view/card_move.h"
#include "view/stage_view.h"
#include "view/table_layout.h"

using hudtest::HudWorld;

namespace {

std::vector<IDebugCardInfo> Sorted(std::vector<IDebugCardInfo> v) {
    std::sort(v.begin(), v.end(), [](auto& a, auto& b) { return a.id < b.id; });
    return v;
}

bool Landscape() {
    return Screen::reference().x > Screen::reference().y;
}

void ExpectViewIsEngine(HudWorld& w) {
    const auto view = Sorted(w.scene.view->GetAllCards());
    ASSERT_EQ(view.size(), 52u);
    EXPECT_EQ(view, Sorted(w.engine().GetAllCards()));
}

// The face-up card on top of the longest column with one.
CardItem* TopFaceUp(HudWorld& w) {
    for (CardItem* root : w.view().GetTableuStacks()) {
        CardItem* top = root->TopItem();
        if (top != root && top->isOppened()) return top;
    }
    return nullptr;
}

}  // namespace

TEST(Landscape, TurningMidGameAndMidDragKeepsTheGameTheDragAndTheUndoHistory) {
    HudWorld w;
    w.settings().orientationType = OrientationType::Auto;
    w.world.Step();
    ASSERT_FALSE(Landscape());
    // A game under way: three draws to undo later.
    for (int i = 0; i < 3; ++i) w.TapStock();
    const size_t history = w.stage().Moves().RecordedCommandCount();
    ASSERT_EQ(history, 3u);
    ExpectViewIsEngine(w);

    // A draw still in flight when the window widens, then a run picked up and turned with.
    w.world.ClickAt(w.At(w.Stock()));
    w.world.SetScreenSize(1280, 720);
    w.world.Step();
    EXPECT_TRUE(Landscape());
    w.Settle();
    ExpectViewIsEngine(w);
    const size_t afterDraw = w.stage().Moves().RecordedCommandCount();
    EXPECT_EQ(afterDraw, history + 1);

    CardItem* card = TopFaceUp(w);
    ASSERT_NE(card, nullptr);
    CardItem* home = card->Parent();
    const Vector2 from = w.At(card->Id());
    w.world.PressAt(from);
    w.world.MoveTo(from + Vector2{40, -40});
    w.world.MoveTo(from + Vector2{80, -80});
    ASSERT_EQ(card->move()->moveType, CardMoveType::Drag);
    for (Vector2 size : {Vector2{540, 960}, Vector2{1920, 1080}}) {
        w.world.SetScreenSize(int(size.x), int(size.y));
        w.world.Step(2);
        EXPECT_EQ(Landscape(), size.x > size.y);
        EXPECT_EQ(card->move()->moveType, CardMoveType::Drag) << "the drag goes on";
        EXPECT_EQ(w.stage().Moves().RecordedCommandCount(), afterDraw);
        w.world.MoveTo(w.At(card->Id()) + Vector2{10, 10});
    }
    // Dropped back on its own column, in the new layout: nothing moved, nothing lost.
    w.world.ReleaseAt(w.At(home->Id()));
    w.Settle();
    EXPECT_EQ(card->Parent(), home);
    EXPECT_EQ(card->move()->moveType, CardMoveType::None);
    EXPECT_EQ(w.stage().Moves().RecordedCommandCount(), afterDraw);
    ExpectViewIsEngine(w);

    // The history still undoes, step by step, in the landscape layout.
    for (size_t n = afterDraw; n > 0; --n) {
        w.stage().OnUndoPressed();
        w.Settle();
        ExpectViewIsEngine(w);
    }
    EXPECT_EQ(w.stage().Moves().RecordedCommandCount(), 0u);
}

TEST(Landscape, TheHudTakesASideColumnOnThePlayersSideAndComesBack) {
    HudWorld w;
    w.settings().orientationType = OrientationType::Auto;
    auto* tabs = EnsureRectTransform(w.Find("Tabs"));
    auto* buttons = EnsureRectTransform(w.Find("PokerRoot/BottomPanel"));
    const Rect portraitTabs = tabs->WorldRect();
    struct Case {
        bool leftHand;
        bool columnOnTheLeft;
    };
    for (Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.leftHand);
        w.settings().isHandSet = c.leftHand;
        w.world.SetScreenSize(1280, 720);
        w.world.Step(2);
        ASSERT_TRUE(Landscape());
        const Vector2 world = Screen::worldSize();
        const Rect t = tabs->WorldRect(), b = buttons->WorldRect();
        // One column at the side, under the top band, the buttons over the tabs.
        EXPECT_NEAR(t.width, HudOrientation::kColumnWidth, 0.5f);
        EXPECT_NEAR(c.columnOnTheLeft ? t.xMin() : t.xMax(), c.columnOnTheLeft ? 0 : world.x, 0.5f);
        EXPECT_NEAR(b.xMin(), t.xMin(), 0.5f);
        EXPECT_LE(b.yMax(), world.y - TableLayout::kLandscapeTopBand + 0.5f);
        // No card of the table under the column.
        for (const Rect& card : FlyBoxGift::TableCards()) EXPECT_FALSE(card.Overlaps(b)) << card.x;
        // Every button whole in the window, its badge too.
        for (const auto& button : w.Find("PokerRoot/BottomPanel/Content/MainButtons")->children()) {
            Rect r = EnsureRectTransform(button.get())->WorldRect();
            if (GameObject* badge = button->FindChild("Badge")) {
                const Rect d = EnsureRectTransform(badge)->WorldRect();
                r = Rect::MinMax({std::min(r.xMin(), d.xMin()), std::min(r.yMin(), d.yMin())},
                                 {std::max(r.xMax(), d.xMax()), std::max(r.yMax(), d.yMax())});
            }
            EXPECT_GE(r.xMin(), 0) << button->name();
            EXPECT_LE(r.xMax(), world.x) << button->name();
        }
        w.world.SetScreenSize(540, 960);
        w.world.Step(2);
        ASSERT_FALSE(Landscape());
        EXPECT_EQ(tabs->WorldRect(), portraitTabs);
    }
}

// Seeded flights of the gift over a dealt table, in both layouts: at the end of every frame the
// box is clear of every card and place of the table, and of a run dragged onto it.
TEST(Landscape, TheFlyingGiftNeverLiesOverACardInSeededFlights) {
    struct Layout {
        int width, height;
    };
    for (Layout layout : {Layout{540, 960}, Layout{1280, 720}}) {
        SCOPED_TRACE(layout.width);
        HudWorld w;
        w.settings().orientationType = OrientationType::Auto;
        w.world.SetScreenSize(layout.width, layout.height);
        w.world.Step(2);
        for (int i = 0; i < 5; ++i) w.TapStock();
        auto* gift = w.hud->_flyGiftAni->GetComponent<FlyBoxGift>();
        int shown = 0;
        for (std::uint64_t seed = 1; seed <= 150; ++seed) {
            Utils::SetGlobalSeed(seed);
            w.hud->ShowFlyGift();
            if (!w.hud->FlyGiftShown()) continue;
            ++shown;
            for (int frame = 0; frame < 30; ++frame) {
                w.world.Step();
                if (!w.hud->FlyGiftShown()) break;
                const Rect box = gift->WorldBox();
                for (const Rect& card : FlyBoxGift::TableCards())
                    ASSERT_FALSE(box.Overlaps(card)) << "seed " << seed << " frame " << frame;
            }
        }
        EXPECT_GT(shown, 140);  // the felt has room for it nearly always

        // A run dragged onto the box: the box makes way (or goes) at once.
        Utils::SetGlobalSeed(7);
        w.hud->ShowFlyGift();
        ASSERT_TRUE(w.hud->FlyGiftShown());
        CardItem* card = TopFaceUp(w);
        ASSERT_NE(card, nullptr);
        const Vector2 from = w.At(card->Id());
        w.world.PressAt(from);
        w.world.MoveTo(from + Vector2{30, 30});
        for (int step = 0; step < 6 && w.hud->FlyGiftShown(); ++step) {
            w.world.MoveTo(gift->WorldBox().center());
            w.world.Step();
            if (!w.hud->FlyGiftShown()) break;
            const Rect box = gift->WorldBox();
            for (const Rect& c : FlyBoxGift::TableCards()) ASSERT_FALSE(box.Overlaps(c)) << step;
        }
        w.world.ReleaseAt(from);
        w.Settle();
        ExpectViewIsEngine(w);
    }
}

// The gift lies in the card table's canvas, under every pile, so a dragged run passes over it.
TEST(Landscape, TheFlyingGiftIsDrawnUnderTheCards) {
    HudWorld w;
    w.hud->ShowFlyGift();
    ASSERT_TRUE(w.hud->FlyGiftShown());
    GameObject* area = w.hud->_flyGiftAni->parent();
    GameObject* cards = GameObject::Find("Canvas Cards");
    ASSERT_EQ(area->parent(), cards);
    EXPECT_LT(area->GetSiblingIndex(), cards->FindChild("Stacks")->GetSiblingIndex());
}

// The deal label keeps the number of the deal on the table after a win forgets it, until the
// next deal; and the auto-complete offer never lies on it, in either layout.
TEST(DealLabel, KeepsTheWonDealsNumberAndTheOfferKeepsOffIt) {
    HudWorld w;
    auto* label = GameObject::Find("Canvas Cards/DealLabel");
    ASSERT_NE(label, nullptr);
    auto* text = label->GetComponentInChildren<Text>();
    ASSERT_TRUE(DealNumbers::Choose(1));
    w.world.Step();
    EXPECT_EQ(text->text(), "Deal 1 \xC2\xB7 Draw 1");
    const auto deal = w.settings().calendarData;
    w.settings().ForgetDeal();  // what a win does
    w.world.Step(3);
    EXPECT_EQ(text->text(), "Deal 1 \xC2\xB7 Draw 1");
    // The next deal, one without a number: the label says what it is.
    w.settings().calendarData = deal;
    w.world.Step();
    EXPECT_EQ(text->text(), "Draw 1");

    GameObject* offer = w.hud->buttonAutoComplete.at(0);
    ASSERT_NE(offer, nullptr);
    offer->SetActive(true);
    for (Vector2 size : {Vector2{540, 960}, Vector2{1280, 720}, Vector2{1024, 768}}) {
        w.world.SetScreenSize(int(size.x), int(size.y));
        w.world.Step(2);
        EXPECT_FALSE(
            EnsureRectTransform(offer)->WorldRect().Overlaps(EnsureRectTransform(label)->WorldRect()))
            << size.x;
    }
}

// The first-cash guide points at the money from the left, in the top band: it covers neither the
// next login's countdown under the counter nor a card, in either layout.
TEST(CashGuide, KeepsOffTheCountdownAndTheCards) {
    HudWorld w;
    GameObject* guide = w.hud->_firstGetCashAni;
    GameObject* countdown = w.hud->nextLoginGiftButton;
    ASSERT_TRUE(guide && countdown);
    guide->SetActive(true);
    countdown->SetActive(true);
    for (Vector2 size : {Vector2{540, 960}, Vector2{1280, 720}}) {
        w.world.SetScreenSize(int(size.x), int(size.y));
        w.world.Step(30);  // the arrow bobs meanwhile
        const Rect clock = EnsureRectTransform(countdown)->WorldRect();
        const float bandBottom = Screen::worldSize().y - TableLayout::kLandscapeTopBand;
        for (const char* part : {"Arrow", "Text"}) {
            SCOPED_TRACE(std::string(part) + " at " + std::to_string(int(size.x)));
            const Rect r = EnsureRectTransform(guide->FindChild(part))->WorldRect();
            EXPECT_FALSE(r.Overlaps(clock));
            EXPECT_GE(r.yMin(), bandBottom - 0.5f);
            for (const Rect& card : FlyBoxGift::TableCards()) EXPECT_FALSE(r.Overlaps(card));
        }
    }
}

// The "No useful hints" note shows where no card can be: over the action row in portrait, in the
// top band's free middle in landscape.
TEST(NoHintsNote, NeverLiesOverACard) {
    HudWorld w;
    GameObject* note = w.hud->noHintsDetected.at(0);
    ASSERT_NE(note, nullptr);
    note->SetActive(true);
    for (Vector2 size : {Vector2{540, 960}, Vector2{1280, 720}, Vector2{2560, 1080}}) {
        w.world.SetScreenSize(int(size.x), int(size.y));
        w.world.Step(2);
        const Rect r = EnsureRectTransform(note)->WorldRect();
        for (const Rect& card : FlyBoxGift::TableCards()) EXPECT_FALSE(r.Overlaps(card)) << size.x;
    }
}

// In a wide window the cards are sized by the window: at least twice the area they had in the
// portrait strip the window showed before (1080 x 1920 fitted to the height).
TEST(Landscape, WideWindowsShowTheCardsAtLeastTwiceAsLarge) {
    HudWorld w;
    w.settings().orientationType = OrientationType::Auto;
    for (Vector2 size : {Vector2{1280, 720}, Vector2{1920, 1080}}) {
        SCOPED_TRACE(size.x);
        w.world.SetScreenSize(int(size.x), int(size.y));
        w.world.Step(2);
        const Rect card = EnsureRectTransform(w.view().GetTableuStacks()[0]->gameObject())->WorldRect();
        const float px = Screen::scale();
        const float area = card.width * px * card.height * px;
        const float strip = size.y / 1920;  // pixels per reference unit of the portrait strip
        const float before = CardItem::kCardSize.x * strip * CardItem::kCardSize.y * strip;
        EXPECT_GE(area, 2 * before);
    }
}

// Portrait forced in a wide window: the table stands centred, and the task and gift buttons stay
// at the ends of its deal label's row rather than at the window's edges.
TEST(Landscape, ForcedPortraitInAWideWindowKeepsTheTaskButtonsBesideTheTable) {
    HudWorld w;
    w.settings().orientationType = OrientationType::Portrait;
    for (Vector2 size : {Vector2{540, 960}, Vector2{1280, 720}, Vector2{2560, 1080}}) {
        SCOPED_TRACE(size.x);
        w.world.SetScreenSize(int(size.x), int(size.y));
        w.world.Step(2);
        ASSERT_FALSE(Landscape());
        const Rect row = EnsureRectTransform(w.Find("PokerRoot/BottomPanel"))->WorldRect();
        const Rect tasks = EnsureRectTransform(GameObject::Find("Canvas Cards/TaskBtnHolder"))->WorldRect();
        const Rect gifts =
            EnsureRectTransform(GameObject::Find("Canvas Cards/OnlineTaskBtnHolder"))->WorldRect();
        EXPECT_GE(tasks.xMin(), row.xMin() - 0.5f);
        EXPECT_LE(gifts.xMax(), row.xMax() + 0.5f);
        EXPECT_NEAR(tasks.center().x + gifts.center().x, 2 * row.center().x, 1);
    }
}
