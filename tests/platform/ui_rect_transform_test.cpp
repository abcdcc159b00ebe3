// Rect transform maths: anchors, pivot and offsets to world corners under the reference scaler,
// at several game-view sizes, and the screen pixels those corners land on.
#include <gtest/gtest.h>

#include "platform/testing/test_world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen.h"

namespace {

void ExpectNear(Vector2 a, Vector2 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 0.01) << what;
    EXPECT_NEAR(a.y, b.y, 0.01) << what;
}

TEST(ScreenTest, LetterBoxKeepsTheReferenceAspectCentred) {
    struct Case {
        int w, h;
        Screen::ViewRect view;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},
        {800, 600, {231, 0, 338, 600}},
        {1920, 1080, {656, 0, 608, 1080}},
        {540, 1200, {0, 120, 540, 960}},
    };
    for (const Case& c : cases) {
        auto v = Screen::LetterBox(c.w, c.h);
        EXPECT_EQ(v.x, c.view.x) << c.w << "x" << c.h;
        EXPECT_EQ(v.y, c.view.y) << c.w << "x" << c.h;
        EXPECT_EQ(v.width, c.view.width) << c.w << "x" << c.h;
        EXPECT_EQ(v.height, c.view.height) << c.w << "x" << c.h;
    }
}

