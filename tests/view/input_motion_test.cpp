// Card input through the touch handlers, drops, shakes, the fan offsets and the follow motion.
#include "platform/time.h"
#include "tests/view/table_fixture.h"
#include "view/card_move.h"
#include "view/card_shaker_anim.h"
#include "view/card_touch_handler.h"
#include "view/smooth_movement_manager.h"

namespace viewtest {
namespace {

using InputTest = TableFixture;

// These tests call the handler's callbacks directly, so the order of the calls in a test stands
// for the order in which the pointer events would arrive.
CardTouchHandler* Touch(CardItem* c) {
    return c->GetComponent<CardTouchHandler>();
}

TEST_F(InputTest, ATapMovesTheCardToItsBestPlace) {
    Deal(5);
    // Find a tableau top card that the rules can place, and tap it. The deal is fixed and has one:
    // finding none means the rules lost a place.
    for (int i = 0; i < 7; ++i) {
        CardItem* top = Column(i)->TopItem();
        // NULL_CARD means the rules offer no place for this card, so the search goes on to the
        // next column.
        if (game->GetBetterPlace(top->Id()) == NULL_CARD) continue;
        Touch(top)->OnPress();
        Touch(top)->OnRelease();
        Settle();
        // Comparing the whole list checks both that the tap was reported for this card and that it
        // was reported once.
        EXPECT_EQ(clicks, std::vector<int>{top->Id()});
        EXPECT_NE(top->RootItem(), Column(i));
        EXPECT_EQ(ViewCards(), EngineCards());
        return;
    }
    FAIL() << "no tableau top card of deal 5 can be placed";
}

TEST_F(InputTest, APressThatBecomesADragIsNoTap) {
    Deal(5);
    CardItem* top = Column(3)->TopItem();
    CardTouchHandler* t = Touch(top);
    t->OnPress();
    t->OnBeginDrag();
    t->OnDragTo(top->transform()->position() + Vector3{5, 5, 0});
    // The release comes before the end of the drag, so the handler has to remember that a drag
    // began; otherwise this release would count as a tap.
    t->OnRelease();
    t->OnEndDrag();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(drops.size(), 1u);
    EXPECT_EQ(anywhere, 1);
}

TEST_F(InputTest, ADropFartherThanOneAndAHalfColumnsReturnsTheCard) {
    Deal(5);
    CardItem* top = Column(3)->TopItem();
    const Vector3 home = top->transform()->position();
    CardTouchHandler* t = Touch(top);
    t->OnPress();
    t->OnBeginDrag();
    const Vector3 far{home.x + 20, home.y - 700, 0};  // below every pile top
    t->OnDragTo(far);
    world.Step(2);
    EXPECT_EQ(top->transform()->position().xy(), far.xy());  // it follows the pointer
    t->OnEndDrag();
    ASSERT_EQ(drops.size(), 1u);
    // The drop is still reported once, with an empty candidate list because no pile top is in
    // reach.
    EXPECT_TRUE(drops[0].empty());
    Settle();
    // While dragged only x and y were compared; at rest the full position, z included, must be
    // exactly the old one.
    EXPECT_EQ(top->transform()->position(), home);
    EXPECT_EQ(top->RootItem(), Column(3));
    EXPECT_TRUE(top->allowClick());
}

TEST_F(InputTest, DropCandidatesAreThePileTopsInReachNearestFirst) {
    Deal(5);
    CardItem* top = Column(3)->TopItem();
    const float pitch = TableSceneLayout::kColumnPitch;
    EXPECT_FLOAT_EQ(scene.helper->maxRadiusToAttach, 1.5f * pitch);
    scene.helper->startDragCard(top);
    // The card is held 10 units left of column 4's top. Sideways, column 4 is 10 away and column 5
    // is one pitch + 10, both within 1.5 pitches. Columns 2 and 6 are about two pitches away and
    // fall outside. Column 3 is nearer than column 5 but is the card's own.
    scene.helper->dragCard(Column(4)->TopItem()->transform()->position() + Vector3{-10, 0, 0});
    world.Step();
    auto near = scene.helper->getNearestCards(top);
    ASSERT_EQ(near.size(), 2u);  // columns 4 and 5; its own column is never a candidate
    EXPECT_EQ(near[0], Column(4)->TopItem()->Id());
    EXPECT_EQ(near[1], Column(5)->TopItem()->Id());
}

TEST_F(InputTest, PressingACoveredWasteCardOnlyShakesIt) {
    Deal(5);
    // Two draws are needed so that the first card of the waste has another one lying on it, which
    // the assertion below confirms.
    executor->Execute(builder->CreateShiftDeckCommand(), true);
    executor->Execute(builder->CreateShiftDeckCommand(), true);
    Settle();
    CardItem* covered = Waste()->Child();
    ASSERT_TRUE(covered->Child());
    covered->SetAllowClick(true);  // even if the fan let it take input
    Touch(covered)->OnPress();
    EXPECT_TRUE(covered->shaker()->IsShaking());
    // A drag and a release after the refused press must have no effect either: no click, no tap
    // anywhere, and the card stays in the waste.
    Touch(covered)->OnBeginDrag();
    Touch(covered)->OnRelease();
    EXPECT_EQ(anywhere, 0);
    EXPECT_TRUE(clicks.empty());
    Settle();
    EXPECT_EQ(covered->RootItem(), Waste());
}

TEST_F(InputTest, TappingTheStockDrawsAndTheEmptyStockRecycles) {
    Deal(5);
    const auto dealt = ViewCards();
    for (int i = 0; i < 24 && Stock()->Child(); ++i) scene.deck->OnPress();
    Settle();
    EXPECT_EQ(Waste()->getChildCardsList().size(), 24u);
    EXPECT_EQ(ViewCards(), EngineCards());
    scene.deck->OnPress();  // the empty stock: recycle
    Settle();
    EXPECT_EQ(Stock()->getChildCardsList().size(), 24u);
    EXPECT_EQ(ViewCards(), EngineCards());
    while (executor->HasCommands()) executor->Unexecute();
    Settle();
    // Undoing every command goes back through the recycle and then the draws, so the table must
    // equal the snapshot taken before the first draw.
    EXPECT_EQ(ViewCards(), dealt);
}

TEST_F(InputTest, ShakingTwiceDoesNotDrift) {
    Deal(5);
    CardItem* top = Column(2)->TopItem();
    const Vector3 home = top->transform()->localPosition();
    top->shaker()->Shake();
    world.Step(2);
    EXPECT_NE(top->transform()->localPosition(), home);
    // The second shake starts while the card is displaced. If it took that place as its rest
    // position, the card would end up off its home.
    top->shaker()->Shake();
    world.Step(2);
    Settle();
    EXPECT_EQ(top->transform()->localPosition(), home);
}

// One fan to measure: the screen size, the number of cards in the column, whether the offset is
// for a face-down card, and the expected y offset.
struct OffsetCase {
    Vector2 screen;
    int length;
    bool close;
    float expected;
};

TEST(FanOffsetTest, TwelveCardColumnKeepsBaseOffsetsOnSixteenByNineAndShrinksOnFourByThree) {
    // A 12-card column is under the limit of 22 and keeps -40, but over the limit of 11 its
    // face-down offset shrinks to -13 * 40 / 24, about -21.67. Ten cards stay under 11 and keep
    // -40. The face-up offset is still -90 at 12 cards and drops to -13 * 99 / 20 = -64.35 at 20.
    const OffsetCase cases[] = {
        {{1080, 1920}, 12, true, -40},
        {{1080, 1920}, 12, false, -90},  // 16:9: limit 22
        {{1536, 2048}, 12, true, -13.f * 40 / 24},
        {{1536, 2048}, 12, false, -90},  // 4:3: limit 11
        {{1536, 2048}, 10, true, -40},
        {{1536, 2048}, 20, false, -13.f * 99 / 20},
        {{1920, 1080}, 12, true, -9.f * 40 / 24},  // landscape
    };
    for (const OffsetCase& c : cases) {
        ViewScreen::Override(c.screen);
        EXPECT_NEAR(CardItem::OffSetChildCard(c.length, c.close), c.expected, 1e-4)
            << c.screen.x << "x" << c.screen.y << " length " << c.length << " close " << c.close;
    }
    // The override outlives the loop, so the portrait size is put back for the tests that run
    // afterwards.
    ViewScreen::Override({1080, 1920});
}

TEST(CardMoveTest, FollowsAMovingDestinationAndArrivesWhereItEnds) {
    // At 45 steps a second, the 22 steps below last about 0.49 s and carry the destination 440
    // units right and 110 up.
    TestWorld world(1.0 / 45.0);
    auto* speeds = GameObject::Create("Speeds")->AddComponent<SmoothMovementManager>();
    speeds->speedMove = 0.06f;
    speeds->SetMovingSpeed(Speed::Move);
    GameObject* dest = GameObject::Create("Destination");
    GameObject* card = GameObject::Create("Card");
    auto* move = card->AddComponent<CardMove>();
    bool arrived = false;
    move->Move(1, card, dest, {0, -90}, [&] { arrived = true; });
    // The destination runs away for half a second, then stops.
    for (int i = 0; i < 22; ++i) {
        Vector3 p = dest->transform()->position();
        dest->transform()->SetPosition({p.x + 20, p.y + 5, 0});
        world.Step();
    }
    EXPECT_FALSE(arrived);
    ASSERT_TRUE(world.StepUntil([&] { return arrived; }, 200));
    const Vector3 end = dest->transform()->position();
    // The card must land on the destination's final place plus the {0, -90} offset given at the
    // start, not on where the destination was when the move began.
    EXPECT_EQ(card->transform()->position().xy(), (Vector2{end.x, end.y - 90}));
    EXPECT_EQ(move->moveType, CardMoveType::None);
}

TEST(CardMoveTest, SpeedSelectorKeepsItsKindForAnUnknownValue) {
    TestWorld world;
    auto* speeds = GameObject::Create("Speeds")->AddComponent<SmoothMovementManager>();
    EXPECT_FLOAT_EQ(speeds->GetSmoothSpeed(), 10.f);
    EXPECT_FLOAT_EQ(speeds->GetDistanceMove(), 5.f);
    speeds->speedUndo = 0.07f;
    speeds->SetMovingSpeed(Speed::Undo);
    EXPECT_FLOAT_EQ(speeds->GetSmoothSpeed(), 0.07f);
    speeds->SetMovingSpeed(Speed(42));
    // The unknown value is stored as the current type, yet the smooth speed stays at the 0.07
    // chosen by Undo.
    EXPECT_EQ(int(speeds->currentSpeedType), 42);
    EXPECT_FLOAT_EQ(speeds->GetSmoothSpeed(), 0.07f);
}

}  // namespace
}  // namespace viewtest

namespace viewtest {
namespace {

// The idle hint and a refused tap shake the card long enough for a person to see it.
TEST_F(InputTest, AShakeLastsAboutHalfASecond) {
    Deal(5);
    CardItem* top = Column(2)->TopItem();
    const Vector3 home = top->transform()->localPosition();
    top->shaker()->Shake();
    world.RunFor(0.3);
    EXPECT_TRUE(top->shaker()->IsShaking());
    float widest = 0;
    // The card swings to both sides, so one frame could catch it close to home; the widest of
    // three frames is taken instead.
    for (int i = 0; i < 3; ++i) {
        world.Step();
        widest = std::max(widest, std::abs(top->transform()->localPosition().x - home.x));
    }
    EXPECT_GT(widest, 4.f);
    // Still shaking after 0.3 s and finished after this second 0.3 s, the shake is held to roughly
    // half a second.
    world.RunFor(0.3);
    EXPECT_FALSE(top->shaker()->IsShaking());
    EXPECT_EQ(top->transform()->localPosition(), home);
}

}  // namespace
}  // namespace viewtest
