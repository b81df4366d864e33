/*
 * Exercises the small shared helpers: fades, child clearing, random shift and order, screen
 * fitting and touch state. Fades are started on a sprite-like component or a UI image, the engine
 * clock is run forward, and alpha, tint and callback are read back. The fitting functions are
 * plain calculations checked against a table, while the input test feeds pointer events and steps
 * the input frame by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/common/AnimationHelper.h"
#include "game/common/CameraAspect.h"
#include "game/common/CanvasAspect.h"
#include "game/common/ControlHelper.h"
#include "game/common/SystemHelper.h"
#include "game/common/TransformHelper.h"
#include "game/common/UIAnimationHelper.h"
#include "tests/support/EngineFixture.h"

namespace {
// A picture reduced to its colour.
class Tint : public eng::Component, public eng::ColorTarget {
public:
    // The alpha of 0.5 differs from both 0 and 1, so a fade that began at the current alpha would
    // give other midpoints than the expected ones. The distinct colour channels reveal a fade that
    // touches the tint.
    eng::Color color{0.2f, 0.4f, 0.6f, 0.5f};
    eng::Color GetColor() const override { return color; }
    void SetColor(const eng::Color& c) override { color = c; }
};
}  // namespace

class HelpersTest : public EngineFixture {
protected:
    Tint* MakeTint(const std::string& name, eng::GameObject* parent = nullptr) {
        return eng::GameObject::Create(name, parent)->AddComponent<Tint>();
    }
    eng::Image* MakeImage(const std::string& name, eng::GameObject* parent = nullptr) {
        auto* img = eng::GameObject::Create(name, parent)->AddComponent<eng::Image>();
        img->color = {0.2f, 0.4f, 0.6f, 0.5f};
        return img;
    }
};

TEST_F(HelpersTest, FadesStartFromTheirStatedValueKeepTheTintAndCallBackOnce) {
    struct Case {
        const char* name;
        bool ui;
        // Wraps each helper behind one signature, because the sprite and UI versions take their
        // arguments differently: the sprite Hide has an end alpha before the action, the UI Hide
        // has none.
        std::function<void(eng::ColorTarget*, std::function<void()>)> start;
        // Start plus three quarters of the distance. Hiding from 1 to 0.4 gives 1 - 0.75 * 0.6 =
        // 0.55; showing from 0 to 0.8 gives 0.75 * 0.8 = 0.6.
        float midAlpha;  // half-way through a 0.4 s fade after a 0.2 s delay
        float endAlpha;
    };
    // A cross-cast from the colour interface to the UI base class. It yields null for a Tint, so
    // only the rows marked ui, which get an Image, may use it.
    auto graphic = [](eng::ColorTarget* t) { return dynamic_cast<eng::Graphic*>(t); };
    const Case cases[] = {
        {"sprite hide", false, [](eng::ColorTarget* t, auto a) { AnimationHelper::Hide(t, 0.4f, 0.2f, 0, a); }, 0.25f,
         0},
        {"sprite hide to 0.4", false,
         [](eng::ColorTarget* t, auto a) { AnimationHelper::Hide(t, 0.4f, 0.2f, 0.4f, a); }, 0.55f, 0.4f},
        {"sprite show", false, [](eng::ColorTarget* t, auto a) { AnimationHelper::Show(t, 0.4f, 0.2f, 1, a); }, 0.75f,
         1},
        {"ui hide", true, [&](eng::ColorTarget* t, auto a) { ::UI::AnimationHelper::Hide(graphic(t), 0.4f, 0.2f, a); },
         0.25f, 0},
        {"ui show to 0.8", true,
         [&](eng::ColorTarget* t, auto a) { ::UI::AnimationHelper::Show(graphic(t), 0.4f, 0.2f, 0.8f, a); }, 0.6f,
         0.8f},
    };
    for (auto& c : cases) {
        // Must come before the target is created. It also restarts the clock for each row, which
        // the absolute times below, such as the callback at 0.6, depend on.
        eng::Engine::Instance().Reset();
        // The cast gives both arms of the conditional a common type; Image* and Tint* have none of
        // their own.
        eng::ColorTarget* t = c.ui ? static_cast<eng::ColorTarget*>(MakeImage("pic")) : MakeTint("pic");
        auto alpha = [t] { return t->GetColor().a; };
        int calls = 0;
        double calledAt = -1;
        c.start(t, [&] {
            ++calls;
            calledAt = eng::Time::time();
        });
        // 0.2 s of delay plus 0.2 s of the 0.4 s fade, so the fade is exactly half-way in time.
        RunUntil(0.4);
        // Half of the time under the default out-quad curve is three quarters of the way.
        EXPECT_NEAR(alpha(), c.midAlpha, 1e-4) << c.name;
        EXPECT_EQ(calls, 0) << c.name;
        RunUntil(1.0);
        EXPECT_NEAR(alpha(), c.endAlpha, 1e-5) << c.name;
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_NEAR(calledAt, 0.6, 1e-6) << c.name << ": the action runs after delay plus fade";
        EXPECT_FLOAT_EQ(t->GetColor().r, 0.2f) << c.name;
        EXPECT_FLOAT_EQ(t->GetColor().b, 0.6f) << c.name;
    }
}

TEST_F(HelpersTest, ImmediateFadesAndNullTargets) {
    Tint* t = MakeTint("pic");
    // With no duration given the alpha is set within the call, so it is read here without running
    // a frame.
    AnimationHelper::Hide(t);
    EXPECT_FLOAT_EQ(t->color.a, 0);
    EXPECT_FLOAT_EQ(t->color.g, 0.4f);
    eng::Image* img = MakeImage("icon");
    ::UI::AnimationHelper::Show(img);
    EXPECT_FLOAT_EQ(img->color.a, 1);
    ::UI::AnimationHelper::ChangeAlpha(img, 0.3f);
    EXPECT_FLOAT_EQ(img->color.a, 0.3f);
    ::UI::AnimationHelper::Hide(img);
    EXPECT_FLOAT_EQ(img->color.a, 0);
    EXPECT_FLOAT_EQ(img->color.g, 0.4f);
    bool called = false;
    AnimationHelper::Hide(nullptr, 0.1f, 0, 0, [&] { called = true; });
    ::UI::AnimationHelper::Show(nullptr, 0.1f, 0, 1, [&] { called = true; });
    ::UI::AnimationHelper::Hide(nullptr);
    AnimationHelper::HideAllUI(nullptr, 0.1f, 0, [&] { called = true; });
    // Runs well past the 0.1 s durations, so an action that was merely scheduled for later would
    // be caught too.
    RunUntil(0.5);
    EXPECT_FALSE(called) << "a null target does nothing, its action included";
}

TEST_F(HelpersTest, HideAllUIFadesTheWholeTreeTogether) {
    eng::Image* root = MakeImage("panel");
    eng::Image* child = MakeImage("title", root->gameObject());
    eng::Image* grandchild = MakeImage("icon", child->gameObject());
    auto* plain = eng::GameObject::Create("spacer", root->gameObject());
    // Sits below an object that has no graphic itself, so the gathering has to walk on through
    // such objects.
    eng::Image* under = MakeImage("label", plain);
    Tint* sprite = MakeTint("sprite", root->gameObject());
    int done = 0;
    AnimationHelper::HideAllUI(root->gameObject(), 0.3f, 0.1f, [&] { ++done; });
    RunUntil(1.0);
    for (auto* g : {root, child, grandchild, under}) EXPECT_FLOAT_EQ(g->color.a, 0) << g->gameObject()->name;
    EXPECT_FLOAT_EQ(sprite->color.a, 0.5f) << "only UI graphics are gathered";
    // Four graphics fade, yet the action belongs to the group and runs once, not once per graphic.
    EXPECT_EQ(done, 1);
    AnimationHelper::ShowAllUI(root->gameObject(), 0.3f, 0, nullptr);
    RunUntil(2.0);
    for (auto* g : {root, child, grandchild, under}) EXPECT_FLOAT_EQ(g->color.a, 1) << g->gameObject()->name;
}

TEST_F(HelpersTest, ClearChildrenDestroysEveryChildAndKeepsTheParent) {
    auto* box = eng::GameObject::Create("box");
    for (int i = 0; i < 3; ++i) eng::GameObject::Create("tile", box);
    AnimationHelper::ClearChildren(&box->transform());
    // The children are counted after a frame has run, which leaves room for destruction that is
    // put off until the frame ends.
    eng::Engine::Instance().Frame(0.02);
    EXPECT_EQ(box->transform().childCount(), 0u);
    EXPECT_TRUE(box->Alive());
}

TEST_F(HelpersTest, ShiftStaysInsideItsBoxAndKeepsZ) {
    eng::Vec3 p{1, 2, 3};
    EXPECT_EQ(TransformHelper::Shift(p, 0, 0), p);
    bool movedX = false;
    for (int i = 0; i < 200; ++i) {
        // The arguments are the largest offset to either side: x stays within 0.5 to 1.5 and y
        // within 1.75 to 2.25.
        auto q = TransformHelper::Shift(p, 0.5f, 0.25f);
        EXPECT_LE(std::abs(q.x - 1), 0.5f);
        EXPECT_LE(std::abs(q.y - 2), 0.25f);
        EXPECT_EQ(q.z, 3);
        // The bounds alone would also pass if the point never moved, so one changed x among the
        // 200 draws is required.
        movedX = movedX || q.x != 1;
    }
    EXPECT_TRUE(movedX);
}

TEST_F(HelpersTest, RandomOrderIsAPermutationAndReachesEveryOrder) {
    std::vector<int> items{1, 2, 3};
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 300; ++i) {
        auto order = SystemHelper::RandomOrder(items);
        // Sorting a copy and comparing it with the input shows that no item was lost or doubled.
        auto sorted = order;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, items);
        seen.insert(order);
    }
    // Three items have 3! = 6 orders. With an even shuffle, the chance that 300 draws miss one of
    // them is negligible.
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(HelpersTest, AspectFitting) {
    struct Case {
        float size, aspect, expectSize, expectHeight;
    } cases[] = {
        {9, 0.5625f, 9.6f, 1920},   // 9:16: 10.125 wide is too narrow
        {9, 0.45f, 12.f, 2400},     // a tall phone
        {9.6f, 0.5625f, 9.6f, -1},  // exactly 10.8 wide: kept
        {9, 0.75f, 9, -1},          // a tablet: wide enough
    };
    for (auto& c : cases) {
        EXPECT_NEAR(CameraAspect::FittedSize(c.size, c.aspect), c.expectSize, 1e-4) << c.size << " " << c.aspect;
        EXPECT_NEAR(CanvasAspect::FittedHeight(c.size, c.aspect), c.expectHeight, 1e-2) << c.size << " " << c.aspect;
    }
}

TEST_F(HelpersTest, ControlHelperFollowsTheFirstTouchThroughItsPhases) {
    eng::Input::Reset();
    // Pointer events are posted first and show up in the helper's answers after the next
    // BeginFrame, so each step below posts, begins a frame and then reads.
    auto frame = [] { eng::Input::BeginFrame(); };
    eng::Input::PointerDown(0, {100, 200});
    frame();
    EXPECT_TRUE(ControlHelper::TouchDown());
    EXPECT_TRUE(ControlHelper::TouchHold());
    EXPECT_FALSE(ControlHelper::TouchUp());
    EXPECT_EQ(ControlHelper::TouchPosition(), eng::Vec3(100, 200, 0));
    frame();
    EXPECT_FALSE(ControlHelper::TouchDown());
    EXPECT_TRUE(ControlHelper::TouchHold()) << "a finger standing still is held";
    eng::Input::PointerMove(0, {150, 250});
    frame();
    EXPECT_TRUE(ControlHelper::TouchHold());
    EXPECT_EQ(ControlHelper::TouchPosition(), eng::Vec3(150, 250, 0));
    // In the release frame the touch counts as up and no longer as held; one frame later neither
    // is true.
    eng::Input::PointerUp(0, {150, 250});
    frame();
    EXPECT_TRUE(ControlHelper::TouchUp());
    EXPECT_FALSE(ControlHelper::TouchHold());
    frame();
    EXPECT_FALSE(ControlHelper::TouchUp());
    EXPECT_FALSE(ControlHelper::TouchDown());
    // The right button is a click of its own, in its frame only, and no touch.
    EXPECT_FALSE(ControlHelper::RightClick());
    eng::Input::OtherButtonDown(1);
    frame();
    EXPECT_TRUE(ControlHelper::RightClick());
    EXPECT_FALSE(ControlHelper::TouchDown());
    frame();
    EXPECT_FALSE(ControlHelper::RightClick());
    // Input state is static, so it is cleared at the end as well as at the start to keep it out of
    // other tests.
    eng::Input::Reset();
}