// The same layout at several game views: a top-right badge with a fixed size, a stretched panel
// with margins and a bottom-centre bar stretched across the width.
TEST(RectTransformTest, AnchorsAndOffsetsToWorldCornersUnderTheScaler) {
    struct Case {
        int w, h;      // game view in pixels
        float worldW;  // the view's world width; the world height is always 1920
        float pixelsPerUnit;
    };
    const Case cases[] = {
        {540, 960, 1080, 0.5f},
        {1080, 1920, 1080, 1},
        {338, 600, 338 / 0.3125f, 0.3125f},  // 800 x 600 window, letter-boxed
        {1920, 1080, 1920 / 0.5625f, 0.5625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        TestWorld world;
        world.SetScreenSize(c.w, c.h);
        Canvas* canvas = CreateCanvas("Canvas");
        EXPECT_NEAR(canvas->scaleFactor(), c.pixelsPerUnit, 1e-5);
        ExpectNear(Screen::worldSize(), {c.worldW, 1920}, "world size");

        auto* badge = EnsureRectTransform(CreateUIObject("Badge", canvas->gameObject()));
        badge->SetAnchors({1, 1}, {1, 1});
        badge->SetPivot({1, 1});
        badge->SetSizeDelta({200, 100});
        badge->SetAnchoredPosition({-10, -20});
        auto bc = badge->GetWorldCorners();
        ExpectNear(bc[0], {c.worldW - 210, 1800}, "badge bottom-left");
        ExpectNear(bc[2], {c.worldW - 10, 1900}, "badge top-right");
        // The corner lands on the pixel the scaler promises.
        Vector2 px = Screen::WorldToScreen(bc[2]);
        EXPECT_NEAR(px.x, float(c.w) - 10 * c.pixelsPerUnit, 0.05);
        EXPECT_NEAR(px.y, float(c.h) - 20 * c.pixelsPerUnit, 0.05);

        auto* panel = EnsureRectTransform(CreateUIObject("Panel", canvas->gameObject()));
        panel->Stretch();
        panel->SetOffsetMin({10, 20});
        panel->SetOffsetMax({-30, -40});
        auto pc = panel->GetWorldCorners();
        ExpectNear(pc[0], {10, 20}, "panel bottom-left");
        ExpectNear(pc[1], {10, 1880}, "panel top-left");
        ExpectNear(pc[2], {c.worldW - 30, 1880}, "panel top-right");
        ExpectNear(pc[3], {c.worldW - 30, 20}, "panel bottom-right");
        ExpectNear(panel->offsetMin(), {10, 20}, "offsets read back");
        ExpectNear(panel->offsetMax(), {-30, -40}, "offsets read back");

        // A child of the panel: a bar across its bottom, 150 high, pivot at its top.
        auto* bar = EnsureRectTransform(CreateUIObject("Bar", panel->gameObject()));
        bar->SetAnchors({0, 0}, {1, 0});
        bar->SetPivot({0.5f, 1});
        bar->SetSizeDelta({-100, 150});
        bar->SetAnchoredPosition({0, 150});
        Rect r = bar->WorldRect();
        ExpectNear(r.min(), {60, 20}, "bar min");
        ExpectNear(r.max(), {c.worldW - 80, 170}, "bar max");
        EXPECT_NEAR(bar->rect().width, c.worldW - 40 - 100, 0.01);
    }
}

TEST(RectTransformTest, PositionsSizesAndRotationRoundTrip) {
    TestWorld world;
    Canvas* canvas = CreateCanvas("Canvas");
    auto* box = EnsureRectTransform(CreateUIObject("Box", canvas->gameObject()));
    box->SetAnchors({0, 0}, {0, 0});
    box->SetSizeDelta({100, 50});
    box->SetAnchoredPosition({300, 400});
    // Anchored at the canvas's lower-left corner, so the anchored position is the world position.
    ExpectNear(box->position().xy(), {300, 400}, "position");
    box->SetPosition({500, 600, 0});
    ExpectNear(box->anchoredPosition(), {500, 600}, "set position moves the anchored position");

    // A rotated and scaled parent carries its children.
    box->SetLocalRotation(90);
    box->SetLocalScale({2, 2, 1});
    auto* child = EnsureRectTransform(CreateUIObject("Child", box->gameObject()));
    child->SetSizeDelta({10, 10});
    child->SetAnchoredPosition({20, 0});
    ExpectNear(child->position().xy(), {500, 640}, "rotated child");
    EXPECT_NEAR(child->rotation(), 90, 1e-4);
    EXPECT_TRUE(child->ContainsWorldPoint({500, 640}));
    EXPECT_FALSE(child->ContainsWorldPoint({540, 600}));

    // Size along one axis with stretched anchors keeps the margins' meaning.
    auto* strip = EnsureRectTransform(CreateUIObject("Strip", canvas->gameObject()));
    strip->SetAnchors({0, 0.5f}, {1, 0.5f});
    strip->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    strip->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 80);
    EXPECT_NEAR(strip->rect().width, 500, 0.01);
    EXPECT_NEAR(strip->rect().height, 80, 0.01);
    EXPECT_NEAR(strip->sizeDelta().x, 500 - 1080, 0.01);

    // Pinned to edges: 30 from the right, 40 from the top, whatever the pivot.
    auto* pin = EnsureRectTransform(CreateUIObject("Pin", canvas->gameObject()));
    pin->SetPivot({0.2f, 0.7f});
    pin->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 30, 200);
    pin->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 40, 100);
    EXPECT_EQ(pin->WorldRect(), (Rect{1080 - 230, 1920 - 140, 200, 100}));
    pin->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 10, 50);
    pin->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Bottom, 20, 60);
    EXPECT_EQ(pin->WorldRect(), (Rect{10, 20, 50, 60}));
}

TEST(RectTransformTest, CanvasWithoutScalerCountsInPixels) {
    TestWorld world;
    world.SetScreenSize(540, 960);
    GameObject* go = CreateUIObject("Raw");
    go->AddComponent<Canvas>();
    auto* box = EnsureRectTransform(CreateUIObject("Box", go));
    box->SetSizeDelta({100, 100});
    // 100 pixels at half scale are 200 world units.
    EXPECT_NEAR(box->WorldRect().width, 200, 0.01);
    ExpectNear(box->WorldRect().center(), {540, 960}, "centre");
}

TEST(RectTransformTest, CanvasUnderAMovedObjectStillCoversTheView) {
    TestWorld world;
    GameObject* manager = GameObject::Create("_GUIManager");
    manager->transform()->SetPosition({540, 960, 0});
    Canvas* canvas = CreateCanvas("RootCanvas", "Default", 100, manager);
    auto corners = canvas->rectTransform()->GetWorldCorners();
    ExpectNear(corners[0], {0, 0}, "bottom-left");
    ExpectNear(corners[2], {1080, 1920}, "top-right");
}

}  // namespace
