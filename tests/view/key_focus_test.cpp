// Keyboard play of the table through the real key path: key events pushed into the input queue as
// the window delivers them, the event system, the key router, the table's focus and the real stage
// manager behind it. The deal is the fixed draw-one deal of tests/e2e/fixed_deals.h; its columns
// start with these face-up cards: 39 (black king), 15 (red two), 31 (black five), 23, 16, 36 and
// 6 (red six), so 31 onto 6 is a legal move and 15 onto 39 is not.
#include <gtest/gtest.h>

#include "table/stage_shortcuts.h"

#include "platform/application.h"
#include "platform/input_queue.h"
#include "table/command_executor.h"
#include "tests/support/table_world.h"
#include "view/stage_key_focus.h"

namespace {

using stagetest::TableWorld;
constexpr int kColumn = StageKeyFocus::kFirstColumn;
constexpr int kFoundation = StageKeyFocus::kFirstFoundation;

struct KeyWorld : TableWorld {
    using TableWorld::TableWorld;
    StageKeyFocus& focus() { return *scene.keyFocus; }
    void Press(int key, int mods = 0) { world.KeyPress(key, mods); }
    int FocusId() { return focus().FocusCard() ? focus().FocusCard()->Id() : 0; }
    // Shows the ring (the first key only does that) and walks it to the pile with the arrows.
    void FocusPile(int pile) {
        if (!focus().KeyboardInUse()) Press(Key::Down);
        for (int i = 0; i < 30 && focus().FocusPile() != pile; ++i) {
            const Vector2 d =
                At(focus().PileRoot(pile)->Id()) - At(focus().PileRoot(focus().FocusPile())->Id());
            if (std::abs(d.y) > 50)
                Press(d.y > 0 ? Key::Up : Key::Down);
            else
                Press(d.x > 0 ? Key::Right : Key::Left);
        }
        ASSERT_EQ(focus().FocusPile(), pile);
    }
    int Parent(int id) { return card(id)->Parent() ? card(id)->Parent()->Id() : 0; }
    int Moves() { return player().mMoves; }
};

TEST(KeyFocus, TheRingShowsOnTheFirstKeyAndHidesWhenTheMouseIsUsed) {
    KeyWorld w;
    w.world.Step();
    EXPECT_FALSE(w.focus().Ring()->activeInHierarchy());
    const int pile = w.focus().FocusPile();
    w.Press(Key::Right);  // only shows where the focus is
    EXPECT_EQ(w.focus().FocusPile(), pile);
    EXPECT_TRUE(w.focus().Ring()->activeInHierarchy());
    EXPECT_EQ(w.FocusId(), 39);

    // A run picked up goes back down when the mouse is taken up.
    w.FocusPile(kColumn + 2);
    const float restY = w.card(31)->transform()->localPosition().y;
    w.Press(Key::Enter);
    ASSERT_EQ(w.focus().Picked(), w.card(31));
    w.world.ClickAt(Vector2{540, 700});  // the felt
    EXPECT_FALSE(w.focus().Ring()->activeInHierarchy());
    EXPECT_EQ(w.focus().Picked(), nullptr);
    EXPECT_EQ(w.card(31)->transform()->localPosition().y, restY);  // lies where it lay again
    w.Press(Key::Left);
    EXPECT_TRUE(w.focus().Ring()->activeInHierarchy());
    EXPECT_EQ(w.focus().FocusPile(), kColumn + 2);  // shown again where it was
}

struct EdgeCase {
    bool leftHand;
    int from;
    int key;
    int to;
};

TEST(KeyFocus, ArrowsGoToTheNearestPileThatWayAndStopAtTheEdges) {
    // Right hand: foundations over columns 0-3, the waste over column 4, the stock over column 6.
    // Left hand: the stock over column 0, the waste over column 1, foundations over columns 3-6.
    const EdgeCase cases[] = {
        {false, kColumn + 0, Key::Left, kColumn + 0},
        {false, kColumn + 6, Key::Right, kColumn + 6},
        {false, kColumn + 6, Key::Down, kColumn + 6},
        {false, kColumn + 0, Key::Up, kFoundation + 0},
        {false, kColumn + 4, Key::Up, StageKeyFocus::kWaste},
        {false, kColumn + 6, Key::Up, StageKeyFocus::kStock},
        {false, kFoundation + 0, Key::Up, kFoundation + 0},
        {false, kFoundation + 0, Key::Left, kFoundation + 0},
        {false, kFoundation + 3, Key::Right, StageKeyFocus::kWaste},
        {false, StageKeyFocus::kWaste, Key::Right, StageKeyFocus::kStock},
        {false, StageKeyFocus::kStock, Key::Right, StageKeyFocus::kStock},
        {false, StageKeyFocus::kStock, Key::Down, kColumn + 6},
        {false, StageKeyFocus::kWaste, Key::Down, kColumn + 4},
        {true, kColumn + 0, Key::Up, StageKeyFocus::kStock},
        {true, StageKeyFocus::kStock, Key::Left, StageKeyFocus::kStock},
        {true, StageKeyFocus::kWaste, Key::Right, kFoundation + 0},
        {true, kFoundation + 3, Key::Right, kFoundation + 3},
        {true, kFoundation + 3, Key::Down, kColumn + 6},
    };
    for (bool leftHand : {false, true}) {
        KeyWorld w({}, [&] { GameSettings::Instance().isHandSet = leftHand; });
        for (const EdgeCase& c : cases) {
            if (c.leftHand != leftHand) continue;
            SCOPED_TRACE(testing::Message() << (leftHand ? "left hand" : "right hand") << ", from pile "
                                            << c.from << ", key " << c.key);
            w.FocusPile(c.from);
            w.Press(c.key);
            EXPECT_EQ(w.focus().FocusPile(), c.to);
            EXPECT_EQ(w.FocusId(), w.focus().PileRoot(c.to)->TopItem()->Id());
        }
    }
}

TEST(KeyFocus, UpAndDownWalkAColumnsFaceUpCardsBeforeLeavingIt) {
    KeyWorld w;
    w.FocusPile(kColumn + 2);
    w.Press(Key::Enter);
    w.FocusPile(kColumn + 6);
    w.Press(Key::Enter);  // 31 onto 6: column 6 shows 6 and 31 face up
    w.Settle();
    ASSERT_EQ(w.Parent(31), 6);
    EXPECT_EQ(w.FocusId(), 31);
    w.Press(Key::Down);  // the top card: nothing further down
    EXPECT_EQ(w.FocusId(), 31);
    w.Press(Key::Up);
    EXPECT_EQ(w.FocusId(), 6);
    EXPECT_EQ(w.focus().FocusPile(), kColumn + 6);
    w.Press(Key::Up);  // past the last face-up card: the pile above
    EXPECT_EQ(w.focus().FocusPile(), StageKeyFocus::kStock);
    w.Press(Key::Down);
    EXPECT_EQ(w.FocusId(), 31);  // a column is entered at its top card
}

TEST(KeyFocus, APickedRunDropsOnTheFocusedPileThroughTheStageManager) {
    KeyWorld w;
    w.FocusPile(kColumn + 2);
    const float restY = w.card(31)->transform()->localPosition().y;
    w.Press(Key::Enter);
    ASSERT_EQ(w.focus().Picked(), w.card(31));
    EXPECT_GT(w.card(31)->transform()->localPosition().y, restY);  // lifted
    EXPECT_TRUE(w.focus().PickRing()->activeInHierarchy());
    w.FocusPile(kColumn + 6);
    EXPECT_TRUE(w.focus().Ring()->activeInHierarchy());  // the pile it would go to
    w.Press(Key::Enter);
    w.Settle();
    EXPECT_EQ(w.Parent(31), 6);
    EXPECT_EQ(w.engine().GetStackHolderId().TABLEAU_STACK_HOLDER()[2], w.card(8)->RootItem()->Id());
    EXPECT_TRUE(w.card(8)->isOppened());  // the card it uncovered is turned, as after a drag
    EXPECT_EQ(w.Moves(), 1);
    EXPECT_EQ(w.stage().Moves().RecordedCommandCount(), 1u);
    EXPECT_EQ(w.focus().Picked(), nullptr);
    EXPECT_FALSE(w.focus().PickRing()->activeInHierarchy());
}

TEST(KeyFocus, ARefusedDropPutsTheRunBackAsARefusedDragDoes) {
    KeyWorld w;
    const size_t cues = w.Cues().size();
    w.FocusPile(kColumn + 1);
    w.Press(Key::Enter);  // the red two
    ASSERT_EQ(w.focus().Picked(), w.card(15));
    w.FocusPile(kColumn + 0);
    w.Press(Key::Enter);  // onto the king: refused
    w.Settle();
    EXPECT_EQ(w.Parent(15), 5);
    EXPECT_EQ(w.card(15)->transform()->localPosition().y, w.card(5)->offsetForAllChilds.y);
    EXPECT_EQ(w.Moves(), 0);
    EXPECT_EQ(w.stage().Moves().RecordedCommandCount(), 0u);
    ASSERT_GT(w.Cues().size(), cues);
    EXPECT_EQ(w.Cues().back(), "MissCard");

    // The stock takes no card either.
    w.FocusPile(kColumn + 1);
    w.Press(Key::Enter);
    w.FocusPile(StageKeyFocus::kStock);
    w.Press(Key::Enter);
    w.Settle();
    EXPECT_EQ(w.Parent(15), 5);
    EXPECT_EQ(w.Moves(), 0);
}

TEST(KeyFocus, EscPutsAPickedRunBackAndOnlyThenKeepsItsOwnMeaning) {
    KeyWorld w;
    w.FocusPile(kColumn + 2);
    const Vector3 rest = w.card(31)->transform()->localPosition();
    w.Press(Key::Enter);
    ASSERT_NE(w.focus().Picked(), nullptr);
    w.Press(Key::Escape);
    EXPECT_EQ(w.focus().Picked(), nullptr);
    EXPECT_EQ(w.card(31)->transform()->localPosition().y, rest.y);
    EXPECT_FALSE(Application::quitRequested());  // the table's Esc did not run
    EXPECT_EQ(w.Moves(), 0);
    w.Press(Key::Escape);
    // With nothing picked, Esc is the table's again: it asks whether to quit.
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_EQ(w.dialogs.back(), StageShortcuts::kQuitTitle);
}

TEST(KeyFocus, EnterOnTheStockDrawsAndRecyclesItWhenEmpty) {
    KeyWorld w;
    w.FocusPile(StageKeyFocus::kStock);
    CardItem* waste = w.view().GetDeckStack();
    for (int i = 1; i <= 24; ++i) {
        w.Press(Key::Enter);
        w.Settle();
    }
    EXPECT_EQ(w.engine().DeckRestCardsCount(), 0);
    EXPECT_EQ(int(waste->getChildCardsList().size()), 24);
    EXPECT_EQ(w.Moves(), 24);
    w.Press(Key::Enter);  // the empty stock: a recycle
    w.Settle();
    EXPECT_EQ(w.engine().DeckRestCardsCount(), 24);
    EXPECT_EQ(waste->Child(), nullptr);
    EXPECT_EQ(w.Moves(), 25);
    EXPECT_EQ(w.stage().Moves().RecordedCommandCount(), 25u);
}

TEST(KeyFocus, ADoubleEnterIsATapAndASlowOnePutsTheCardBack) {
    KeyWorld tapped;
    tapped.world.ClickAt(tapped.At(31));
    tapped.Settle();

    KeyWorld w;
    w.FocusPile(kColumn + 2);
    w.Press(Key::Enter);
    w.world.RunFor(StageKeyFocus::kDoublePress + 0.1);
    w.Press(Key::Enter);  // too late for a double: down again where it was
    w.Settle();
    EXPECT_EQ(w.focus().Picked(), nullptr);
    EXPECT_EQ(w.Parent(31), 8);
    EXPECT_EQ(w.Moves(), 0);

    w.Press(Key::Enter);
    w.Press(Key::Enter);
    w.Settle();
    EXPECT_EQ(w.Parent(31), tapped.Parent(31));
    EXPECT_EQ(w.Parent(31), 6);  // its best place
    EXPECT_EQ(w.Moves(), tapped.Moves());
    EXPECT_EQ(w.player().mScore, tapped.player().mScore);
    EXPECT_EQ(w.stage().Moves().RecordedCommandCount(), tapped.stage().Moves().RecordedCommandCount());
}

TEST(KeyFocus, KeysPassOnWhileTheCardsAreDealtAndWhileTheSolutionPlays) {
    KeyWorld w;
    w.Press(Key::Down);
    ASSERT_TRUE(w.focus().KeysAllowed());

    // A new deal: the cards are being dealt.
    const Solitaire* before = w.stage().GetSolitaire();
    w.stage().OnNewGamePressed();
    ASSERT_TRUE(w.world.StepUntil([&] { return w.view().IsDealing(); }, 45));
    w.world.Step();
    EXPECT_FALSE(w.focus().KeysAllowed());
    EXPECT_FALSE(w.focus().Ring()->activeInHierarchy());
    w.Press(Key::Enter);
    EXPECT_EQ(w.focus().Picked(), nullptr);
    w.DealSettled(before);
    EXPECT_TRUE(w.focus().KeysAllowed());

    // The stored solution playing.
    w.FocusPile(kColumn + 3);
    w.settings().isSolutionMode = true;
    w.stage().OnSolutionPressed();
    w.world.RunFor(StageManager::kReplayDelay + 0.5);  // dealt again, and the replay under way
    ASSERT_TRUE(w.stage().IsReplayingSolution());
    ASSERT_FALSE(w.view().IsDealing());
    EXPECT_FALSE(w.focus().KeysAllowed());
    EXPECT_FALSE(w.focus().Ring()->activeInHierarchy());
    w.Press(Key::Left);
    EXPECT_EQ(w.focus().FocusPile(), kColumn + 3);
}

}  // namespace
