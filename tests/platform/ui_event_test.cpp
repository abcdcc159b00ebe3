// The event system through the demo scene and small built scenes: click against drag, the
// topmost element, layers, non-interactable buttons and keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input_queue.h"
#include "platform/testing/demo_scene.h"
#include "platform/testing/test_world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/key_router.h"
#include "platform/ui/screen.h"

namespace {

// Records every pointer event an object receives.
struct Probe : Component,
               IPointerDownHandler,
               IPointerUpHandler,
               IPointerClickHandler,
               IBeginDragHandler,
               IDragHandler,
               IEndDragHandler {
    // Names in order of arrival, so tests can check the sequence as well as the set of events.
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData&) override { events.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
    // Puts the names in one line with single spaces, such as "down up click", so that a test
    // compares one string and a failure prints the whole sequence. With no events it gives an
    // empty string.
    std::string Joined() const {
        std::string s;
        for (auto& e : events) s += (s.empty() ? "" : " ") + e;
        return s;
    }
};

// Places a box by its centre, measured from the parent's lower-left corner because both anchors
// are {0, 0}. Directly under a canvas, that makes the centre a world position; under another box
// it is an offset from that box's corner. The Image is what the pointer can hit, so a box without
// it would receive nothing.
GameObject* Box(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size) {
    GameObject* go = CreateUIObject(name, parent);
    auto* rt = EnsureRectTransform(go);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    go->AddComponent<Image>();
    return go;
}

class DemoInputTest : public ::testing::Test {
protected:
    // The world member already exists when this runs, so the scene is built into it. The test
    // framework makes a new fixture for each test, which is why the click counters can be compared
    // with absolute numbers.
    void SetUp() override {
        BuildDemoScene();
        world.Step();
        state = GameObject::Find("Canvas")->GetComponent<DemoState>();
    }
    TestWorld world;
    // Belongs to the scene's Canvas object; the fixture just looks it up and does not free it.
    DemoState* state = nullptr;
};

TEST_F(DemoInputTest, ClickOnButtonCountsOnceAndDisabledButtonTakesNone) {
    world.ClickAt("Canvas/Buttons/Deal");
    EXPECT_EQ(state->dealClicks, 1);
    // The button is aimed at like any other, so a count of 0 shows that it refused the click, not
    // that the pointer missed it.
    world.ClickAt("Canvas/Buttons/Disabled");
    EXPECT_EQ(state->disabledClicks, 0);
    // Releasing elsewhere is no click.
    world.PressAt("Canvas/Buttons/Deal");
    world.ReleaseAt(Vector2{540, 900});
    // Still 1 from the first click: the press on Deal adds nothing when the release lands
    // somewhere else.
    EXPECT_EQ(state->dealClicks, 1);
}

TEST_F(DemoInputTest, DraggedCardFollowsThePointerAndIsNoClick) {
    auto* drag = GameObject::Find("Canvas/Cards/Card 2")->GetComponent<DemoDraggable>();
    // Card names count from 1 and CardCentre from 0, so index 1 is "Card 2".
    Vector2 from = demo::CardCentre(1);
    world.Drag(from, from + Vector2{0, -400}, 8);
    EXPECT_EQ(drag->drags, 1);
    EXPECT_EQ(drag->clicks, 0);
    EXPECT_FALSE(drag->dragging);
    Vector2 now = TestWorld::WorldCenter("Canvas/Cards/Card 2");
    // The card lags by the part of the move spent under the threshold, never more.
    float threshold = Screen::dragThresholdPixels() / Screen::scale();
    // The drag goes straight down, so x must not change.
    EXPECT_NEAR(now.x, from.x, 0.01);
    // The threshold is turned from pixels into world units first: 10 pixels at a scale of 0.5 are
    // 20 units. The card must then end between 400 and 379 units below its start, the extra 1
    // being slack for rounding.
    EXPECT_LT(now.y, from.y - 400 + threshold + 1);
    EXPECT_GE(now.y, from.y - 400);
    // The dragged card went to the top of its siblings.
    EXPECT_EQ(GameObject::Find("Canvas/Cards")->GetChild(4)->name(), "Card 2");
}

// Moves below and above the threshold, at two window sizes: the threshold is in screen pixels
// scaled with the window, so the same world move behaves the same.
TEST(EventSystemTest, ThresholdSeparatesClickFromDrag) {
    struct Case {
        int w, h;
        float moveWorld;  // how far the pointer moves before release, world units
        const char* expected;
    };
    // 10 px at 540 x 960 is 20 world units.
    const Case cases[] = {
        {540, 960, 0, "down up click"},
        {540, 960, 19, "down up click"},
        {540, 960, 21, "down begin drag up end"},
        {1080, 1920, 19, "down up click"},
        {1080, 1920, 21, "down begin drag up end"},
        {1920, 1080, 21, "down begin drag up end"},
    };
    // Each case gets its own world, so neither the window size nor a half-finished pointer state
    // carries over to the next one.
    for (const Case& c : cases) {
        TestWorld world;
        // Set before the canvas is made, so that the layout and the threshold both use this size
        // from the start.
        world.SetScreenSize(c.w, c.h);
        Canvas* canvas = CreateCanvas("Canvas");
        GameObject* box = Box("Box", canvas->gameObject(), {540, 960}, {300, 300});
        auto* probe = box->AddComponent<Probe>();
        world.Step();
        Vector2 at = TestWorld::WorldCenter(box);
        world.PressAt(at);
        // With a move of 0 or 19 this stays under the threshold of 20 and the release is a click.
        // With 21 the same call yields both "begin" and "drag", and the release then gives "up"
        // before "end", with no click.
        world.MoveTo(at + Vector2{c.moveWorld, 0});
        world.ReleaseAt(at + Vector2{c.moveWorld, 0});
        EXPECT_EQ(probe->Joined(), c.expected) << c.w << "x" << c.h << " move " << c.moveWorld;
    }
}

TEST(EventSystemTest, ReleaseAfterDragOutsideAndBackIsStillNoClick) {
    TestWorld world;
    Canvas* canvas = CreateCanvas("Canvas");
    GameObject* box = Box("Box", canvas->gameObject(), {540, 960}, {300, 300});
    auto* probe = box->AddComponent<Probe>();
    world.Step();
    world.PressAt(Vector2{540, 960});
    // A move of 540 units starts the drag and leaves the box, which ends at y = 1110. The events
    // still go to the box that was pressed.
    world.MoveTo(Vector2{540, 1500});
    world.MoveTo(Vector2{540, 960});
    world.ReleaseAt(Vector2{540, 960});
    // The release is exactly where the press was, yet there is no click: once a drag has begun,
    // the distance at release no longer matters. The two moves give one "drag" each, the first
    // with "begin" ahead of it.
    EXPECT_EQ(probe->Joined(), "down begin drag drag up end");
}

TEST(EventSystemTest, TopmostElementWinsAndEventsBubbleToAncestors) {
    TestWorld world;
    Canvas* canvas = CreateCanvas("Canvas");
    // Under covers x from 340 to 740 and Over from 440 to 640, so they overlap in the middle and
    // Under shows on both sides.
    GameObject* under = Box("Under", canvas->gameObject(), {540, 960}, {400, 400});
    GameObject* over = Box("Over", canvas->gameObject(), {540, 960}, {200, 200});
    auto* underProbe = under->AddComponent<Probe>();
    auto* overProbe = over->AddComponent<Probe>();
    // A child graphic without handlers passes its events to the nearest handling ancestor.
    GameObject* icon = Box("Icon", over, {100, 100}, {50, 50});
    world.Step();

    // This point is also the middle of Icon, which sits at {100, 100} inside the 200 wide Over.
    // The click reaches Over through Icon, its child.
    world.ClickAt(Vector2{540, 960});
    EXPECT_EQ(overProbe->Joined(), "down up click");
    EXPECT_TRUE(underProbe->events.empty());

    overProbe->events.clear();
    world.ClickAt(TestWorld::WorldCenter(icon));
    EXPECT_EQ(overProbe->Joined(), "down up click");

    // Outside the upper box the lower one takes it.
    world.ClickAt(Vector2{540 + 150, 960});
    // x = 690 is past Over's right edge at 640 but inside Under, which ends at 740.
    EXPECT_EQ(underProbe->Joined(), "down up click");

    // A graphic that is no raycast target, or an inactive one, lets the pointer through.
    underProbe->events.clear();
    over->GetComponent<Image>()->raycastTarget = false;
    // Icon has to go too: it lies over the same point and would otherwise take the click and pass
    // it up to Over.
    icon->SetActive(false);
    world.ClickAt(Vector2{540, 960});
    EXPECT_EQ(underProbe->Joined(), "down up click");

    // Sibling order is drawing order: moving the lower box last puts it on top.
    over->GetComponent<Image>()->raycastTarget = true;
    under->SetAsLastSibling();
    underProbe->events.clear();
    overProbe->events.clear();
    world.ClickAt(Vector2{540, 960});
    EXPECT_EQ(underProbe->Joined(), "down up click");
    EXPECT_TRUE(overProbe->events.empty());
}

TEST(EventSystemTest, TopLayerCanvasIsAboveDefaultWhateverTheOrder) {
    struct Case {
        const char* layerA;
        int orderA;
        const char* layerB;
        int orderB;
        const char* winner;
    };
    // A layer beats any order, as 0 in Top against 500 in Default shows, and the order counts
    // within one layer. The pairs are also given the other way round, so a result that merely
    // followed the order of creation would fail.
    const Case cases[] = {
        {"Top", 0, "Default", 500, "A"},   {"Default", 500, "Top", 0, "B"}, {"Default", 2, "Default", 1, "A"},
        {"Default", 1, "Default", 2, "B"}, {"Top", 201, "Top", 200, "A"},
    };
    for (const Case& c : cases) {
        TestWorld world;
        Canvas* a = CreateCanvas("A", c.layerA, c.orderA);
        Canvas* b = CreateCanvas("B", c.layerB, c.orderB);
        // Both boxes have the same place and size, so nothing but the sorting of their canvases
        // can pick the winner.
        auto* pa = Box("Box", a->gameObject(), {540, 960}, {300, 300})->AddComponent<Probe>();
        auto* pb = Box("Box", b->gameObject(), {540, 960}, {300, 300})->AddComponent<Probe>();
        world.Step();
        world.ClickAt(Vector2{540, 960});
        Probe* win = std::string(c.winner) == "A" ? pa : pb;
        Probe* lose = win == pa ? pb : pa;
        EXPECT_EQ(win->Joined(), "down up click") << c.layerA << c.orderA << " vs " << c.layerB << c.orderB;
        EXPECT_TRUE(lose->events.empty());
    }
}

TEST(EventSystemTest, GroupsAndRaycastersCanRefuseThePointer) {
    TestWorld world;
    Canvas* canvas = CreateCanvas("Canvas");
    GameObject* panel = CreateUIObject("Panel", canvas->gameObject());
    // The panel fills the canvas, so its lower-left corner is the canvas's and the button's centre
    // is still a world position.
    EnsureRectTransform(panel)->Stretch();
    GameObject* go = Box("Button", panel, {540, 960}, {300, 300});
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    button->onClick += [&] { clicks++; };
    auto* group = panel->AddComponent<CanvasGroup>();
    world.Step();

    group->interactable = false;  // hit, but the button refuses
    world.ClickAt(Vector2{540, 960});
    EXPECT_EQ(clicks, 0);
    // Each switch is set back before the next one is tried, so every refusal is tested by itself.
    group->interactable = true;
    group->blocksRaycasts = false;  // not even hit
    world.ClickAt(Vector2{540, 960});
    EXPECT_EQ(clicks, 0);
    group->blocksRaycasts = true;
    canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    world.ClickAt(Vector2{540, 960});
    EXPECT_EQ(clicks, 0);
    canvas->GetComponent<GraphicRaycaster>()->SetEnabled(true);
    world.ClickAt(Vector2{540, 960});
    // With all switches restored the same click counts, which proves that the zeros above came
    // from the switches and not from a missed button.
    EXPECT_EQ(clicks, 1);
    // A button made non-interactable between press and release takes no click either.
    world.PressAt(Vector2{540, 960});
    button->SetInteractable(false);
    world.ReleaseAt(Vector2{540, 960});
    // Interactability is checked at the release as well, not just at the press.
    EXPECT_EQ(clicks, 1);
}

TEST(EventSystemTest, ButtonTintShowsPressedAndDisabledStates) {
    TestWorld world;
    Canvas* canvas = CreateCanvas("Canvas");
    GameObject* go = Box("Button", canvas->gameObject(), {540, 960}, {300, 300});
    auto* button = go->AddComponent<Button>();
    Image* image = go->GetComponent<Image>();
    world.Step();
    // An enabled button sets its normal tint by itself, before any pointer event.
    EXPECT_EQ(image->transitionTint(), button->colors.normalColor);
    world.PressAt(Vector2{540, 960});
    EXPECT_EQ(image->transitionTint(), button->colors.pressedColor);
    EXPECT_TRUE(button->isPressed());
    world.ReleaseAt(Vector2{540, 960});
    EXPECT_EQ(image->transitionTint(), button->colors.normalColor);
    button->SetInteractable(false);
    // SetInteractable shows at once, without a step in between.
    EXPECT_EQ(image->transitionTint(), button->colors.disabledColor);
    world.PressAt(Vector2{540, 960});
    // A press on a disabled button must not bring up the pressed colour.
    EXPECT_EQ(image->transitionTint(), button->colors.disabledColor);
    // Ends the press, so that the pointer is not held down when the button is enabled again.
    world.ReleaseAt(Vector2{540, 960});
    // A group that refuses interaction greys the button out too.
    button->SetInteractable(true);
    canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    // The group's flag is a plain assignment that tells the button nothing, so the tint is checked
    // after a frame has run. The group sits on the canvas, an ancestor of the button.
    world.Step();
    EXPECT_EQ(image->transitionTint(), button->colors.disabledColor);
}

TEST(EventSystemTest, ExceptionInHandlerIsLoggedAndTheNextEventStillArrives) {
    struct Thrower : Component, IPointerClickHandler {
        int calls = 0;
        void OnPointerClick(PointerEventData&) override {
            // The call is counted before the throw. Two clicks therefore give 2 if the second one
            // still arrives, and the second returns normally.
            if (++calls == 1) throw std::logic_error("boom");
        }
    };
    TestWorld world;
    Canvas* canvas = CreateCanvas("Canvas");
    auto* t = Box("Box", canvas->gameObject(), {540, 960}, {300, 300})->AddComponent<Thrower>();
    world.Step();
    world.ClickAt(Vector2{540, 960});
    world.ClickAt(Vector2{540, 960});
    EXPECT_EQ(t->calls, 2);
    EXPECT_TRUE(world.Logged("boom"));
}

TEST(KeyRouterTest, NewestBindingOfExactKeyAndModifiersRuns) {
    TestWorld world;
    auto& keys = world.world().Service<KeyRouter>();
    std::vector<std::string> got;
    keys.Bind('z', KeyMod::Ctrl, [&] { got.push_back("undo"); });
    // Bind returns an id, which is kept so that this binding can be removed later without touching
    // the others on the same key.
    int table = keys.Bind(Key::Escape, 0, [&] { got.push_back("table esc"); });
    int screen = keys.Bind(Key::Escape, 0, [&] { got.push_back("screen esc"); });
    world.Step();
    world.KeyPress('z');  // no Ctrl: not bound
    world.KeyPress('z', KeyMod::Ctrl);
    // Both Escape bindings match, but one press runs just the newer, "screen esc". After that is
    // unbound, the next press falls back to "table esc".
    world.KeyPress(Key::Escape);
    keys.Unbind(screen);
    world.KeyPress(Key::Escape);
    keys.Unbind(table);
    // No Escape binding is left, so this press adds nothing to the list.
    world.KeyPress(Key::Escape);
    EXPECT_EQ(got, (std::vector<std::string>{"undo", "screen esc", "table esc"}));
}

TEST(KeyRouterTest, FirstBindingsAreAskedBeforeNewerOnesAndMayPassThePressOn) {
    TestWorld world;
    auto& keys = world.world().Service<KeyRouter>();
    std::vector<std::string> got;
    bool holding = false;
    // The handler's result decides what happens next: true ends the press here, false passes it on
    // to the ordinary bindings.
    int first = keys.BindFirst(Key::Escape, 0, [&] {
        if (!holding) return false;
        got.push_back("put back");
        holding = false;
        return true;
    });
    keys.Bind(Key::Escape, 0, [&] { got.push_back("screen esc"); });  // newer, yet asked second
    world.Step();
    // Nothing is held, so the first handler declines and "screen esc" runs.
    world.KeyPress(Key::Escape);
    holding = true;
    world.KeyPress(Key::Escape);
    // The press before this one cleared holding, so this one is passed on again.
    world.KeyPress(Key::Escape);
    keys.Unbind(first);
    // Set again on purpose: if the first handler were still bound, the next press would give "put
    // back" instead of "screen esc".
    holding = true;
    world.KeyPress(Key::Escape);
    EXPECT_EQ(got, (std::vector<std::string>{"screen esc", "put back", "screen esc", "screen esc"}));
}

TEST(EventSystemTest, PressesAndWheelTurnsCountAsPointerUses) {
    TestWorld world;
    world.Step();
    auto& events = world.world().Service<EventSystem>();
    // Compared against a starting value, so the test does not rely on the counter beginning at 0.
    const int before = events.pointerUses();
    world.KeyPress('h');
    EXPECT_EQ(events.pointerUses(), before);
    world.ClickAt(Vector2{100, 100});
    world.Scroll(Vector2{100, 100}, {0, 1});
    // The click adds one, for its press and not its release, and the wheel turn adds the other. No
    // canvas is made here, so a use counts even when there is nothing under the pointer.
    EXPECT_EQ(events.pointerUses(), before + 2);
}

}  // namespace
