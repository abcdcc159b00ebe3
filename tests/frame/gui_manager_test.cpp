// The screen manager: its objects, the stack, the top layer and the layout cache.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/gui_manager.h"
#include "platform/resources.h"
#include "platform/testing/test_world.h"
#include "platform/ui/rect_transform.h"

namespace {

// Opens, stacks and closes small screens through the GUIManager singleton and checks what is left.
// The fixture registers a layout builder for each screen, the manager builds instances from them,
// and the screens write their enabling, disabling and destruction to the journal behind this
// pointer. Tests read that journal together with the manager's stack, its top-layer slot and the
// parents of the built objects. Destroyed screens linger until the world is stepped, so a Step
// stands between closing and most checks for absence.
std::vector<std::string>* g_journal = nullptr;

// A screen that notes its life in the journal.
class NotedScreen : public UIBase {
public:
    void OnAddListener() override { Note("enabled"); }
    void OnRemoveListener() override { Note("disabled"); }
    void OnDestroy() override { Note("destroyed"); }
    void Note(const std::string& what) {
        // typeid on the object gives the derived class, so one Note serves all the screens. The
        // null test matters during teardown, when screens may go after the journal has.
        if (g_journal) g_journal->push_back(SimpleName(DemangledName(typeid(*this))) + " " + what);
    }
};
class TaskScreen : public NotedScreen {};
class SlotScreen : public NotedScreen {};
class SettingsScreen : public NotedScreen {};
class TipPanel : public NotedScreen {
public:
    // A toast, as the game's own: it gives way on the top layer.
    static constexpr bool kGivesWayOnTopLayer = true;
    bool GivesWayOnTopLayer() const override { return true; }
};
class DialogWindowScreen : public NotedScreen {};
class OwnCanvasScreen : public NotedScreen {};
class SkinShopScreen : public NotedScreen {};

// Registers a builder under "GUI/" plus the name, the key the manager loads by. The "(Clone)"
// suffix is there so that a test can see the manager strip it.
template <class T>
void RegisterLayout(const std::string& name, bool ownCanvas = false) {
    // Name and flag are captured by copy because the builder runs later, when the caller's string
    // may be gone.
    Resources::Register("GUI/" + name, [name, ownCanvas](GameObject* parent) {
        GameObject* go = CreateUIObject(name + "(Clone)", parent);
        if (ownCanvas) go->AddComponent<Canvas>();
        go->AddComponent<T>();
        return go;
    });
}

class GUIManagerTest : public ::testing::Test {
protected:
    GUIManagerTest() {
        g_journal = &journal;
        RegisterLayout<TaskScreen>("TaskScreen");
        RegisterLayout<SlotScreen>("SlotScreen");
        RegisterLayout<SettingsScreen>("SettingsScreen");
        RegisterLayout<TipPanel>("TipPanel");
        RegisterLayout<DialogWindowScreen>("DialogWindowScreen");
        RegisterLayout<OwnCanvasScreen>("OwnCanvasScreen", true);
        RegisterLayout<SkinShopScreen>("SkinShopScreen");
    }
    // Members are destroyed in reverse order, so journal goes before world. Clearing the pointer
    // first keeps screens torn down with the world from writing into a dead vector.
    ~GUIManagerTest() override { g_journal = nullptr; }

    template <class T>
    T* Show(const std::string& name, bool isPop, bool isHide) {
        T* shown = nullptr;
        // Counts on the callback running before ShowUI returns, as it writes to a local; if no
        // screen is built, the result stays null.
        gui.ShowUI<T>(name, isPop, isHide, [&](T* s) { shown = s; });
        return shown;
    }
    // Counts only usable screens: an entry may point to an object already destroyed, or to one
    // marked for destruction that is still there until the frame ends.
    size_t LiveStack() const {
        size_t n = 0;
        for (auto& r : gui.stack())
            if (r && !r->destroyPending()) ++n;
        return n;
    }

