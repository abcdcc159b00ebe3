// Player commands carried out on the engine and on the real view at once, and undone.
#include "tests/support/hud_probe.h"
#include "tests/view/table_fixture.h"

namespace viewtest {
namespace {

using ViewCommandsTest = TableFixture;

// PlayMove hands the builder the parent's face-up state from before the move. Here it is face
// down, so the command opens it and the undo has to close it again.
TEST_F(ViewCommandsTest, UndoOfAMoveThatUncoversACardTurnsItBackFaceDown) {
    Deal(5);
    const auto dealt = ViewCards();
    CardItem* moving = Column(2)->TopItem();
    CardItem* below = moving->Parent();
    ASSERT_FALSE(below->isOppened());
    PlayMove(moving->Id(), Column(4)->TopItem()->Id());
    Settle();
    EXPECT_TRUE(below->isOppened());
    // The engine keeps its own face-up flag, so it is checked apart from the view.
    EXPECT_TRUE(game->GetData().FindCard(below->Id())->IsOpened());
    EXPECT_EQ(ViewCards(), EngineCards());

    executor->Unexecute();
    Settle();
    EXPECT_FALSE(below->isOppened());
    EXPECT_FALSE(game->GetData().FindCard(below->Id())->IsOpened());  // flipped twice
    EXPECT_EQ(moving->Parent(), below);
    EXPECT_EQ(ViewCards(), dealt);
    EXPECT_EQ(EngineCards(), dealt);
}

// The counterpart of the test above: the card left behind was already face up, so neither the move
// nor its undo may flip it.
TEST_F(ViewCommandsTest, MoveOffAFaceUpCardKeepsItFaceUpInEngineAndView) {
    Deal(5);
    // Build a face-up run of two on column 4, then move its top card away.
    const int a = Column(2)->TopItem()->Id();
    PlayMove(a, Column(4)->TopItem()->Id());
    Settle();
    const int b = Card(a)->Parent()->Id();
    ASSERT_TRUE(Card(b)->isOppened());
    // Taken after the first move, because the single undo below takes back only the second.
    const auto before = ViewCards();
    PlayMove(a, Column(6)->TopItem()->Id());
    Settle();
    EXPECT_TRUE(Card(b)->isOppened());
    EXPECT_TRUE(game->GetData().FindCard(b)->IsOpened());
    EXPECT_EQ(ViewCards(), EngineCards());
    executor->Unexecute();
    Settle();
    EXPECT_TRUE(Card(b)->isOppened());
    EXPECT_TRUE(game->GetData().FindCard(b)->IsOpened());
    EXPECT_EQ(ViewCards(), before);
    EXPECT_EQ(EngineCards(), before);
}

// The first move lays a on b, and then b is the card moved. The command names only b, so a must
// come along and stay its child.
TEST_F(ViewCommandsTest, MovingFromTheMiddleOfARunTakesTheCardsAbove) {
    Deal(5);
    const int a = Column(2)->TopItem()->Id();
    PlayMove(a, Column(4)->TopItem()->Id());
    Settle();
    const int b = Card(a)->Parent()->Id();
    PlayMove(b, Column(6)->TopItem()->Id());
    Settle();
    EXPECT_EQ(Column(6)->TopItem()->Id(), a);
    EXPECT_EQ(Card(a)->Parent()->Id(), b);
    EXPECT_EQ(ViewCards(), EngineCards());
    // The run lies fanned: a 90-unit step below the face-up card.
    EXPECT_NEAR(Card(a)->transform()->position().y - Card(b)->transform()->position().y, -90, 0.01);
}

// A draw of three is one command, so a single undo must return all three cards.
TEST_F(ViewCommandsTest, ThreeCardDrawAndItsUndoInReverseOrder) {
    GameSettings::Instance().isOneCardSet = false;
    Deal(8);
    auto stock = Stock()->getChildCardsList();
    // The stock is drawn from the back of its list. With 24 cards, indices 23, 22 and 21 come off
    // in that order and become waste 0, 1 and 2.
    const int first = stock[stock.size() - 1]->Id(), second = stock[stock.size() - 2]->Id(),
              third = stock[stock.size() - 3]->Id();
    executor->Execute(builder->CreateShiftDeckCommand(3), true);
    Settle();
    auto waste = Waste()->getChildCardsList();
    ASSERT_EQ(waste.size(), 3u);
    EXPECT_EQ(waste[0]->Id(), first);
    EXPECT_EQ(waste[2]->Id(), third);
    EXPECT_EQ(ViewCards(), EngineCards());
    // All three fan out to the right.
    const float x0 = Waste()->transform()->position().x;
    EXPECT_NEAR(waste[1]->transform()->position().x - x0, 75, 0.01);
    EXPECT_NEAR(waste[2]->transform()->position().x - x0, 150, 0.01);
    // Only the top of the waste can be played, so the two cards under it must not take clicks.
    EXPECT_TRUE(waste[2]->allowClick());
    EXPECT_FALSE(waste[1]->allowClick());

    executor->Unexecute();
    Settle();
    auto back = Stock()->getChildCardsList();
    ASSERT_EQ(back.size(), stock.size());
    // The undo puts back the last drawn card first. That leaves the first drawn on top again,
    // ready to be drawn next.
    EXPECT_EQ(back.back()->Id(), first);
    EXPECT_EQ(back[back.size() - 2]->Id(), second);
    EXPECT_EQ(back[back.size() - 3]->Id(), third);
    EXPECT_FALSE(Waste()->Child());
    EXPECT_EQ(ViewCards(), EngineCards());
}

TEST_F(ViewCommandsTest, WasteFanShowsOnlyTheTopThree) {
    Deal(8);
    // Without a count the command draws one card. The five draws follow each other with no wait,
    // so the fan is checked only after they have all settled.
    for (int i = 0; i < 5; ++i) executor->Execute(builder->CreateShiftDeckCommand(), true);
    Settle();
    auto waste = Waste()->getChildCardsList();
    ASSERT_EQ(waste.size(), 5u);
    const float x0 = Waste()->transform()->position().x;
    // Offsets from the bottom of the waste to its top: the two oldest cards lie on the pile's own
    // place, and only the last three spread out, 75 units apart.
    const float expected[5] = {0, 0, 0, 75, 150};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(waste[i]->transform()->position().x - x0, expected[i], 0.01) << i;
}

// Calls the view directly and leaves the engine out, so the view is compared with its own earlier
// snapshot. The second call comes before the first card has settled.
TEST_F(ViewCommandsTest, ShiftDeckForwardThenBackReturnsTheSameCard) {
    Deal(9);
    const auto before = ViewCards();
    const int drawn = scene.view->ShiftDeck(true);
    const int returned = scene.view->ShiftDeck(false);
    Settle();
    EXPECT_EQ(drawn, returned);
    EXPECT_EQ(ViewCards(), before);
}

TEST_F(ViewCommandsTest, FirstFoundationArrivalPaysOnceUntilItIsUndone) {
    // Draw until an ace shows on the waste.
    int ace = NULL_CARD;
    // Tries further seeds until some deal has an ace in its stock, drawing one card at a time and
    // stopping while the ace is on top of the waste.
    for (unsigned seed = 1; seed < 20 && ace == NULL_CARD; ++seed) {
        Deal(seed);
        // The draws of an earlier seed belong to a deal that is gone and must not be undone on
        // this one.
        executor->Reset();
        while (Stock()->Child() && ace == NULL_CARD) {
            executor->Execute(builder->CreateShiftDeckCommand(), true);
            if (Waste()->TopItem()->Rank() == 1) ace = Waste()->TopItem()->Id();
        }
    }
    ASSERT_NE(ace, NULL_CARD);
    Settle();
    const int foundation = Logic::ThronForSuit(Card(ace)->Suit());
    auto arrive = [&] {
        PlayMove(ace, foundation);
        Settle();
    };
    // The score goes 1 on the first arrival, stays 1 after moving off and back, and stays 1 while
    // those two moves are undone. Only undoing the first arrival brings it to 0, and then the ace
    // can earn the point again.
    arrive();
    EXPECT_EQ(Score(), 1);
    ASSERT_FALSE(shown.empty());
    // The pop-up rises at the foundation and shows the same single point.
    EXPECT_EQ(shown.back(), std::make_pair(foundation, 1));
    EXPECT_EQ(ViewCards(), EngineCards());
    PlayMove(ace, Column(0)->TopItem()->Id());
    Settle();
    arrive();
    EXPECT_EQ(Score(), 1);  // moved off and back: nothing more
    executor->Unexecute();
    executor->Unexecute();
    Settle();
    EXPECT_EQ(Score(), 1);
    executor->Unexecute();  // the first arrival
    Settle();
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(Waste()->TopItem()->Id(), ace);
    arrive();
    EXPECT_EQ(Score(), 1);
    EXPECT_EQ(ViewCards(), EngineCards());
}

// TurnCard only schedules the flip, so the delay is measured from the call until the card starts
// turning.
TEST_F(ViewCommandsTest, TurningDuringASolutionReplayWaitsLonger) {
    struct Case {
        bool solution;
        double wait;
    };
    for (Case c : {Case{false, SolitaireStageViewHelperClass::kTurnDelay},
                   Case{true, SolitaireStageViewHelperClass::kTurnDelaySolution}}) {
        Deal(6);
        GameSettings::Instance().isSolutionMode = c.solution;
        CardItem* card = Column(3)->TopItem()->Parent();
        const double start = Time::time();
        scene.view->TurnCard(card->Id(), true);
        ASSERT_TRUE(world.StepUntil([&] { return card->IsTurning(); }, 100));
        EXPECT_GE(Time::time() - start, c.wait);
        // The 0.05 s margin leaves room for the frame in which the flip is noticed.
        EXPECT_LT(Time::time() - start, c.wait + 0.05);
        GameSettings::Instance().isSolutionMode = false;
    }
}

// Both calls fall in the same frame, while the first flip is still waiting out its delay. The
// later request decides, and the card ends as it began, face down.
TEST_F(ViewCommandsTest, AnUndoBeforeTheDelayedFlipWins) {
    Deal(6);
    CardItem* card = Column(3)->TopItem()->Parent();
    scene.view->TurnCard(card->Id(), true);
    scene.view->TurnCard(card->Id(), false);
    Settle();
    EXPECT_FALSE(card->isOppened());
}

TEST_F(ViewCommandsTest, BlinkAndUnknownIds) {
    Deal(2);
    scene.view->BlinkCard(999);  // no such card: nothing happens
    // Blinking ignores an unknown id, but moving one throws, since the view cannot carry out the
    // command.
    EXPECT_THROW(scene.view->MoveCard(999, -105, false, false), std::logic_error);
    try {
        scene.view->TurnCard(77, true);
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Can't find card with id 77");
    }
    scene.helper->blinkStack(Column(6)->TopItem(), true);
    scene.helper->blinkStack(Column(5)->TopItem(), true);
    EXPECT_EQ(scene.helper->blinkCards.size(), 2u);
    // The blink list still names cards that are now removed; UnblinkAll must get through that and
    // leave the list empty.
    scene.helper->RemoveCards();
    world.Step();
    scene.helper->UnblinkAll();
    EXPECT_TRUE(scene.helper->blinkCards.empty());
}

// Destroys one blinking card behind the helper's back. The step lets the destruction take effect,
// so that UnblinkAll meets a dead entry.
TEST_F(ViewCommandsTest, UnblinkAllWithADestroyedCardClearsTheListWithALogLine) {
    Deal(2);
    CardItem* top = Column(6)->TopItem();
    scene.helper->blinkStack(top, true);
    Object::Destroy(top->gameObject());
    world.Step();
    scene.helper->UnblinkAll();
    EXPECT_TRUE(scene.helper->blinkCards.empty());
    EXPECT_TRUE(world.Logged("Detected null reference in blink cards. List forced cleared!"));
}

TEST_F(ViewCommandsTest, HintGlidesTowardsItsTargetAndReturns) {
    Deal(3);
    CardItem* card = Column(1)->TopItem();
    const Vector3 home = card->transform()->position();
    // The hint runs outside the executor, so it leaves nothing on the undo stack.
    MoveHintCommand(scene.view, card->Id(), Column(5)->TopItem()->Id()).execute();
    EXPECT_FALSE(card->allowClick());
    world.Step(3);
    // Column 5 lies to the right of column 1, so a growing x shows the card under way after three
    // steps.
    EXPECT_GT(card->transform()->position().x, home.x + 10);
    Settle();
    EXPECT_EQ(card->transform()->position(), home);
    // Column 1 is dealt two cards, so the column is the parent of the top card's parent: the hint
    // never attached the card to its target.
    EXPECT_EQ(card->Parent()->Parent(), Column(1));
    EXPECT_TRUE(card->allowClick());
}

// An undo that takes the hinted card away mid-flight still gives the table its input back.
TEST_F(ViewCommandsTest, AnUndoDuringAHintGivesTheButtonsBack) {
    std::vector<bool> buttons;
    HudProbe hud;
    hud.visibleButtonsAction = [&](bool on) { buttons.push_back(on); };
    Deal(5);
    CardItem* card = Column(2)->TopItem();
    PlayMove(card->Id(), Column(4)->TopItem()->Id());
    Settle();
    // Drops what the deal and the move reported, leaving only the changes from the hint onwards.
    buttons.clear();
    MoveHintCommand(scene.view, card->Id(), Column(6)->TopItem()->Id()).execute();
    world.Step(2);
    // Undoes the earlier move from column 2 to column 4 while the hint is still flying the same
    // card towards column 6.
    executor->Unexecute();
    Settle();
    EXPECT_EQ(card->RootItem(), Column(2));
    EXPECT_TRUE(card->allowClick());
    ASSERT_FALSE(buttons.empty());
    // Only the last report counts; the buttons may go off and on in between, but must end visible.
    EXPECT_TRUE(buttons.back());
    EXPECT_EQ(ViewCards(), EngineCards());
}

}  // namespace
}  // namespace viewtest
