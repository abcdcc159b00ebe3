// Frame order, activation, deferred destruction and weak references of the object tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/testing/test_world.h"

namespace {

// Records the calls that the object tree makes on components and compares them, as "tag.Hook"
// strings, with the expected order. Recorders reach the running test's list through this global
// pointer, which the fixture sets in SetUp and clears in TearDown. The tests create objects, step
// whole frames and clear the list in between, so each comparison covers one phase. Others check
// lookups, weak references and positions directly.
std::vector<std::string>* g_events = nullptr;

struct Recorder : Component {
    std::string tag;
    explicit Recorder(std::string t) : tag(std::move(t)) {}
    void Say(const char* what) {
        // With no list set the call is dropped, which covers components that are torn down after
        // TearDown.
        if (g_events) g_events->push_back(tag + "." + what);
    }
    void Awake() override { Say("Awake"); }
    void OnEnable() override { Say("OnEnable"); }
    void Start() override { Say("Start"); }
    void Update() override { Say("Update"); }
    void LateUpdate() override { Say("LateUpdate"); }
    void OnDisable() override { Say("OnDisable"); }
    void OnDestroy() override { Say("OnDestroy"); }
};

// The list is passed by pointer and written after the wait, so it has to outlive the coroutine.
Routine EndOfFrameMarker(std::vector<std::string>* out) {
    co_await EndOfFrame();
    out->push_back("EndOfFrame");
}

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_events = &events; }
    void TearDown() override { g_events = nullptr; }
    std::vector<std::string> events;
    // Declared after the list, the world is destroyed before it.
    TestWorld world;
};

TEST_F(LifecycleTest, FrameRunsPhasesInOrder) {
    auto* go = GameObject::Create("A");
    auto* r = go->AddComponent<Recorder>("a");
    // Awake and OnEnable run inside AddComponent, while Start waits for the next frame.
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    events.clear();
    r->StartCoroutine(EndOfFrameMarker(&events));
    // The destruction is requested before the frame, yet the object still gets all of it: Start,
    // both updates and the end-of-frame coroutine come before OnDisable and OnDestroy.
    Object::Destroy(go);
    world.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate", "EndOfFrame",
                                                "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("A"), nullptr);
}