    TestWorld world;
    std::vector<std::string> journal;
    // Declared after world, so the manager is first asked for when a test world already exists.
    GUIManager& gui = GUIManager::Instance();
};

TEST_F(GUIManagerTest, TheManagerObjectCarriesTheCameraAndTwoCanvases) {
    GameObject* go = GameObject::Find("_GUIManager");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->transform()->localPosition().x, 540);
    EXPECT_EQ(go->transform()->localPosition().y, 960);
    ASSERT_NE(gui.UICamera(), nullptr);
    // Plain equality is fine here: the number is 953 + 1793/2048, which a float holds exactly.
    EXPECT_EQ(gui.UICamera()->orthographicSize, 953.87548828125f);
    EXPECT_EQ(gui.UICamera()->depth, 50);
    EXPECT_EQ(go->GetComponent<Animator>(), gui.animator);
    Canvas* root = gui.rootCanvas();
    Canvas* top = gui.topCanvas();
    EXPECT_EQ(root->gameObject()->name(), "RootCanvas");
    EXPECT_EQ(root->sortingLayerName, "Default");
    EXPECT_EQ(root->sortingOrder, 100);
    EXPECT_EQ(root->planeDistance, 300);
    EXPECT_EQ(top->gameObject()->name(), "TopCanvas");
    EXPECT_EQ(top->sortingLayerName, "Top");
    EXPECT_EQ(top->sortingOrder, 200);
    // The top canvas has to win by layer as well as by order, 200 against 100.
    EXPECT_GT(top->sortingLayerIndex(), root->sortingLayerIndex());
    auto* scaler = root->GetComponent<CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->screenMatchMode, CanvasScaler::ScreenMatchMode::Expand);
    EXPECT_EQ(scaler->referenceResolution.y, 1920);
    EXPECT_TRUE(root->pixelPerfect);
    // It survives a scene change.
    world.world().ClearScene();
    EXPECT_NE(GameObject::Find("_GUIManager"), nullptr);
}

TEST_F(GUIManagerTest, AReplacingOpeningDestroysTheOldScreenAfterTheNewOneExists) {
    Show<SlotScreen>("SlotScreen", true, true);
    // Drops the old screen's own opening notes, so the journal holds the replacement alone.
    journal.clear();
    TaskScreen* task = Show<TaskScreen>("TaskScreen", true, true);
    ASSERT_NE(task, nullptr);
    world.Step();
    ASSERT_GE(journal.size(), 2u);
    // The new screen's note comes first, ahead of anything the old one writes. The old screen's
    // destruction is only required to be present, not at a fixed place.
    EXPECT_EQ(journal.front(), "TaskScreen enabled");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "SlotScreen destroyed"), journal.end());
    // With isPop true the new screen takes the old one's place, so the stack stays at one.
    EXPECT_EQ(gui.stack().size(), 1u);
    EXPECT_EQ(gui.GetTopUI<TaskScreen>(), task);
    EXPECT_EQ(task->gameObject()->name(), "TaskScreen");  // "(Clone)" is taken off
    EXPECT_EQ(task->gameObject()->parent(), gui.rootCanvas()->gameObject());
}

TEST_F(GUIManagerTest, APushedScreenPopsBackToTheOneBelow) {
    TaskScreen* task = Show<TaskScreen>("TaskScreen", true, true);
    // isPop false adds on top, and isHide false leaves the screen below active.
    Show<SettingsScreen>("SettingsScreen", false, false);
    EXPECT_EQ(gui.stack().size(), 2u);
    EXPECT_TRUE(task->gameObject()->activeSelf());
    gui.PopUI();
    world.Step();
    EXPECT_EQ(LiveStack(), 1u);
    EXPECT_EQ(gui.GetTopUI<TaskScreen>(), task);
    // The top is a TaskScreen, and asking for another type gives null, not a wrongly typed
    // pointer.
    EXPECT_EQ(gui.GetTopUI<SettingsScreen>(), nullptr);
    EXPECT_TRUE(task->gameObject()->activeSelf());
}

