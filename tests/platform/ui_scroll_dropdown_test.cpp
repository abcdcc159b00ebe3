// The scroll view (drag, clamping at the edges, inertia, pages, clipped buttons) and the
// dropdown (open, choose, value changed once, close outside), driven by injected pointer input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/test_world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace {

// Injects pointer drags, clicks and wheel steps into a headless world, then checks what a scroll
// view, a paged scroller and a dropdown make of them. The two fixtures build their widget tree in
// SetUp and record callbacks in vectors, so a test can check both the resulting state and how
// often listeners ran. Input and frame steps go through the TestWorld, and positions are read back
// as world rectangles with y pointing up. Expected coordinates assume a canvas centred at (540,
// 960), so resizing a widget means recalculating the numbers in its tests. Rt is the shorthand the
// builders use to reach an object's rectangle.
RectTransform* Rt(GameObject* go) {
    return EnsureRectTransform(go);
}

// A 600 x 800 viewport centred at (540, 960) over a column of ten 200-high rows, each a button.
class ScrollViewTest : public ::testing::Test {
protected:
    // Runs after the world member is constructed, which the creation calls rely on, since none of
    // them is handed a world.
    void SetUp() override {
        Canvas* canvas = CreateCanvas("Canvas");
        GameObject* view = CreateUIObject("Scroll View", canvas->gameObject());
        Rt(view)->SetSizeDelta({600, 800});
        view->AddComponent<Image>()->SetColor(Color::FromRGB(0x333333));
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;

        GameObject* content = CreateUIObject("Content", view);
        auto* crt = Rt(content);
        // The content is tied to the viewport's top edge with its pivot at its own top, so extra
        // height grows downwards and the rest position has the tops aligned. A centred pivot would
        // break the starting value that the tests expect.
        crt->SetAnchors({0, 1}, {1, 1});
        crt->SetPivot({0.5f, 1});
        crt->SetSizeDelta({0, 0});
        auto* column = content->AddComponent<VerticalLayoutGroup>();
        // The column takes its height from its rows, 10 * 200 = 2000, which replaces the zero
        // height set above. Against the 800-high viewport this leaves 1200 units of travel.
        column->fitContentHeight = true;
        column->childControlWidth = column->childForceExpandWidth = true;
        for (int i = 0; i < 10; ++i) {
            GameObject* row = CreateUIObject("Row " + std::to_string(i), content);
            Rt(row)->SetSizeDelta({600, 200});
            row->AddComponent<Image>();
            // The index is captured by value, so each row reports its own number after the loop
            // has ended.
            row->AddComponent<Button>()->onClick.AddListener([this, i] { clicked.push_back(i); });
        }
        scroll->content = crt;
        column->Rebuild();
        world.Step();
    }
    // Reads the rectangle afresh on each call. It rises as the view scrolls down, because the
    // content moves up past the viewport.
    float ContentTop() const { return scroll->content->WorldRect().yMax(); }

    TestWorld world;
    ScrollRect* scroll = nullptr;
    std::vector<int> clicked;
    // World y of the viewport's edges, 1360 and 560.
    const float viewTop = 960 + 400, viewBottom = 960 - 400;
};

TEST_F(ScrollViewTest, DragScrollsAndClampsAtBothEnds) {
    // Without inertia the content rests where the pointer leaves it, so exact positions can be
    // compared.
    scroll->inertia = false;
    EXPECT_NEAR(ContentTop(), viewTop, 0.01);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);

    world.Drag(Vector2{540, 900}, Vector2{540, 1200}, 6);
    EXPECT_NEAR(ContentTop(), viewTop + 300, 0.01);  // follows the pointer exactly
    // The position runs from 1 at the top to 0 at the bottom: 300 of the 1200 units of travel
    // gives 0.75.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 300.f / 1200.f, 1e-4);
    world.Step(10);
    EXPECT_NEAR(ContentTop(), viewTop + 300, 0.01);  // no inertia: stays
    EXPECT_TRUE(clicked.empty());                    // the press on a row became a drag

    // The drag asks for 1100 units when 900 remain, so the content's bottom edge must stop at the
    // viewport's bottom edge.
    world.Drag(Vector2{540, 700}, Vector2{540, 1800}, 6);  // far past the end
    EXPECT_NEAR(scroll->content->WorldRect().yMin(), viewBottom, 0.01);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4);

    // From the very end, the first two drags bring the content down by 500 and 700, exactly the
    // whole 1200, so the third begins at the top and tests the clamp alone. Each press starts
    // between 560 and 1360, inside the viewport, though some releases fall outside it.
    world.Drag(Vector2{540, 600}, Vector2{540, 100}, 3);
    world.Drag(Vector2{540, 1300}, Vector2{540, 600}, 3);
    world.Drag(Vector2{540, 1300}, Vector2{540, 200}, 3);  // past the top
    EXPECT_NEAR(ContentTop(), viewTop, 0.01);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
}