TEST_F(LifecycleTest, UpdatesFollowCreationOrderAndLateComponentsStartNextFrame) {
    struct Spawner : Component {
        bool spawned = false;
        void Update() override {
            if (g_events) g_events->push_back("spawner.Update");
            if (!spawned) {
                // The flag is set so that only the first Update adds a component; later frames
                // would otherwise add more.
                spawned = true;
                gameObject()->AddComponent<Recorder>("late");
            }
        }
    };
    GameObject::Create("B")->AddComponent<Recorder>("b");
    GameObject::Create("S")->AddComponent<Spawner>();
    GameObject::Create("C")->AddComponent<Recorder>("c");
    // Drops the Awake and OnEnable entries of b and c.
    events.clear();
    world.Step();
    // The component added during Update wakes at once, but gets no Start, Update or LateUpdate in
    // this frame.
    EXPECT_EQ(events,
              (std::vector<std::string>{"b.Start", "c.Start", "b.Update", "spawner.Update", "late.Awake",
                                        "late.OnEnable", "c.Update", "b.LateUpdate", "c.LateUpdate"}));
    events.clear();
    world.Step();
    // Its Start now comes ahead of all updates. It updates after c although its object is older
    // than C, so the order follows the creation of components, not of objects.
    EXPECT_EQ(events,
              (std::vector<std::string>{"late.Start", "b.Update", "spawner.Update", "c.Update", "late.Update",
                                        "b.LateUpdate", "c.LateUpdate", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnFirstActivationAndSkipUpdates) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C", parent);
    parent->SetActive(false);
    // Added under an inactive parent, the component is not even woken; Awake and OnEnable come
    // together once the parent is switched on.
    child->AddComponent<Recorder>("c");
    world.Step();
    EXPECT_TRUE(events.empty());
    parent->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    events.clear();
    parent->SetActive(false);
    EXPECT_EQ(events, (std::vector<std::string>{"c.OnDisable"}));
    // Switching the parent off leaves the child's own flag set, so the child comes back with its
    // parent.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(LifecycleTest, WeakReferencesEmptyOnlyAfterDeferredDestruction) {
    auto* root = GameObject::Create("Root");
    auto* card = GameObject::Create("Card", root);
    auto* rec = card->AddComponent<Recorder>("card");
    Ref<GameObject> cardRef(card);
    Ref<Recorder> recRef(rec);
    Object::Destroy(root);
    EXPECT_TRUE(cardRef);  // still there until the end of the frame
    world.Step();
    EXPECT_FALSE(cardRef);
    EXPECT_FALSE(recRef);
    EXPECT_EQ(recRef.get(), nullptr);
    EXPECT_THROW((void)recRef->tag, std::logic_error);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    auto* go = GameObject::Create("Keep");
    auto* rec = go->AddComponent<Recorder>("r");
    Object::Destroy(rec);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);  // pending destruction hides it already
    world.Step();
    EXPECT_NE(GameObject::Find("Keep"), nullptr);
    EXPECT_TRUE(go->components().empty());
}

TEST_F(LifecycleTest, FindsByNameAndPathAndKeepsSiblingOrder) {
    auto* canvas = GameObject::Create("Canvas Cards");
    auto* stacks = GameObject::Create("Stacks", canvas);
    auto* a = GameObject::Create("A", stacks);
    auto* b = GameObject::Create("B", stacks);
    EXPECT_EQ(GameObject::Find("Canvas Cards/Stacks"), stacks);
    // A bare name is found at any depth, while a path given to FindChild starts below the object
    // it is called on.
    EXPECT_EQ(GameObject::Find("B"), b);
    EXPECT_EQ(canvas->FindChild("Stacks/A"), a);
    // A moves from index 0 to 1, and B slides down to 0.
    a->SetAsLastSibling();
    EXPECT_EQ(stacks->GetChild(0), b);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    stacks->SetActive(false);
    EXPECT_EQ(GameObject::Find("B"), nullptr);  // only active objects are found from the roots
    EXPECT_EQ(canvas->FindChild("Stacks/B"), b);
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndNextFrameRuns) {
    struct Thrower : Component {
        int calls = 0;
        void Update() override {
            // Only the first call throws, so the second frame shows whether the component is still
            // updated.
            if (++calls == 1) throw std::runtime_error("boom");
        }
    };
    auto* t = GameObject::Create("T")->AddComponent<Thrower>();
    world.Step();
    EXPECT_TRUE(world.Logged("update() : boom"));
    world.Step();
    // Two calls mean that the exception neither stopped the loop nor switched the component off.
    EXPECT_EQ(t->calls, 2);
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPositionWhenAsked) {
    auto* a = GameObject::Create("A");
    a->transform()->SetLocalPosition({100, 50, 0});
    auto* b = GameObject::Create("B");
    b->transform()->SetLocalPosition({10, 10, 0});
    // The true keeps the world position: x stays 10, so under a parent at 100 the local x becomes
    // 10 - 100 = -90.
    b->SetParent(a, true);
    EXPECT_FLOAT_EQ(b->transform()->position().x, 10);
    EXPECT_FLOAT_EQ(b->transform()->localPosition().x, -90);
    a->transform()->SetLocalScale({2, 2, 1});
    // The local x is still -90 but now counts double: 100 + 2 * -90 = -80.
    EXPECT_FLOAT_EQ(b->transform()->position().x, 100 - 180);
}

}  // namespace

TEST_F(LifecycleTest, PhasesKeepTheirPaceAtAnyFrameRateAndSkipOnlyTheEmptyOnes) {
    // A fixed step every 0.02 s of game time, however long the frames: a window at rest steps
    // five of them in each tenth of a second.
    struct Fixed : Component {
        int steps = 0, updates = 0, lates = 0;
        void FixedUpdate() override { ++steps; }
        void Update() override { ++updates; }
        void LateUpdate() override { ++lates; }
    };
    // Beside it on the same object, a component with the empty one, which later steps pass by.
    struct Plain : Component {};
    auto* go = GameObject::Create("F");
    auto* fixed = go->AddComponent<Fixed>();
    go->AddComponent<Plain>();
    auto* other = GameObject::Create("G")->AddComponent<Fixed>();
    world.Step();
    const int start = fixed->steps;
    struct Case {
        double frameSeconds;
        int frames;
        int steps;
    };
    for (const Case& c : {Case{0.1, 10, 50}, Case{1.0 / 45, 45, 50}, Case{0.5, 2, 50}}) {
        const int before = fixed->steps, otherBefore = other->steps;
        const int updates = fixed->updates, lates = fixed->lates;
        world.SetFrameTime(c.frameSeconds);
        world.Step(c.frames);
        EXPECT_NEAR(fixed->steps - before, c.steps, 1) << c.frameSeconds;
        EXPECT_EQ(other->steps - otherBefore, fixed->steps - before);
        EXPECT_EQ(fixed->updates - updates, c.frames);
        EXPECT_EQ(fixed->lates - lates, c.frames);
    }
    go->SetActive(false);
    const int off = fixed->steps;
    world.Step(10);
    EXPECT_EQ(fixed->steps, off);
    go->SetActive(true);
    world.Step(10);
    EXPECT_GT(fixed->steps, off);
    EXPECT_GT(fixed->steps, start);
}
