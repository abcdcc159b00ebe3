// The same input through the real pointer path: raw events, the event system, the cards' images.
#include "tests/view/table_fixture.h"

namespace viewtest {
namespace {

using PointerInputTest = TableFixture;

Vector2 Centre(CardItem* c) {
    return c->transform()->position().xy();
}

TEST_F(PointerInputTest, ClickingTheStockDrawsAndClickingATableauCardTapsIt) {
    Deal(5);
    world.ClickAt(Centre(Stock()));
    Settle();
    EXPECT_EQ(Waste()->getChildCardsList().size(), 1u);
    EXPECT_EQ(ViewCards(), EngineCards());

    CardItem* top = Column(4)->TopItem();
    world.ClickAt(Centre(top));
    EXPECT_EQ(clicks, std::vector<int>{top->Id()});
    // A click on the covered part of a column reaches the face-down card, which is no tap.
    clicks.clear();
    CardItem* hidden = Column(4)->Child();
    world.ClickAt(Centre(hidden) + Vector2{0, 60});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerInputTest, ATapOnTheBareTableCountsAsATapAnywhere) {
    Deal(5);
    world.ClickAt(Vector2{540, 300});
    EXPECT_EQ(anywhere, 1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerInputTest, DraggingACardFarAwayBringsItBack) {
    Deal(5);
    CardItem* top = Column(2)->TopItem();
    const Vector3 home = top->transform()->position();
    world.Drag(Centre(top), Centre(top) + Vector2{30, -800}, 6);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_TRUE(drops[0].empty());
    EXPECT_TRUE(clicks.empty());
    Settle();
    EXPECT_EQ(top->transform()->position(), home);
}

TEST_F(PointerInputTest, DroppingOnAPileTopOffersItFirst) {
    Deal(5);
    CardItem* top = Column(2)->TopItem();
    CardItem* target = Column(3)->TopItem();
    world.Drag(Centre(top), Centre(target) + Vector2{8, -20}, 6);
    ASSERT_EQ(drops.size(), 1u);
    ASSERT_FALSE(drops[0].empty());
    EXPECT_EQ(drops[0][0], target->Id());
    Settle();
    EXPECT_EQ(ViewCards(), EngineCards());
}

}  // namespace
}  // namespace viewtest

namespace viewtest {
namespace {

// A card grabbed off its centre stays under the pointer at the same place while dragged.
TEST_F(PointerInputTest, ADraggedCardKeepsItsGrabOffset) {
    Deal(5);
    CardItem* top = Column(2)->TopItem();
    const Vector2 grab = Centre(top) + Vector2{-40, 50};
    world.PressAt(grab);
    for (int i = 1; i <= 4; ++i) world.MoveTo(grab + Vector2{25.f * float(i), -60.f * float(i)});
    world.Step();
    const Vector2 pointer = grab + Vector2{100, -240};
    EXPECT_NEAR(Centre(top).x, pointer.x + 40, 0.5);
    EXPECT_NEAR(Centre(top).y, pointer.y - 50, 0.5);
    world.ReleaseAt(pointer);
}

}  // namespace
}  // namespace viewtest

namespace viewtest {
namespace {

// While a card is dragged over a pile, that pile glows under it; the glow goes with the drop.
TEST_F(PointerInputTest, ThePileUnderADraggedCardIsLit) {
    Deal(5);
    CardItem* top = Column(2)->TopItem();
    CardItem* target = Column(3)->TopItem();
    const Vector2 from = Centre(top);
    const Vector2 over = Centre(target) + Vector2{8, -20};
    world.PressAt(from);
    for (int i = 1; i <= 4; ++i) world.MoveTo(from + (over - from) * (float(i) / 4.f));
    world.Step();
    GameObject* glow = GameObject::Find("DropHighlight");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->transform()->position().xy(), Centre(target));
    // Far from every pile, nothing is lit.
    world.MoveTo(from + Vector2{30, -800});
    world.Step();
    EXPECT_EQ(GameObject::Find("DropHighlight"), nullptr);
    world.MoveTo(over);
    EXPECT_NE(GameObject::Find("DropHighlight"), nullptr);
    world.ReleaseAt(over);
    EXPECT_EQ(GameObject::Find("DropHighlight"), nullptr);
}

}  // namespace
}  // namespace viewtest