TEST_F(ScrollViewTest, ClicksReachVisibleRowsOnlyAndWheelScrolls) {
    // Row 0 spans 1360..1160; row 4 lies below the viewport, clipped by the mask.
    world.ClickAt(Vector2{540, 1300});
    // Row 4 spans 560 to 360, so its centre is at 460, outside the viewport although the button is
    // there. The click on it must add nothing to the list.
    Vector2 row4 = TestWorld::WorldCenter("Canvas/Scroll View/Content/Row 4");
    EXPECT_LT(row4.y, viewBottom);
    world.ClickAt(row4);
    EXPECT_EQ(clicked, std::vector<int>{0});

    world.Scroll(Vector2{540, 960}, {0, -5});  // five steps down
    EXPECT_NEAR(ContentTop(), viewTop + 5 * scroll->scrollSensitivity, 0.01);
}

TEST_F(ScrollViewTest, FlickGlidesOnWithInertiaAndStops) {
    world.Drag(Vector2{540, 800}, Vector2{540, 1100}, 3);  // 100 units a frame
    float atRelease = ContentTop();
    world.Step(5);
    float later = ContentTop();
    // The pointer is already up, so this movement comes from the speed gathered during the drag.
    EXPECT_GT(later, atRelease + 50);
    world.Step(600);
    float rest = ContentTop();
    world.Step(10);
    // Exact equality over ten more frames shows that the glide has really ended and is not still
    // creeping.
    EXPECT_FLOAT_EQ(ContentTop(), rest);
    EXPECT_NEAR(scroll->velocity().y, 0, 1e-3);
    EXPECT_LE(scroll->content->WorldRect().yMin(), viewBottom + 0.01);  // never past the end
}

// Three 600-wide pages side by side in a 600-wide view.
TEST(ScrollPagingTest, ReleaseSettlesOnAPage) {
    TestWorld world;
    Canvas* canvas = CreateCanvas("Canvas");
    GameObject* view = CreateUIObject("Pages", canvas->gameObject());
    Rt(view)->SetSizeDelta({600, 800});
    view->AddComponent<Image>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->vertical = false;
    scroll->pageCount = 3;
    GameObject* content = CreateUIObject("Content", view);
    auto* crt = Rt(content);
    // Anchored and pivoted on the left edge, so page p is in view when the content's left edge is
    // 600 * p to the left of the view's.
    crt->SetAnchors({0, 0}, {0, 1});
    crt->SetPivot({0, 0.5f});
    crt->SetSizeDelta({1800, 0});
    scroll->content = crt;
    std::vector<int> pages;
    scroll->onPageChanged.AddListener([&](int p) { pages.push_back(p); });
    world.Step();
    auto contentLeft = [&] { return crt->WorldRect().xMin(); };
    const float viewLeft = 540 - 300;
    EXPECT_NEAR(contentLeft(), viewLeft, 0.01);

    struct Case {
        float drag;  // pointer move in x; negative shows the next page
        int page;
    };
    // The cases run in order, each from the page the one before it left. For example, 250 from
    // page 2 puts the content at -950, still nearest to page 2, yet it must settle on page 1
    // because the move exceeds 120.
    const Case cases[] = {
        {-60, 0},              // too short: back to the first page
        {-150, 1},             // a quarter of the view: the next page
        {-500, 2}, {-500, 2},  // the last page stays
        {250, 1},  {130, 0},   // less than half a page but past the switch fraction (120)
    };
    for (const Case& c : cases) {
        world.Drag(Vector2{540, 960}, Vector2{540 + c.drag, 960}, 4);
        // Gives the view time to slide onto the page before its position is compared.
        world.RunFor(0.5);
        EXPECT_EQ(scroll->currentPage(), c.page) << c.drag;
        EXPECT_NEAR(contentLeft(), viewLeft - 600 * float(c.page), 0.01) << c.drag;
    }
    // Six drags give four reports: the short first drag and the second -500 settle on the page
    // they began on and must not notify.
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 1, 0}));

    // The position is read with no frame in between, so passing false has to move the content at
    // once.
    scroll->ScrollToPage(2, false);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-4);
    scroll->ScrollToPage(7, false);  // out of range: the last page
    EXPECT_EQ(scroll->currentPage(), 2);
}