TEST_F(GUIManagerTest, PopUIShowsTheNewTopOnlyWhenTwoOrMoreRemain) {
    TaskScreen* a = Show<TaskScreen>("TaskScreen", true, true);
    SlotScreen* b = Show<SlotScreen>("SlotScreen", false, true);  // hides a
    Show<SettingsScreen>("SettingsScreen", false, true);          // hides b
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    gui.PopUI();  // three -> two: b comes back
    EXPECT_TRUE(b->gameObject()->activeSelf());
    gui.PopUI();  // two -> one: a stays hidden
    EXPECT_FALSE(a->gameObject()->activeSelf());
    world.Step();
    // The last live entry is the hidden a; being inactive does not take a screen off the stack.
    EXPECT_EQ(LiveStack(), 1u);
    gui.PopUI();
    gui.PopUI();  // empty: nothing happens
    EXPECT_EQ(gui.GetTopUIObj(), nullptr);
}

TEST_F(GUIManagerTest, TheTopLayerHoldsOneScreenAndCloseAllClearsEverything) {
    Show<TaskScreen>("TaskScreen", true, true);
    TipPanel* tip = nullptr;
    // No name is passed: the layout is found by the type's own name, here "TipPanel".
    gui.ShowTopUI<TipPanel>([&](TipPanel* t) { tip = t; });
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->gameObject()->parent(), gui.topCanvas()->gameObject());
    EXPECT_EQ(gui.GetTheTopUI<TipPanel>(), tip);
    Ref<GameObject> first(tip->gameObject());
    DialogWindowScreen* dialog = nullptr;
    gui.ShowTopUI<DialogWindowScreen>([&](DialogWindowScreen* d) { dialog = d; });
    world.Step();
    // The top layer has one place, so opening the dialog destroyed the tip.
    EXPECT_FALSE(first);
    EXPECT_EQ(gui.topScreen(), dialog->gameObject());

    gui.CloseAllUI();
    // Child counts are read after a frame, when the closed screens have really gone.
    world.Step();
    EXPECT_EQ(gui.topScreen(), nullptr);
    EXPECT_TRUE(gui.stack().empty());
    EXPECT_EQ(gui.topCanvas()->gameObject()->childCount(), 0);
    EXPECT_EQ(gui.rootCanvas()->gameObject()->childCount(), 0);
}

TEST_F(GUIManagerTest, ATopLayerWindowWaitsForTheShownOneAndIsDroppedWhenItNoLongerApplies) {
    DialogWindowScreen* first = nullptr;
    EXPECT_TRUE(gui.ShowTopUI<DialogWindowScreen>([&](DialogWindowScreen* d) { first = d; }));
    ASSERT_NE(first, nullptr);
    int opened = 0;
    bool applies = true;
    EXPECT_FALSE(
        gui.ShowTopUI<OwnCanvasScreen>([&](OwnCanvasScreen*) { ++opened; }, [&] { return applies; }));
    EXPECT_FALSE(gui.ShowTopUI<DialogWindowScreen>([&](DialogWindowScreen*) { ++opened; }));
    world.Step(3);
    EXPECT_EQ(gui.topScreen(), first->gameObject());
    EXPECT_EQ(opened, 0);

    // Closed by itself rather than through the manager: the next one comes all the same.
    first->CloseM(true);
    world.Step(2);
    EXPECT_EQ(opened, 1);
    ASSERT_NE(gui.GetTheTopUI<OwnCanvasScreen>(), nullptr);
    applies = false;
    gui.PopTopUI();
    world.Step(2);
    EXPECT_EQ(opened, 2);
    EXPECT_NE(gui.GetTheTopUI<DialogWindowScreen>(), nullptr);

    // One that stopped applying while it waited never opens.
    EXPECT_FALSE(
        gui.ShowTopUI<OwnCanvasScreen>([&](OwnCanvasScreen*) { ++opened; }, [&] { return applies; }));
    gui.PopTopUI();
    world.Step(2);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(gui.topScreen(), nullptr);
    EXPECT_TRUE(gui.WaitingTopUI().empty());
}

