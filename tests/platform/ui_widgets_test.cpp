// Toggles and groups, the slider under the pointer, layout groups, the animator's parameters
// and the particle emitter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/test_world.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/particle_emitter.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace {

// Drives toggles, a slider, layout groups, an animator and a particle emitter, each in its own
// small world, and compares their state and reported events with values worked out by hand. Box
// builds the image-backed rectangles that the clickable widgets and the layout children are made
// from. Pointer tests step the world once before the first input, while the layout test calls
// Rebuild and reads the rectangles directly. The animator and particle tests use 0.02 s frames, so
// their step counts follow from the durations they set.
GameObject* Box(const std::string& name, GameObject* parent, Vector2 anchored, Vector2 size) {
    GameObject* go = CreateUIObject(name, parent);
    auto* rt = EnsureRectTransform(go);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(anchored);
    go->AddComponent<Image>();
    return go;
}

TEST(ToggleTest, GroupKeepsOneOnAndReportsChanges) {
    TestWorld world;
    Canvas* canvas = CreateCanvas("Canvas");
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    std::vector<std::string> log;
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        // The toggles are centred at x 240, 540 and 840 with 100 units between them, so a click on
        // one cannot land on another.
        GameObject* go =
            Box("T" + std::to_string(i), canvas->gameObject(), {-300.f + 300.f * float(i), 0}, {200, 200});
        GameObject* check = Box("Check", go, {0, 0}, {50, 50});
        auto* t = go->AddComponent<Toggle>();
        t->graphic = check->GetComponent<Image>();
        // The starting state is set before the group and the listener are attached, which keeps
        // setup out of the log.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        t->onValueChanged.AddListener(
            [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    world.Step();
    world.ClickAt("Canvas/T2");
    // Choosing another toggle reports the old one going off before the new one comes on.
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
    // The check mark follows the state through its image's enabled flag.
    EXPECT_FALSE(toggles[0]->graphic->enabled());
    EXPECT_TRUE(toggles[2]->graphic->enabled());
    // The one that is on stays on when clicked, unless the group allows none.
    log.clear();
    // Clicking the toggle that is already on must neither change it nor notify.
    world.ClickAt("Canvas/T2");
    EXPECT_TRUE(log.empty());
    group->allowSwitchOff = true;
    world.ClickAt("Canvas/T2");
    EXPECT_EQ(log, std::vector<std::string>{"2-"});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST(SliderTest, PressAndDragSetTheValueAndMoveTheFill) {
    TestWorld world;
    Canvas* canvas = CreateCanvas("Canvas");
    GameObject* go = Box("Slider", canvas->gameObject(), {0, 0}, {1000, 60});
    GameObject* fill = CreateUIObject("Fill", go);
    auto* frt = EnsureRectTransform(fill);
    // With no size of its own, the fill's width comes from the anchors, so it directly shows the
    // slider's fraction.
    frt->SetSizeDelta({0, 0});
    // Keeps the fill from catching the pointer in place of the slider beneath it.
    fill->AddComponent<Image>()->raycastTarget = false;
    auto* slider = go->AddComponent<Slider>();
    slider->fillRect = frt;
    slider->SetMaxValue(10);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    world.Step();

    // The track spans x 40 to 1040, so 290 is a quarter of the way: 2.5 out of 10, and a fill 250
    // wide.
    world.PressAt(Vector2{540 - 500 + 250, 960});  // a quarter along
    EXPECT_NEAR(slider->value(), 2.5f, 1e-4);
    EXPECT_NEAR(frt->WorldRect().width, 250, 0.01);
    // x 1140 is 100 beyond the track's end. The drag still holds the slider there and gives the
    // maximum.
    world.MoveTo(Vector2{540 + 600, 960});  // past the end: clamped
    world.ReleaseAt(Vector2{540 + 600, 960});
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    slider->SetValueWithoutNotify(7);
    // The clamped 10 is reported once although the release repeats the same point, and the quiet 7
    // is missing.
    EXPECT_EQ(values, (std::vector<float>{2.5f, 10, 3}));
    slider->SetInteractable(false);
    // On a live slider this point would give 1, so the unchanged 7 shows that the click was
    // ignored.
    world.ClickAt(Vector2{540 - 500 + 100, 960});
    EXPECT_FLOAT_EQ(slider->value(), 7);
}

TEST(LayoutGroupTest, RowColumnAndGridPlaceChildrenFromTheTopLeft) {
    TestWorld world;
    Canvas* canvas = CreateCanvas("Canvas");
    GameObject* rowGo = CreateUIObject("Row", canvas->gameObject());
    auto* rowRt = EnsureRectTransform(rowGo);
    rowRt->SetSizeDelta({1000, 200});
    auto* row = rowGo->AddComponent<HorizontalLayoutGroup>();
    row->paddingLeft = 10;
    row->paddingTop = 20;
    row->spacing = 5;
    std::vector<GameObject*> kids;
    for (int i = 0; i < 3; ++i) kids.push_back(Box("K" + std::to_string(i), rowGo, {}, {100, 50}));
    // Must come before Rebuild, which places the children according to their state at that moment.
    kids[1]->SetActive(false);  // inactive children take no room
    row->Rebuild();
    Rect r0 = EnsureRectTransform(kids[0])->WorldRect(), r2 = EnsureRectTransform(kids[2])->WorldRect();
    float left = 540 - 500, top = 960 + 100;
    EXPECT_EQ(r0, (Rect{left + 10, top - 20 - 50, 100, 50}));
    // The third child takes the second place: 10 of padding, 100 for the first child and 5 of
    // spacing make 115. The rectangle's y is its bottom edge, hence the 20 of padding and the 50
    // of height taken from the top.
    EXPECT_EQ(r2, (Rect{left + 115, top - 20 - 50, 100, 50}));

    // A column that fits its height to its children, as a scroll view's content does.
    GameObject* colGo = CreateUIObject("Column", canvas->gameObject());
    // The height of 10 is a placeholder that the fit must replace with 430.
    EnsureRectTransform(colGo)->SetSizeDelta({300, 10});
    auto* col = colGo->AddComponent<VerticalLayoutGroup>();
    col->spacing = 10;
    col->fitContentHeight = true;
    col->childControlWidth = col->childForceExpandWidth = true;
    for (int i = 0; i < 4; ++i) Box("C" + std::to_string(i), colGo, {}, {50, 100});
    col->Rebuild();
    EXPECT_FLOAT_EQ(EnsureRectTransform(colGo)->rect().height, 4 * 100 + 3 * 10);
    EXPECT_FLOAT_EQ(EnsureRectTransform(colGo->GetChild(3))->rect().width, 300);

    GameObject* gridGo = CreateUIObject("Grid", canvas->gameObject());
    EnsureRectTransform(gridGo)->SetSizeDelta({330, 400});
    auto* grid = gridGo->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    for (int i = 0; i < 5; ++i) Box("G" + std::to_string(i), gridGo, {}, {1, 1});
    // Three cells and two gaps need 320; a fourth would need 430. The 1 x 1 children are resized
    // to the cell size.
    grid->Rebuild();  // three columns fit in 330
    Rect g4 = EnsureRectTransform(gridGo->GetChild(4))->WorldRect();
    // Child 4 is in the second column of the second row: 110 to the right, with its bottom 100 +
    // 10 + 100 = 210 below the grid's top.
    EXPECT_EQ(g4, (Rect{540 - 165 + 110, 960 + 200 - 210, 100, 100}));
}

TEST(AnimatorTest, BoolsAndTriggersDriveTheStates) {
    TestWorld world(1.0 / 50.0);
    GameObject* go = CreateUIObject("Panel");
    auto* ani = go->AddComponent<Animator>();
    std::vector<std::string> entered;
    float shown = 0;
    // Nothing calls Play, so the first state added is the one expected to be entered.
    ani->AddState("Hidden");
    ani->AddState(
        "Show", 0.2f, [&](Animator&, float t) { shown = t; }, "Idle");
    ani->AddState("Idle");
    ani->AddState("Pop", 0.1f, nullptr, "Idle");
    ani->AddTransition("Hidden", "Show", "IsShow", true);
    ani->AddTransition("Idle", "Hidden", "IsShow", false);
    // The source is left empty instead of naming a state; here the trigger is fired from Idle.
    ani->AddTriggerTransition("", "Pop", "Pop");
    // Added before the first step and after the states, yet Hidden is still expected in the log,
    // so the first entry must not happen while states are being added.
    ani->onStateEntered.AddListener([&](const std::string& s) { entered.push_back(s); });
    world.Step(2);
    EXPECT_EQ(ani->currentState(), "Hidden");
    ani->SetBool("IsShow", true);
    world.Step(5);
    EXPECT_NEAR(shown, 5 * 0.02f / 0.2f, 1e-4);  // the frame that enters the state counts too
    world.Step(10);
    EXPECT_EQ(ani->currentState(), "Idle");
    // The last progress call must be exactly 1, even though the state ended partway through these
    // steps.
    EXPECT_FLOAT_EQ(shown, 1);
    ani->SetTrigger("Pop");
    world.Step();
    EXPECT_EQ(ani->currentState(), "Pop");
    EXPECT_FALSE(ani->IsTriggerSet("Pop"));  // used up
    // Pop lasts 5 frames and then returns to Idle, which it must reach before the next change,
    // because the way to Hidden starts there.
    world.Step(10);
    ani->SetBool("IsShow", false);
    world.Step();
    EXPECT_EQ(entered, (std::vector<std::string>{"Hidden", "Show", "Idle", "Pop", "Idle", "Hidden"}));
    EXPECT_THROW(ani->Play("Nope"), std::logic_error);
}

TEST(ParticleEmitterTest, BurstAndRateLiveTheirLifetimeAndDraw) {
    TestWorld world(1.0 / 50.0);
    Canvas* canvas = CreateCanvas("Canvas");
    GameObject* go = CreateUIObject("Salute", canvas->gameObject());
    auto* p = go->AddComponent<ParticleEmitter>();
    p->sprite = "Sprites/suit_1";
    p->burst = 10;
    p->rate = 50;
    p->duration = 0.2f;
    p->lifetime = 0.5f;
    p->Play();
    // The burst appears inside Play itself, before a frame has run.
    EXPECT_EQ(p->particleCount(), 10);
    world.Step(10);  // 0.2 s: ten more emitted
    // Emission ends after 0.2 s, but the particles already out live on, which is why playing and
    // alive are separate questions.
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->particleCount(), 19);
    DrawList list;
    BuildDrawList(world.world(), list);
    // The emitter is the only thing to draw here, so there must be one quad for each live
    // particle.
    EXPECT_EQ(int(list.quads.size()), p->particleCount());
    EXPECT_EQ(list.quads[0].name, "Sprites/suit_1");
    // 30 frames are 0.6 s, longer than the 0.5 s lifetime, so even the last particle emitted has
    // expired.
    world.Step(30);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isAlive());
}

}  // namespace
