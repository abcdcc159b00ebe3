#include <gtest/gtest.h>

#include "frame/app_facade.h"
#include "frame/controller.h"
#include "hud/hide_bottom_panel_anim.h"
#include "platform/input_queue.h"
#include "platform/ui/text.h"
#include "tests/hud/hud_world.h"
#include "tests/support/hud_probe.h"
#include "view/between_distance_card.h"
#include "view/stage_view.h"

using hudtest::HudWorld;

namespace {

// ---- The magic wand's choice

struct WandCase {
    // Becomes part of the test's name, so gtest allows only letters, digits and underscores, and
    // it must be unique among the cases.
    const char* name;
    std::vector<std::pair<int, int>> onFoundations;  // card, foundation
    std::vector<int> faceDownInColumns;
    std::vector<int> faceDownInStock;
    // The card id the wand must pick, or NULL_CARD when there is nothing for it to take.
    int expected;
};

class WandChoice : public ::testing::TestWithParam<WandCase> {};

TEST_P(WandChoice, TakesTheLowestWantedRankThenTheLowerId) {
    const WandCase& c = GetParam();
    HudWorld w;
    // Turning the whole deal face up first leaves the cards laid face down below as the only
    // candidates.
    w.OpenAll();
    for (auto [id, foundation] : c.onFoundations) w.Lay(id, foundation, true);
    int column = 0;
    // The cards are dealt round the seven columns in turn, so none of the listed cards covers
    // another until the eighth.
    for (int id : c.faceDownInColumns) w.Lay(id, w.Column(column++ % 7), false);
    for (int id : c.faceDownInStock) w.Lay(id, w.Stock(), false);
    EXPECT_EQ(w.hud->FindMagicWandCard(), c.expected);
}

// Ids run suit by suit with 13 cards each, so 1, 14, 27 and 40 are the aces. In the second case
// all three are aces and the lowest id, 14, wins. In the third 17 is next after 16, while 18 must
// wait. In the fourth 14 would win by id, but it lies in the stock. In the last 5 and 30 are a
// five and a four, and empty foundations want aces.
INSTANTIATE_TEST_SUITE_P(
    Cases, WandChoice,
    ::testing::Values(
        // -102 holds the ace of diamonds, so it wants the two; the clubs ace is a lower rank.
        WandCase{"AceBeforeTwo", {{1, -102}}, {2, 27}, {}, 27},
        WandCase{"LowerIdWithinARank", {}, {40, 27, 14}, {}, 14},
        WandCase{
            "ThreeOnTheFirstFoundationWantSeventeen", {{14, -101}, {15, -101}, {16, -101}}, {18, 17}, {}, 17},
        WandCase{"AFaceDownCardInTheStockIsNotTaken", {}, {40}, {14}, 40},
        WandCase{"NothingWantedIsFaceDown", {}, {5, 30}, {}, NULL_CARD}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WandChoice, FoundationWithThreeCardsWantsTheFourth) {
    HudWorld w;
    for (int id : {14, 15, 16}) w.Lay(id, -101, true);
    // The argument is an index from 0, where index 0 is the foundation with id -101.
    EXPECT_EQ(w.hud->WantedByFoundation(0), 17);
    EXPECT_EQ(w.hud->WantedByFoundation(1), 1);  // an empty foundation wants its ace
}

// ---- The wand's press, through its key, on the dealt table

TEST(WandPress, SendsTheChosenCardHomeAndASecondPressWaits) {
    HudWorld w;
    // Read before the press, because the press opens this card and so changes what the wand would
    // choose next.
    const int chosen = w.hud->FindMagicWandCard();
    ASSERT_NE(chosen, NULL_CARD) << "the fixed deal hides an ace in its columns";
    const int stock = w.player().mMagicBanTime;
    ASSERT_GT(stock, 0);

    w.world.KeyPress('w');
    w.world.Step();
    // One frame after the key the card is already open and the charge is taken, although the card
    // has not yet gone home.
    EXPECT_TRUE(w.card(chosen)->isOppened());
    EXPECT_TRUE(w.hud->IsMagicWand());
    EXPECT_EQ(w.player().mMagicBanTime, stock - 1);

    // Within the 0.2 s the first press is still under way.
    w.world.KeyPress('w');
    w.world.Step();
    EXPECT_EQ(w.Tip(), "Just a moment,please!");
    EXPECT_EQ(w.player().mMagicBanTime, stock - 1);

    // Runs past the 0.2 s delay, then lets the move finish before the final places are compared.
    w.world.RunFor(0.3);
    w.Settle();
    EXPECT_FALSE(w.hud->IsMagicWand());
    EXPECT_EQ(w.hud->CurrentCardItem(), nullptr);
    EXPECT_TRUE(w.card(chosen)->RootItem()->isFoundation());
    // The rules agree with the view: every card of the columns and foundations lies on the same
    // card in both (the stock is chained the other way round in the rules).
    for (int id = 1; id <= 52; ++id) {
        CardItem* c = w.card(id);
        // The root item tells which pile a card lies in; cards of the stock are left out of the
        // comparison.
        if (c->RootItem()->isTableu || c->RootItem()->isFoundation()) {
            EXPECT_EQ(w.engine().GetParentID(id), c->Parent()->Id()) << id;
        }
    }
}

TEST(WandPress, ATapThatDoesNotReachTheTableDisarmsTheWand) {
    HudWorld w;
    const int chosen = w.hud->FindMagicWandCard();
    ASSERT_NE(chosen, NULL_CARD);
    w.world.KeyPress('w');
    w.world.Step();
    ASSERT_TRUE(w.hud->IsMagicWand());
    // The card is turned back within the delay, so the tap that follows is refused. The wand must
    // be disarmed all the same, or it would stay busy.
    w.card(chosen)->openCard(false);  // the view refuses a tap on a face-down card
    w.world.RunFor(0.3);
    EXPECT_FALSE(w.hud->IsMagicWand());
}

TEST(WandPress, WithoutStockAsksForTheShopAndWithNoCardKeepsTheStock) {
    HudWorld w;
    // An empty stock leads to the shop request instead of a search for a card.
    w.player().mMagicBanTime = 0;
    w.Click("PokerRoot/BottomPanel/Content/MainButtons/Wand");
    ASSERT_TRUE(w.hud->LastShopRequest());
    EXPECT_EQ(w.hud->LastShopRequest()->title, "Buy Tips");
    EXPECT_EQ(w.hud->LastShopRequest()->gain, ResourceType::Tips);

    w.player().mMagicBanTime = 2;
    w.OpenAll();  // nothing face down: no card for the wand
    w.Click("PokerRoot/BottomPanel/Content/MainButtons/Wand");
    EXPECT_EQ(w.Tip(), "No card for Tips!");
    // A charge is taken only when a card is found, so the two remain.
    EXPECT_EQ(w.player().mMagicBanTime, 2);
    EXPECT_FALSE(w.hud->IsMagicWand());
}

// ---- Undo

TEST(UndoButton, NothingToUndoDoesNothingEvenWithStock) {
    HudWorld w;
    const int stock = w.player().mUnDoTime;
    ASSERT_GT(stock, 0);
    // On a fresh table no command is recorded, so the button has to stop before it touches the
    // stock, the shop or the move count.
    ASSERT_FALSE(w.stage().CheckCanUndoCommands());
    w.Click("PokerRoot/BottomPanel/Content/MainButtons/Undo");
    EXPECT_EQ(w.player().mUnDoTime, stock);
    EXPECT_FALSE(w.hud->LastShopRequest());
    EXPECT_EQ(w.player().mMoves, 0);
}

TEST(UndoButton, UndoesWithStockAndOpensTheShopWithout) {
    HudWorld w;
    w.TapStock();
    ASSERT_TRUE(w.stage().CheckCanUndoCommands());
    const int stock = w.player().mUnDoTime;
    const size_t recorded = w.stage().Moves().RecordedCommandCount();

    w.world.KeyPress('z', KeyMod::Ctrl);
    w.Settle();
    EXPECT_EQ(w.player().mUnDoTime, stock - 1);
    EXPECT_EQ(w.stage().Moves().RecordedCommandCount(), recorded - 1);
    EXPECT_EQ(
        w.Find("PokerRoot/BottomPanel/Content/MainButtons/Undo/Badge/Count")->GetComponent<Text>()->text(),
        std::to_string(stock - 1));

    w.TapStock();
    w.player().mUnDoTime = 0;
    const size_t before = w.stage().Moves().RecordedCommandCount();
    std::vector<RewardRequest> shown;
    RewardScreenProbe rewards;
    rewards.onReward = [&](const RewardRequest& r) { shown.push_back(r); };
    w.Click("PokerRoot/BottomPanel/Content/MainButtons/Undo");
    EXPECT_EQ(w.stage().Moves().RecordedCommandCount(), before);
    // The shop is the reward screen filled with the offer.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].type, eShowRewardType::PlayADAndBuy);
    EXPECT_EQ(shown[0].resource, ResourceType::Undo);
    EXPECT_EQ(shown[0].amount, 3.0f);
    EXPECT_EQ(shown[0].costType, ResourceType::GOLD);
    EXPECT_EQ(shown[0].costValue, 1500.0f);
    EXPECT_EQ(shown[0].title, "Undo Shop");
    ASSERT_TRUE(w.hud->LastShopRequest());
    EXPECT_EQ(w.hud->LastShopRequest()->title, "Undo Shop");
    EXPECT_EQ(w.hud->LastShopRequest()->type, "PlayADAndBuy");
    EXPECT_EQ(w.hud->LastShopRequest()->gainCount, 3);
    EXPECT_EQ(w.hud->LastShopRequest()->costCount, 1500);
}

// ---- Tabs

TEST(Tabs, TheSlotHidesTheTablesBarAndTheTableBringsItBack) {
    HudWorld w;
    // Bar 1 belongs to the table and goes with it; bar 0 shows the wallet and stays visible on the
    // slot tab.
    GameObject* tableBar = w.hud->statusBars.at(1)->gameObject();
    GameObject* walletBar = w.hud->statusBars.at(0)->gameObject();
    GameObject* stacks = GameObject::Find("Canvas Cards/Stacks");
    ASSERT_NE(stacks, nullptr);
    EXPECT_EQ(w.hud->SelectedTab(), eHudPanelType::poker);
    EXPECT_TRUE(w.hud->FlyGiftTimerRunning());

    w.Click("Tabs/Content/TabSlot");
    EXPECT_EQ(w.hud->SelectedTab(), eHudPanelType::slot);
    EXPECT_FALSE(tableBar->activeInHierarchy());
    EXPECT_TRUE(walletBar->activeInHierarchy());
    EXPECT_FALSE(stacks->activeInHierarchy());
    EXPECT_FALSE(w.hud->FlyGiftTimerRunning());
    // Exactly one of the two looks is active on each tab: the selected one on the slot, the normal
    // one elsewhere.
    for (const HUDSelectBtn& tab : w.hud->_HUDPanelGroup) {
        EXPECT_EQ(tab.mSelectTra->activeSelf(), tab.mType == eHudPanelType::slot);
        EXPECT_EQ(tab.mNormalTra->activeSelf(), tab.mType != eHudPanelType::slot);
    }

    w.world.KeyPress(Key::F1);
    w.world.Step();
    EXPECT_EQ(w.hud->SelectedTab(), eHudPanelType::poker);
    EXPECT_TRUE(tableBar->activeInHierarchy());
    EXPECT_TRUE(stacks->activeInHierarchy());
    EXPECT_TRUE(w.hud->FlyGiftTimerRunning());
    // The timer was stopped on the slot tab and started again on the return, so the full delay is
    // waited out here, with 0.1 s to spare.
    w.world.RunFor(HUDController::kFlyGiftDelay + 0.1);
    EXPECT_TRUE(w.hud->FlyGiftShown());  // the gift's time has come, and the next one is due
    EXPECT_TRUE(w.hud->FlyGiftTimerRunning());
}

// The slot, the packages and the table's tab put away the screen another tab opened before
// they show their own; the scratch cards' tab leaves it.
struct CloseRequests : Mvc::ICommand {
    static inline int sent = 0;
    void Execute(const IMessage&) override { ++sent; }
};

TEST(Tabs, EveryTabButTheScratchCardsClosesTheOpenTabScreen) {
    HudWorld w;
    AppFacade::Instance().RegisterCommand("HUD_CurOpen_Close", Controller::TypeOf<CloseRequests>());
    const struct {
        int key;
        eHudPanelType tab;
        int closes;
    } cases[] = {{Key::F1 + 1, eHudPanelType::slot, 1},
                 {Key::F1 + 2, eHudPanelType::scratchers, 0},
                 {Key::F1 + 3, eHudPanelType::cashOut, 1},
                 {Key::F1, eHudPanelType::poker, 1}};
    for (const auto& c : cases) {
        CloseRequests::sent = 0;
        w.world.KeyPress(c.key);
        w.world.Step();
        EXPECT_EQ(w.hud->SelectedTab(), c.tab);
        EXPECT_EQ(CloseRequests::sent, c.closes) << int(c.tab);
    }
    AppFacade::Instance().RemoveCommand("HUD_CurOpen_Close");
}

// ---- Counters

struct CashCase {
    float value;
    const char* shown;
};

// Zeros at the end are dropped after rounding: 10.9996 rounds to 11.000 and shows "$11", and
// 0.0004 rounds to 0 and shows "$0".
TEST(Counters, CashIsShownRoundedToThreeDecimals) {
    HudWorld w;
    StatusBar* bar = w.hud->statusBars.at(0);
    for (CashCase c : {CashCase{1.2345f, "$1.235"}, CashCase{0.0004f, "$0"}, CashCase{2.5f, "$2.5"},
                       CashCase{10.9996f, "$11"}, CashCase{3.1f, "$3.1"}}) {
        w.hud->SetCash(c.value);
        EXPECT_EQ(bar->cashText->text(), c.shown) << c.value;
    }
}

TEST(Counters, CoinsAreWrittenOutInFull) {
    HudWorld w;
    StatusBar* bar = w.hud->statusBars.at(0);
    // A million is the case to watch, since default floating-point formatting would turn it into
    // 1e+06.
    for (double coins : {200000.0, 1000000.0, 150.0}) {
        w.hud->SetGold(coins);
        EXPECT_EQ(bar->goldText->text(), std::to_string(long(coins))) << coins;
    }
}

TEST(Counters, TimeMovesScoreAndTheGameMode) {
    HudWorld w;
    StatusBar* bar = w.hud->statusBars.at(1);
    w.hud->SetTime(0);
    EXPECT_EQ(bar->timeText->text(), "00:00");
    // 6005 s is 100 * 60 + 5, and no hours are split off.
    w.hud->SetTime(6005);  // past 99 minutes the minutes grow
    EXPECT_EQ(bar->timeText->text(), "100:05");
    w.hud->SetScore(-35);
    EXPECT_EQ(bar->scoreText->text(), "-35");

    // Both flags are set on purpose: the calendar game takes precedence, and "RANDOM" appears only
    // once that flag is cleared.
    w.settings().randomDeal = true;
    w.settings().isCalendarGame = true;
    w.hud->UpdateGameMode();
    EXPECT_EQ(w.hud->playModes.at(0)->text(), "DAILY");
    w.settings().isCalendarGame = false;
    w.hud->UpdateGameMode();
    EXPECT_EQ(w.hud->playModes.at(0)->text(), "RANDOM");
}

TEST(Counters, AnEmptyStockShowsAPlus) {
    HudWorld w;
    w.player().mMagicBanTime = 0;
    // The record was changed directly, so the HUD has to be told to redraw this counter.
    w.hud->UpdateBarValue(ResourceType::Tips);
    EXPECT_EQ(w.hud->_unMagicBanText.at(0)->text(), "+");
}

// ---- Keys

TEST(Keys, EveryButtonShowsItsKeyAndAKeyIsRefusedWhenItsButtonIs) {
    HudWorld w;
    for (Button* b : w.hud->buttonsAction) {
        GameObject* key = b->gameObject()->FindChild("Key");
        ASSERT_NE(key, nullptr) << b->gameObject()->name();
        EXPECT_FALSE(key->GetComponent<Text>()->text().empty()) << b->gameObject()->name();
    }
    // With a command to undo and charges in stock, an unchanged stock can only mean that the key
    // was refused.
    w.TapStock();
    const int stock = w.player().mUnDoTime;
    // Two separate blocks are tried, first the buttons switched off and then the cover above them.
    // Each is lifted before the next step.
    w.hud->VisibleButtonsAction(false);
    w.world.KeyPress('z', KeyMod::Ctrl);
    w.Settle();
    EXPECT_EQ(w.player().mUnDoTime, stock);
    w.hud->VisibleButtonsAction(true);
    w.hud->ShowTriggerFull(true);  // the cover while the cards are dealt
    w.world.KeyPress('z', KeyMod::Ctrl);
    w.Settle();
    EXPECT_EQ(w.player().mUnDoTime, stock);
    w.hud->ShowTriggerFull(false);
    // With both blocks gone the same key works, which proves that the refusals above were not
    // caused by a dead key.
    w.world.KeyPress('z', KeyMod::Ctrl);
    w.Settle();
    EXPECT_EQ(w.player().mUnDoTime, stock - 1);
}

TEST(Keys, TheSolutionControlsTakeTheRowsPlaceAndItsKeys) {
    HudWorld w;
    w.hud->SetSolutionLayout(true);
    EXPECT_FALSE(w.hud->bottomPanel->mainButtonsContainer->activeSelf());
    EXPECT_TRUE(w.hud->bottomPanel->solutionButtonsContainer->activeSelf());
    EXPECT_FALSE(w.hud->topPanelPortrait->activeSelf());
    // Leaves something to undo, so it is the hidden button that stops the key and not an empty
    // record.
    w.TapStock();
    const int stock = w.player().mUnDoTime;
    w.world.KeyPress('z', KeyMod::Ctrl);  // the undo button is hidden
    w.Settle();
    EXPECT_EQ(w.player().mUnDoTime, stock);
}

}  // namespace

namespace {

// ---- The longest column stays clear of the action row

TEST(ColumnFan, TheLongestColumnEndsAboveTheActionRow) {
    HudWorld w;
    const int column = w.Column(0);
    // This card already lies at the head of the column and stays there; it is kept out of the ids
    // so that it isn't laid on itself.
    CardItem* first = w.card(column)->Child();
    ASSERT_NE(first, nullptr);
    // Six face-down cards, then a long face-up run: more than a King down to an Ace.
    std::vector<int> ids;
    // Nineteen further cards make a column of at least twenty together with the first.
    for (int id = 1; id <= 52 && ids.size() < 19; ++id)
        if (w.card(id) != first) ids.push_back(id);
    // Stops one short of the end: 18 cards are laid directly, the first six face down, and the
    // nineteenth is moved below.
    for (size_t i = 0; i + 1 < ids.size(); ++i) w.Lay(ids[i], column, i >= 6);
    // The last one arrives as a move does, and the column closes up when it lands.
    StageView::Instance()->MoveCard(ids.back(), w.card(column)->TopItem()->Id(), true, false);
    // The column closes up only after the moved card has landed, so positions read earlier would
    // still be the old ones.
    w.Settle();

    float previous = TestWorld::WorldCenter(first->gameObject()).y;
    for (CardItem* c = first->Child(); c; c = c->Child()) {
        const float y = TestWorld::WorldCenter(c->gameObject()).y;
        EXPECT_LT(y, previous) << c->Id();  // still a fan, top to bottom
        previous = y;
    }
    // The last centre minus half a card's height is the lower edge of the column, and that edge
    // must not sink below the floor.
    EXPECT_GE(previous - CardItem::kCardSize.y / 2, BetweenDistanceCard::kFanFloorY);
    // Confirms that the column really became this long; a short one would pass the check above
    // without proving a thing.
    EXPECT_GE(w.card(column)->getChildCardsList().size(), 20u);
}

}  // namespace

namespace {

TEST(Keys, RestartDealsTheSameGameAgain) {
    HudWorld w;
    const std::vector<int> dealt = w.engine().GetStartingCardsId();
    w.TapStock();
    ASSERT_GT(w.stage().Moves().RecordedCommandCount(), 0u);
    w.world.KeyPress('r');
    ASSERT_TRUE(w.world.StepUntil(
        [&] { return w.stage().Moves().RecordedCommandCount() == 0 && !w.view().IsDealing(); }, 45 * 30));
    w.Settle();
    EXPECT_EQ(w.engine().GetStartingCardsId(), dealt);
}

}  // namespace