TEST_F(GUIManagerTest, AMissingLayoutShowsNothingAndCallsNoCallback) {
    Show<TaskScreen>("TaskScreen", true, true);
    bool called = false;
    // The whole log is compared below, so earlier lines must be out of the way.
    world.ClearLog();
    gui.ShowUI<TaskScreen>("NoSuchScreen", true, true, [&](TaskScreen*) { called = true; });
    // NotedScreen has no registered layout of its own, so this is a second missing name, asked for
    // through the top layer.
    gui.ShowTopUI<NotedScreen>([&](NotedScreen*) { called = true; });
    EXPECT_FALSE(called);
    // isPop was true, yet the current screen stays: a failed opening must not cost the player the
    // one on show.
    EXPECT_EQ(LiveStack(), 1u);
    EXPECT_FALSE(gui.IsCached("NoSuchScreen"));
    // Each missing layout is named once, however often it is asked for.
    gui.ShowUI<TaskScreen>("NoSuchScreen", true, true, nullptr);
    std::vector<std::string> lines;
    for (auto& line : world.logLines()) lines.push_back(line.text);
    // The first request logs the load and the missing layout, the top-layer one only the missing
    // layout. The repeated request logs just its load line, since that name was already reported.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"LoadUI NoSuchScreen", "screen \"NoSuchScreen\" has no layout",
                                        "screen \"NotedScreen\" has no layout", "LoadUI NoSuchScreen"}));
}

TEST_F(GUIManagerTest, EveryOpeningBuildsANewInstanceFromTheCachedLayout) {
    TaskScreen* first = Show<TaskScreen>("TaskScreen", true, true);
    EXPECT_TRUE(gui.IsCached("TaskScreen"));
    TaskScreen* second = Show<TaskScreen>("TaskScreen", true, true);
    // What is cached is the layout, not the screen, so set-up state never carries over from one
    // opening to the next.
    EXPECT_NE(first, second);
    EXPECT_FALSE(second->mIsInit);  // its set-up runs on the next frame
    world.Step();
    EXPECT_TRUE(second->mIsInit);
}

TEST_F(GUIManagerTest, ALayoutWithItsOwnCanvasGoesUnderTheManagerAndAboveTheTopCanvas) {
    OwnCanvasScreen* own = nullptr;
    gui.ShowTopUI<OwnCanvasScreen>([&](OwnCanvasScreen* s) { own = s; });
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->gameObject()->parent(), gui.gameObject());
    // One above the top canvas's 200, which keeps it in front although it is not that canvas's
    // child.
    EXPECT_EQ(own->GetComponent<Canvas>()->sortingOrder, 201);
}

TEST_F(GUIManagerTest, ChildScreensGoUnderTheCurrentScreenAndAreReused) {
    SettingsScreen* settings = Show<SettingsScreen>("SettingsScreen", false, false);
    SkinShopScreen* shop = nullptr;
    // With null for the parent, the child goes under the screen on top of the stack.
    gui.ShowChildUI<SkinShopScreen>("SkinShopScreen", nullptr, [&](SkinShopScreen* s) { shop = s; });
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->gameObject()->parent(), settings->gameObject());
    // A child is not a stack entry, so PopUI would act on the settings screen and not on the shop.
    EXPECT_EQ(gui.stack().size(), 1u);
    gui.PopChildUI<SkinShopScreen>("SkinShopScreen", false);
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    SkinShopScreen* again = nullptr;
    gui.ShowChildUI<SkinShopScreen>("SkinShopScreen", nullptr, [&](SkinShopScreen* s) { again = s; });
    // Unlike ShowUI, the hidden instance is found and switched on again, so a child keeps its
    // state between openings.
    EXPECT_EQ(again, shop);
    EXPECT_TRUE(shop->gameObject()->activeSelf());
}

TEST_F(GUIManagerTest, AScreenThatClosedItselfLeavesADeadEntryThatPopsQuietly) {
    Show<TaskScreen>("TaskScreen", true, true);
    SettingsScreen* s = Show<SettingsScreen>("SettingsScreen", false, false);
    // The screen closes itself without going through PopUI, so the manager's entry is left behind.
    s->CloseM(true);
    world.Step();
    EXPECT_EQ(gui.stack().size(), 2u);
    // The dead entry still sits on top and hides the TaskScreen below it; callers must expect null
    // even when the stack is not empty.
    EXPECT_EQ(gui.GetTopUIObj(), nullptr);
    // This pop uses up the dead entry only, after which the live screen is on top again.
    gui.PopUI();
    EXPECT_NE(gui.GetTopUI<TaskScreen>(), nullptr);
}

}  // namespace
