/*
 * Drives animators through small JSON controllers and checks the current state and what reaches
 * transforms, colours, sprites and event receivers. The fixture puts a figure and its body into a
 * rest pose, then attaches a controller; the tests set parameters and step time by hand, except
 * one that uses the frame loop. Clip positions and rotations add to the rest pose, while scales
 * and colours multiply it. A step that changes state leaves the new state at time 0, so many tests
 * enter a state with a tiny step and then advance by exact times.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/JsonFields.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {
// Stands in for a sprite: something with a colour.
struct Tinted : Component, ColorTarget {
    // Holds the rest colour at first and later the animated result, since the animator writes back
    // through SetColor.
    Color color;
    Color GetColor() const override { return color; }
    void SetColor(const Color& c) override { color = c; }
};
// Sits on the same object as the Animator and keeps duplicates in order, so a test can count how
// often an event fired.
struct EventLog : Component, AnimationEventReceiver {
    std::vector<std::string> names;
    void OnAnimationEvent(const std::string& name) override { names.push_back(name); }
};

// Idle <-> Run on a float, Idle <-> Walk on a bool, Attack on a trigger and
// back on exit time, Die from any state.
const char* kController = R"({
  "parameters": [
    {"name": "RunState", "type": "Float"},
    {"name": "Walk", "type": "Bool"},
    {"name": "Attack", "type": "Trigger"},
    {"name": "Die", "type": "Trigger"},
    {"name": "AttackSpeed", "type": "Float", "defaultFloat": 1},
    {"name": "Random", "type": "Float"}
  ],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "clip": "idle"},
    {"name": "Run", "clip": "run", "behaviours": ["TestRandom"]},
    {"name": "Walk", "clip": "run"},
    {"name": "Attack", "clip": "attack", "speedParameter": "AttackSpeed"},
    {"name": "Die", "clip": "die"}
  ],
  "transitions": [
    {"from": "Idle", "to": "Run", "conditions": [{"parameter": "RunState", "mode": "Greater", "threshold": 0.25}]},
    {"from": "Run", "to": "Idle", "conditions": [{"parameter": "RunState", "mode": "Less", "threshold": 0.25}]},
    {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Walk", "mode": "True"}]},
    {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Walk", "mode": "False"}]},
    {"from": "AnyState", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "Trigger"}]},
    {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1},
    {"from": "AnyState", "to": "Die", "conditions": [{"parameter": "Die", "mode": "Trigger"}]}
  ],
  "clips": [
    {"name": "idle", "length": 1, "loop": true,
     "tracks": [{"path": "", "position": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [0, 1]}, {"time": 1, "value": [0, 0]}]}],
     "events": [{"time": 0.5, "name": "Step"}]},
    {"name": "run", "length": 0.4, "loop": true,
     "tracks": [{"path": "body", "rotation": [{"time": 0, "value": -10}, {"time": 0.2, "value": 10}, {"time": 0.4, "value": -10}]}]},
    {"name": "attack", "length": 0.5, "loop": false,
     "tracks": [{"path": "body", "scale": [{"time": 0, "value": [1, 1]}, {"time": 0.5, "value": [2, 0.5]}]}]},
    {"name": "die", "length": 1, "loop": false,
     "tracks": [{"path": "body", "color": [{"time": 0, "value": [255, 255, 255, 255]}, {"time": 1, "value": [255, 0, 0, 0]}]}]}
  ]
})";
}  // namespace

// Gives each test the same figure, body and five-state controller, with the machine in Idle.
class AnimatorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The Run state names this behaviour, and parsing rejects a controller with an unknown
        // behaviour, so the registration has to come before the load below. It writes the
        // parameter "Random", which lets a test see when Run is entered.
        Animator::RegisterStateBehaviour(
            "TestRandom", [](Animator& a, const std::string&) { a.SetFloat("Random", Random::Range(0.f, 1.f)); });
        // Without this, Load could return a controller kept from an earlier test instead of
        // reading the asset written next.
        AnimatorController::ClearCache();
        WriteAsset("Animations/TestFigure.json", kController);
        figure = GameObject::Create("figure");
        // The rest values differ from the defaults on purpose: y 3, rotation 5, scale 2 and alpha
        // 0.8 show whether a clip value replaces the rest value or combines with it.
        figure->transform().SetLocalPosition({2, 3, 0});
        body = GameObject::Create("body", figure);
        body->transform().SetLocalRotation(5);
        body->transform().SetLocalScale({2, 2, 1});
        tint = body->AddComponent<Tinted>();
        tint->color = Color(1, 1, 1, 0.8f);
        events = figure->AddComponent<EventLog>();
        anim = figure->AddComponent<Animator>();
        // Idle now stands at time 0, so a first step of 0.25 s plays the idle clip to exactly 0.25
        // s.
        anim->SetController(AnimatorController::Load("Animations/TestFigure"));
    }
    // Takes n equal steps on this animator alone, without the frame loop, so the clip time is
    // exactly n * dt times the state's speed.
    void Step(float dt, int n = 1) {
        for (int i = 0; i < n; ++i) anim->Step(dt);
    }
    GameObject* figure = nullptr;
    GameObject* body = nullptr;
    Tinted* tint = nullptr;
    EventLog* events = nullptr;
    Animator* anim = nullptr;
};

TEST_F(AnimatorTest, TransitionsFollowParameters) {
    struct Case {
        const char* what;
        // Changes parameters before the case's single step; state is what that step must lead to.
        std::function<void(Animator&)> act;
        const char* state;
    };
    // The cases are one continuous run: each begins with the state and parameters the previous one
    // left, so their order matters. RunState is set to 1 while in Walk and stays 1, so once Walk
    // turns false one step leads to Idle and the following one to Run.
    const std::vector<Case> cases = {
        {"starts in the default state", [](Animator&) {}, "Idle"},
        {"float at the threshold is not greater", [](Animator& a) { a.SetFloat("RunState", 0.25f); }, "Idle"},
        {"float above the threshold", [](Animator& a) { a.SetFloat("RunState", 0.5f); }, "Run"},
        {"float back below", [](Animator& a) { a.SetFloat("RunState", 0); }, "Idle"},
        {"bool true", [](Animator& a) { a.SetBool("Walk", true); }, "Walk"},
        {"no way from Walk to Run", [](Animator& a) { a.SetFloat("RunState", 1); }, "Walk"},
        {"one transition a step", [](Animator& a) { a.SetBool("Walk", false); }, "Idle"},
        {"then the next", [](Animator&) {}, "Run"},
        {"trigger from any state", [](Animator& a) { a.SetTrigger("Attack"); }, "Attack"},
        {"a reset trigger fires nothing",
         [](Animator& a) {
             // Set and taken back before any step sees it. Attack has played far less than its 0.5
             // s here, so its exit time cannot change the state either.
             a.SetTrigger("Die");
             a.ResetTrigger("Die");
         },
         "Attack"},
        {"die from any state", [](Animator& a) { a.SetTrigger("Die"); }, "Die"},
    };
    for (auto& c : cases) {
        c.act(*anim);
        Step(0.02f);
        EXPECT_EQ(anim->CurrentStateName(), c.state) << c.what;
    }
    // Left set, the trigger would start Attack again from any state on a later step.
    EXPECT_FALSE(anim->GetTrigger("Attack")) << "a transition consumes its trigger";
    EXPECT_FALSE(anim->GetTrigger("Die"));
}

TEST_F(AnimatorTest, ExitTimeWaitsForTheClipAndSpeedParameterScalesIt) {
    anim->SetFloat("AttackSpeed", 2);
    anim->SetTrigger("Attack");
    // Only enters Attack. The step's own time is not credited to the new state: 0.01 s at double
    // speed would add 0.04 to the 0.8 expected below.
    Step(0.01f);
    ASSERT_EQ(anim->CurrentStateName(), "Attack");
    Step(0.1f, 2);  // 0.4 s of a 0.5 s clip at double speed
    // Two steps of 0.1 s at speed 2 make 0.4 s, and 0.4 / 0.5 = 0.8.
    EXPECT_NEAR(anim->NormalizedTime(), 0.8f, 1e-4);
    EXPECT_FALSE(anim->HasFinished("Attack"));
    EXPECT_EQ(anim->CurrentStateName(), "Attack");
    // Time advances before the exit condition is checked, so reaching the end and leaving happen
    // in the same step, and Idle starts again at 0.
    Step(0.05f);  // 0.5 s: the end
    EXPECT_EQ(anim->CurrentStateName(), "Idle");
    EXPECT_NEAR(anim->NormalizedTime(), 0, 1e-6);
}

TEST_F(AnimatorTest, NonLoopingClipHoldsItsLastPoseAndReportsFinished) {
    anim->SetTrigger("Die");
    Step(0.01f);
    Step(0.5f);
    EXPECT_FALSE(anim->HasFinished("Die"));
    // Now 1.5 s into a clip of 1 s. A time that wrapped would give green 0.5 again, whereas
    // holding the last key gives 0.
    Step(1.0f);
    EXPECT_TRUE(anim->HasFinished("Die"));
    // The end of Die says nothing about another state's name.
    EXPECT_FALSE(anim->HasFinished("Idle"));
    EXPECT_NEAR(tint->color.g, 0, 1e-5);
    EXPECT_NEAR(tint->color.a, 0, 1e-5);
    EXPECT_NEAR(tint->color.r, 1, 1e-5);
}

TEST_F(AnimatorTest, ClipValuesAtGivenTimesAreRelativeToTheRestPose) {
    // idle: position offset 0 -> (0, 1) at 0.5 -> 0 at 1, looping.
    struct At {
        // Time counts from the start of the clip, not from the previous row; y is the expected
        // local height including the rest height of 3.
        float time, y;
    } idle[] = {{0.25f, 3.5f}, {0.5f, 4}, {0.75f, 3.5f}, {1.25f, 3.5f}, {2.0f, 3}};
    float now = 0;
    for (auto& a : idle) {
        // Steps by the difference to the previous row. At 0.25 s the offset is 0.5, so y is 3.5;
        // 1.25 s wraps to 0.25 s and gives the same, and 2.0 s wraps to the start and gives 3.
        Step(a.time - now);
        now = a.time;
        EXPECT_NEAR(figure->transform().localPosition().y, a.y, 1e-4) << "idle at " << a.time;
        EXPECT_NEAR(figure->transform().localPosition().x, 2, 1e-6);
    }
    // run: rotation -10 -> +10 at 0.2, added to the rest rotation of 5.
    anim->SetFloat("RunState", 1);
    Step(0.001f);
    ASSERT_EQ(anim->CurrentStateName(), "Run");
    // Half-way between the keys -10 and 10 the clip gives 0, which leaves the rest rotation of 5;
    // at 0.2 s it gives 10, hence 15.
    Step(0.1f);
    EXPECT_NEAR(body->transform().localRotation(), 5, 1e-3);
    Step(0.1f);
    EXPECT_NEAR(body->transform().localRotation(), 15, 1e-3);
    EXPECT_NEAR(figure->transform().localPosition().y, 3, 1e-6) << "run has no position track: back to rest";
    // attack: scale multiplies the rest scale (2, 2).
    anim->SetTrigger("Attack");
    Step(0.001f);
    // Half of the clip: the factors are 1.5 and 0.75, and times the rest scale of 2 they give 3
    // and 1.5.
    Step(0.25f);
    EXPECT_NEAR(body->transform().localScale().x, 3, 1e-4);
    EXPECT_NEAR(body->transform().localScale().y, 1.5f, 1e-4);
    EXPECT_NEAR(body->transform().localRotation(), 5, 1e-6) << "attack has no rotation track: back to rest";
    // die: colour multiplies the rest colour (alpha 0.8).
    anim->SetTrigger("Die");
    Step(0.001f);
    // Half-way, green and alpha are both at 0.5, so alpha becomes 0.8 * 0.5 = 0.4.
    Step(0.5f);
    EXPECT_NEAR(tint->color.g, 0.5f, 1e-4);
    EXPECT_NEAR(tint->color.a, 0.4f, 1e-4);
}

TEST_F(AnimatorTest, OffsetsFollowAnObjectMovedWhileItAnimates) {
    Step(0.25f);
    ASSERT_NEAR(figure->transform().localPosition().y, 3.5f, 1e-4);
    // The rest position is not fixed when the controller is set. The offset at this moment is 0.5,
    // so a height of 10.5 means a new rest height of 10.
    figure->transform().SetLocalPosition({7, 10.5f, 0});  // a tween or the board moves it, offset included
    Step(0.25f);
    EXPECT_NEAR(figure->transform().localPosition().x, 7, 1e-5);
    EXPECT_NEAR(figure->transform().localPosition().y, 11, 1e-4) << "placed at 10, offset 1 at 0.5 s";
    // The offset of 1 is taken off the current height of 11, which leaves the object at its new
    // place and not at the original 3.
    anim->SetController(nullptr);
    EXPECT_NEAR(figure->transform().localPosition().y, 10, 1e-4) << "a new controller takes its offset back";
}

TEST_F(AnimatorTest, EventsFireOncePerPassAndStateBehavioursOnEntry) {
    // Seeded so that the value drawn on entering Run is the same in each run of the test.
    Random::Seed(9);
    // The event is due at 0.5, 1.5 and 2.5 s, and each lies exactly on the end of a step. It must
    // fire in the step that reaches it and not again in the one that starts there. A step of 0.125
    // is exact in binary, so no rounding blurs this.
    Step(0.125f, 20);  // 2.5 s of a 1 s loop with an event at 0.5
    EXPECT_EQ(events->names, (std::vector<std::string>{"Step", "Step", "Step"}));
    // Still the default: time passing in Idle runs no behaviour of Run. A value above 0 after the
    // transition therefore comes from the draw.
    EXPECT_FLOAT_EQ(anim->GetFloat("Random"), 0);
    anim->SetFloat("RunState", 1);
    Step(0.02f);
    float r = anim->GetFloat("Random");
    EXPECT_GT(r, 0);
    EXPECT_LE(r, 1);
}

TEST_F(AnimatorTest, RunsWithTheFrameLoopUnlessDisabled) {
    anim->SetFloat("RunState", 1);
    Engine::Instance().Frame(0.02);
    EXPECT_EQ(anim->CurrentStateName(), "Run");
    // With RunState at 0 an enabled animator would go back to Idle in the next frame, so staying
    // in Run shows that the frame loop skipped it.
    anim->SetEnabled(false);
    anim->SetFloat("RunState", 0);
    Engine::Instance().Frame(0.02);
    EXPECT_EQ(anim->CurrentStateName(), "Run");
}

TEST_F(AnimatorTest, UnknownParameterIsLoggedOnceAndIgnored) {
    anim->SetBool("Jump", true);
    anim->SetBool("Jump", true);
    // The name exists but with another type, so the call must neither convert the value nor set
    // the bool.
    anim->SetFloat("Walk", 1);  // a bool, not a float
    EXPECT_FALSE(anim->GetBool("Jump"));
    EXPECT_FALSE(anim->GetBool("Walk"));
    size_t n = 0;
    // Each matching line adds 1. Two calls used the unknown name, yet one line is expected.
    for (auto& l : Log::Lines()) n += l.find("'Jump'") != std::string::npos;
    EXPECT_EQ(n, 1u);
}

TEST_F(AnimatorTest, TemplateWithInlineControllerAndCopiesAreIndependent) {
    WriteAsset("Prefabs/Test/Slime.json", R"({"name": "Slime", "components": [{"type": "Animator", "controller": {
        "parameters": [{"name": "Walk", "type": "Bool"}],
        "states": [{"name": "Idle"}, {"name": "Walk"}],
        "transitions": [{"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Walk", "mode": "True"}]}]}}]})");
    auto tpl = Resources::LoadTemplate("Prefabs/Test/Slime");
    ASSERT_TRUE(tpl) << Resources::LastError();
    // Both copies come from one template and may share the parsed controller, but the parameters
    // and the current state must belong to each copy. Only the first gets its bool set, and both
    // are stepped.
    auto* a = Component::Instantiate<Animator>(*tpl);
    auto* b = Component::Instantiate<Animator>(*tpl);
    a->SetBool("Walk", true);
    a->Step(0.02f);
    b->Step(0.02f);
    EXPECT_EQ(a->CurrentStateName(), "Walk");
    EXPECT_EQ(b->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, SpriteFramesSwapAtTheirTimesAndTheRestPictureReturns) {
    GameObject* bat = GameObject::Create("bat");
    auto* sr = bat->AddComponent<SpriteRenderer>();
    // This picture is in place before the animator gets its controller, so it is the one to return
    // to when no sprite track plays.
    sr->SetSprite("Sprites/Enemies/CaveBat");
    auto* a = bat->AddComponent<Animator>();
    a->SetController(AnimatorController::Parse(eng::ReadJson(nlohmann::json::parse(R"({
      "parameters": [{"name": "Flap", "type": "Bool"}],
      "states": [{"name": "Idle"}, {"name": "Flap", "clip": "flap"}],
      "transitions": [
        {"from": "Idle", "to": "Flap", "conditions": [{"parameter": "Flap", "mode": "True"}]},
        {"from": "Flap", "to": "Idle", "conditions": [{"parameter": "Flap", "mode": "False"}]}],
      "clips": [{"name": "flap", "length": 0.4, "tracks": [{"path": "", "sprite": [
        {"time": 0, "sprite": "Sprites/Enemies/BlackBat"}, {"time": 0.2, "sprite": "Sprites/Enemies/SlimeCave"}]}]}]
    })")),
                                               "Animations/Bat"));
    // Looks the sprite up at each call, because the animator swaps it between the checks.
    auto path = [&] { return sr->sprite ? sr->sprite->Path() : std::string("none"); };
    a->SetBool("Flap", true);
    a->Step(0.01f);
    EXPECT_EQ(path(), "Sprites/Enemies/BlackBat");
    // Now at 0.25 s, past the key at 0.2 s. A frame stays until the next key; pictures do not
    // blend.
    a->Step(0.25f);
    EXPECT_EQ(path(), "Sprites/Enemies/SlimeCave");
    // The clip gives no "loop" field and still wraps, 0.45 s becoming 0.05 s, so looping is the
    // default.
    a->Step(0.2f);  // 0.45 s: the loop is back on its first frame
    EXPECT_EQ(path(), "Sprites/Enemies/BlackBat");
    // Idle has no clip, so leaving Flap has to put the original picture back.
    a->SetBool("Flap", false);
    a->Step(0.01f);
    EXPECT_EQ(path(), "Sprites/Enemies/CaveBat");

    // A sprite that cannot be found fails while parsing, not later when its frame is due.
    EXPECT_THROW(
        AnimatorController::Parse(eng::ReadJson(nlohmann::json::parse(R"({"states": [{"name": "A", "clip": "c"}],
        "clips": [{"name": "c", "tracks": [{"sprite": [{"time": 0, "sprite": "Sprites/None/Such"}]}]}]})")),
                                  "Animations/Bad"),
        ContentError);
}

TEST_F(AnimatorTest, MalformedControllersAreRejectedNamingTheField) {
    struct Case {
        const char* json;
        // A piece of text the error must contain, so that it points at the faulty field or value.
        const char* mentions;
    } cases[] = {
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "hasExitTime": true}]})",
         "no state 'B'"},
        {R"({"states": [{"name": "A", "clip": "nope"}]})", "nope"},
        {R"({"parameters": [{"name": "W", "type": "Bool"}], "states": [{"name": "A"}],
            "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "W", "mode": "Greater"}]}]})",
         "Greater"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "exitTim": 1}]})", "exitTim"},
        {R"({"states": []})", "states"},
        {R"({"parameters": [{"name": "W", "type": "Number"}], "states": [{"name": "A"}]})", "type"},
        {R"({"states": [{"name": "A", "behaviours": ["NoSuchBehaviour"]}]})", "NoSuchBehaviour"},
        {R"({"states": [{"name": "A", "clip": "c"}], "clips": [{"name": "c", "length": 0}]})", "length"},
    };
    // The JSON is well formed in each case, so the rejection has to come from the controller's own
    // checks. They cover misspelt keys too: "exitTim" is refused, not ignored.
    for (auto& c : cases) {
        try {
            AnimatorController::Parse(eng::ReadJson(nlohmann::json::parse(c.json)), "Animations/Bad");
            // Records the failure without ending the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const ContentError& e) {
            std::string msg = e.what();
            EXPECT_NE(msg.find("Animations/Bad"), std::string::npos) << msg;
            EXPECT_NE(msg.find(c.mentions), std::string::npos) << msg;
        }
    }
}