class DropdownTest : public ::testing::Test {
protected:
    void SetUp() override {
        Canvas* canvas = CreateCanvas("Canvas");
        GameObject* go = CreateUIObject("Country", canvas->gameObject());
        Rt(go)->SetSizeDelta({500, 100});
        // The dropdown is centred at (540, 1260) and covers x 290 to 790, which keeps the point
        // (100, 100) used below well outside it.
        Rt(go)->SetAnchoredPosition({0, 300});
        go->AddComponent<Image>();
        dropdown = go->AddComponent<Dropdown>();
        GameObject* label = CreateUIObject("Label", go);
        Rt(label)->Stretch();
        dropdown->captionText = label->AddComponent<Text>();
        dropdown->AddOptions({"US United States", "GB United Kingdom", "DE Germany"});
        dropdown->onValueChanged.AddListener([this](int v) { changes.push_back(v); });
        dropdown->onItemCreated = [this](GameObject* item, int) { items.push_back(item->name()); };
        world.Step();
    }
    std::string Caption() const { return dropdown->captionText->text(); }

    TestWorld world;
    Dropdown* dropdown = nullptr;
    std::vector<int> changes;
    std::vector<std::string> items;
};

TEST_F(DropdownTest, OpenChooseAndValueChangedOnce) {
    // No value has been chosen yet, so the caption must already show option 0.
    EXPECT_EQ(Caption(), "US United States");
    world.ClickAt("Canvas/Country");
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_EQ(items, (std::vector<std::string>{"Item 0: US United States", "Item 1: GB United Kingdom",
                                               "Item 2: DE Germany"}));
    // The open list is a child of the canvas, not of the dropdown, and its rows are found by index
    // and option text.
    GameObject* label = GameObject::Find("Canvas/Dropdown List/Item 2: DE Germany/Item Label");
    ASSERT_NE(label, nullptr);
    // The list opens below the dropdown, one row per option.
    EXPECT_LT(TestWorld::WorldCenter(label).y, TestWorld::WorldCenter("Canvas/Country").y);

    world.ClickAt("Canvas/Dropdown List/Item 2: DE Germany");
    world.Step();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(GameObject::Find("Canvas/Dropdown List"), nullptr);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(Caption(), "DE Germany");
    EXPECT_EQ(changes, std::vector<int>{2});

    // The same option again changes nothing.
    world.ClickAt("Canvas/Country");
    world.ClickAt("Canvas/Dropdown List/Item 2: DE Germany");
    world.Step();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(changes, std::vector<int>{2});
}

TEST_F(DropdownTest, ClickOutsideClosesWithoutChangeAndQuietSetter) {
    world.ClickAt("Canvas/Country");
    ASSERT_TRUE(dropdown->IsExpanded());
    world.ClickAt(Vector2{100, 100});
    world.Step();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(GameObject::Find("Canvas/Blocker"), nullptr);
    EXPECT_TRUE(changes.empty());

    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(Caption(), "GB United Kingdom");
    // The value is already 1 from the quiet setter, so this call must not notify. The next one
    // clamps 99 to 2 and accounts for the single recorded change.
    dropdown->SetValue(1);
    dropdown->SetValue(99);  // clamped to the last option
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(changes, std::vector<int>{2});

    dropdown->SetInteractable(false);
    world.ClickAt("Canvas/Country");
    EXPECT_FALSE(dropdown->IsExpanded());
}

}  // namespace
