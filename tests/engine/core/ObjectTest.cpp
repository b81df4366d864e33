/*
 * Checks the rules objects and components live by: the order of their calls, destruction put off
 * to the end of the frame, weak references, parents, scene searches, listeners tied to owners, and
 * the frame loop. Several components append their calls to the list behind Calls, which the tests
 * compare after running frames by hand. The list is shared, so SetUp empties it before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {
std::vector<std::string>& Calls() {
    static std::vector<std::string> c;
    return c;
}
struct Lifecycle : Component {
    void Awake() override { Calls().push_back("Awake"); }
    void OnEnable() override { Calls().push_back("OnEnable"); }
    void Start() override { Calls().push_back("Start"); }
    void Update() override { Calls().push_back("Update"); }
    void OnDisable() override { Calls().push_back("OnDisable"); }
    void OnDestroy() override { Calls().push_back("OnDestroy"); }
};
// Overrides nothing, so it has no work in any frame; the frame loop test uses it as filler between
// components that do.
struct Idle : Component {};
struct Marker : Component {};
// Counts its calls instead of noting them, so that many steppers can be compared by number.
struct Stepper : Component {
    int starts = 0, fixed = 0;
    void Start() override { ++starts; }
    void FixedUpdate() override { ++fixed; }
};
}  // namespace

class ObjectTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Calls().clear();
    }
};

TEST_F(ObjectTest, LifecycleOrder) {
    GameObject* g = GameObject::Create("g");
    g->AddComponent<Lifecycle>();
    Engine::Instance().Frame(0.02);
    // Switched off and destroyed in the same frame: the single OnDisable in the expected list
    // comes from the switching off and is not repeated by the destruction.
    g->SetActive(false);
    Component::Destroy(g);
    Engine::Instance().Frame(0.02);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"}));
}

TEST_F(ObjectTest, InactiveObjectAwakesOnFirstActivation) {
    GameObject* g = GameObject::Create("g");
    // Must come before AddComponent, which on an active object would wake the component at once.
    g->SetActive(false);
    g->AddComponent<Lifecycle>();
    Engine::Instance().Frame(0.02);
    EXPECT_TRUE(Calls().empty());
    g->SetActive(true);
    // Both calls happen inside SetActive. Start is missing because it waits for a frame, and none
    // has run since.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Awake", "OnEnable"}));
}

TEST_F(ObjectTest, RefTurnsNullAtTheEndOfTheFrameOfDestroy) {
    GameObject* g = GameObject::Create("g");
    auto* c = g->AddComponent<Lifecycle>();
    Ref<GameObject> rg(g);
    Ref<Lifecycle> rc(c);
    Component::Destroy(g);
    EXPECT_TRUE(rg) << "destroy is deferred to the end of the frame";
    Engine::Instance().Frame(0.02);
    EXPECT_FALSE(rg);
    EXPECT_FALSE(rc);
    EXPECT_EQ(rc.Get(), nullptr);
}

TEST_F(ObjectTest, DestroyWithDelay) {
    GameObject* g = GameObject::Create("g");
    Ref<GameObject> r(g);
    Component::Destroy(g, 0.5f);
    // Looks just before and exactly at the due time, so both an early and a late destruction fail.
    RunUntil(0.48);
    EXPECT_TRUE(r);
    RunUntil(0.5);
    EXPECT_FALSE(r);
}

TEST_F(ObjectTest, DestroyingAParentDestroysItsChildren) {
    GameObject* p = GameObject::Create("p");
    GameObject* c = GameObject::Create("c", p);
    c->AddComponent<Lifecycle>();
    Ref<GameObject> rc(c);
    Component::Destroy(p);
    Engine::Instance().Frame(0.02);
    EXPECT_FALSE(rc);
    // The parent alone was destroyed by name; the child's components must still get their
    // OnDestroy.
    EXPECT_NE(std::find(Calls().begin(), Calls().end(), "OnDestroy"), Calls().end());
}

TEST_F(ObjectTest, ReparentKeepsOrResetsWorldPlacement) {
    GameObject* a = GameObject::Create("a");
    a->transform().SetLocalPosition({1, 2, 0});
    a->transform().SetLocalScale({2, 2, 1});
    a->transform().SetLocalRotation(90);
    GameObject* b = GameObject::Create("b");
    b->transform().SetLocalPosition({3, 0, 0});
    // With true the world placement stays and the local values are recomputed: under a parent
    // scaled by 2 a world scale of 1 needs a local scale of 0.5.
    b->transform().SetParent(&a->transform(), true);
    EXPECT_NEAR(b->transform().position().x, 3, 1e-5);
    EXPECT_NEAR(b->transform().position().y, 0, 1e-5);
    EXPECT_NEAR(b->transform().lossyScale().x, 1, 1e-5);

    GameObject* c = GameObject::Create("c");
    c->transform().SetLocalPosition({1, 0, 0});
    c->transform().SetParent(&a->transform(), false);
    // Local (1,0) scaled by 2 and turned 90 degrees, then moved to (1,2).
    EXPECT_NEAR(c->transform().position().x, 1, 1e-5);
    // In numbers: (1, 0) becomes (2, 0), turned (0, 2), and moved (1, 4).
    EXPECT_NEAR(c->transform().position().y, 4, 1e-5);
    EXPECT_EQ(a->Find("c"), c);
    EXPECT_EQ(c->FullPath(), "a/c");
}

TEST_F(ObjectTest, FindWithTagSeesKeptAliveObjects) {
    GameObject* g = GameObject::Create("bg");
    g->tag = "MainBackground";
    GameObject::DontDestroyOnLoad(g);
    EXPECT_EQ(GameObject::FindWithTag("MainBackground"), g);
    EXPECT_EQ(GameObject::FindWithTag("Nothing"), nullptr);
}

// Roots in their order, each searched as GetComponentInChildren does; an
// inactive subtree only when asked.
TEST_F(ObjectTest, SceneSearchWalksTheRootsInOrder) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    auto* inHidden = hidden->AddComponent<Marker>();
    GameObject* plain = GameObject::Create("plain");
    auto* deep = GameObject::Create("child", plain)->AddComponent<Marker>();
    auto* last = GameObject::Create("last")->AddComponent<Marker>();
    Scene* scene = World::ActiveScene();
    ASSERT_NE(scene, nullptr);
    // The first root is inactive and skipped, and the second root's child comes before the third
    // root: a root's whole subtree is searched before the next root.
    EXPECT_EQ(scene->FindObjectOfType<Marker>(), deep);
    EXPECT_EQ(scene->FindObjectOfType<Marker>(true), inHidden);
    EXPECT_EQ(scene->FindObjectsOfType<Marker>(), (std::vector<Marker*>{deep, last}));
    EXPECT_EQ(scene->FindObjectsOfType<Marker>(true), (std::vector<Marker*>{inHidden, deep, last}));
    EXPECT_EQ(scene->FindObjectOfType<Idle>(true), nullptr);
    EXPECT_TRUE(scene->FindObjectsOfType<Idle>(true).empty());
}

TEST_F(ObjectTest, EventListenersLiveAsLongAsTheirOwners) {
    Event<int> ev;
    int a = 0, b = 0, c = 0;
    Object ownerA;
    ev.Subscribe(&ownerA, [&](int v) { a += v; });
    {
        Object ownerB;
        ev.Subscribe(&ownerB, [&](int v) { b += v; });
        ev.Invoke(2);
    }
    ev.Invoke(3);
    // ownerA heard 2 and 3. ownerB left its block before the second call and heard just the 2, and
    // its listener is no longer counted.
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(ev.Count(), 1u);

    // Unsubscribe drops only the owner's listeners; a null owner never hears.
    Object ownerC;
    ev.Subscribe(&ownerC, [&](int v) { c += v; });
    // The factor of 100 makes an unwanted call visible: c would end at 404 instead of 4.
    ev.Subscribe(nullptr, [&](int v) { c += 100 * v; });
    ev.Unsubscribe(&ownerA);
    ev.Invoke(4);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(c, 4);

    // A listener that drops another during the call keeps it from hearing this one.
    Object ownerD;
    int d = 0;
    ev.Subscribe(&ownerD, [&](int) { ev.Unsubscribe(&ownerC); });
    ev.Subscribe(&ownerC, [&](int v) { d += v; });
    // Three listeners are called in the order they subscribed: ownerC's first raises c from 4 to
    // 5, ownerD's then removes both of ownerC's, and the last is skipped although the call had
    // already begun.
    ev.Invoke(1);
    EXPECT_EQ(c, 5) << "ownerC's first listener came before ownerD's";
    EXPECT_EQ(d, 0);

    Event<int> copy = ev;
    EXPECT_EQ(copy.Count(), 0u) << "a copy starts with no listeners";
}

// Components with nothing to do each frame drop out of the world's frame
// loop; the ones around them must keep their calls, in order.
TEST_F(ObjectTest, IdleComponentsLeaveTheFrameLoopWithoutDisturbingOthers) {
    std::vector<Stepper*> steppers;
    for (int i = 0; i < 200; ++i) {
        GameObject* g = GameObject::Create("g" + std::to_string(i));
        g->AddComponent<Idle>();
        // Steppers sit at 0, 50, 100 and 150, each with many idle components around it, so taking
        // those out of the loop must not skip or repeat one.
        if (i % 50 == 0) steppers.push_back(g->AddComponent<Stepper>());
    }
    GameObject* late = nullptr;
    for (int frame = 0; frame < 10; ++frame) {
        Engine::Instance().Frame(0.02);
        // Created after the fifth frame, while the loop has been running for a while; frames 5 to
        // 9 are left, which gives the five Updates expected below.
        if (frame == 4) {
            late = GameObject::Create("late");
            late->AddComponent<Lifecycle>();
        }
    }
    const int steps = steppers[0]->fixed;
    EXPECT_GE(steps, 8);  // 0.2 s of 0.02 s steps, the first frame's before Start
    // Equal counts show that no stepper lost or gained a step while its neighbours dropped out.
    for (Stepper* s : steppers) {
        EXPECT_EQ(s->starts, 1);
        EXPECT_EQ(s->fixed, steps);
    }
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "Start"), 1);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "Update"), 5);
    // A stepper switched off and on again goes on stepping, without a second Start.
    steppers[1]->SetEnabled(false);
    Engine::Instance().Frame(0.02);
    steppers[1]->SetEnabled(true);
    Engine::Instance().Frame(0.02);
    EXPECT_EQ(steppers[1]->starts, 1);
    // The stepper left on gained more than one step over the two frames, so the missing step below
    // comes from the switching off.
    EXPECT_GT(steppers[0]->fixed, steps + 1);
    EXPECT_EQ(steppers[1]->fixed, steppers[0]->fixed - 1);  // only the step while it was off
}

namespace {
// Notes its name on Start and Update; may switch another on or destroy one.
struct Noting : Component {
    std::string name;
    GameObject* destroyOnUpdate = nullptr;
    Component* enableOnStart = nullptr;
    void Start() override {
        Calls().push_back("Start " + name);
        if (enableOnStart) enableOnStart->SetEnabled(true);
    }
    void Update() override {
        Calls().push_back("Update " + name);
        // The pointer is cleared before the object is destroyed, so the next Update does not
        // destroy it a second time.
        if (destroyOnUpdate) GameObject::DestroyImmediate(std::exchange(destroyOnUpdate, nullptr));
    }
};
}  // namespace

// Starts and steps go in the order the components came alive, whenever each
// is switched on; one destroyed on the spot by another is not stepped.
TEST_F(ObjectTest, StartsAndUpdatesKeepTheOrderComponentsCameAliveIn) {
    std::vector<Noting*> n;
    for (const char* name : {"a", "b", "c", "d"}) {
        n.push_back(GameObject::Create(name)->AddComponent<Noting>());
        n.back()->name = name;
    }
    // Both are switched off before the first frame, so neither starts until another component's
    // Start switches it on.
    n[1]->SetEnabled(false);
    n[3]->SetEnabled(false);
    n[0]->enableOnStart = n[3];  // later in the list: starts in the same frame
    n[2]->enableOnStart = n[1];  // earlier: waits for the next frame
    Engine::Instance().Frame(0.02);
    // All starts come before the first update. Component d lies ahead when a switches it on, while
    // b's turn has passed when c does so, and b therefore gets neither call in this frame.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Start a", "Start c", "Start d", "Update a", "Update c", "Update d"}));
    Calls().clear();
    n[0]->destroyOnUpdate = n[2]->gameObject();
    Engine::Instance().Frame(0.02);
    // b makes up its start first and then takes its old place between a and d. c was destroyed
    // during a's update, before its own turn, so it is missing.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Start b", "Update a", "Update b", "Update d"}));
}
