/*
 * Checks how StageCameraScript scrolls a near and a far layer in answer to touch, wheel and key
 * input. The fixture builds both layers and the script by hand; the tests then post events to
 * eng::Input and run engine frames, because the script answers them on a frame, while SetLimit is
 * called directly. Results are read back from the layers' heights and from the script's own step
 * and glide values. Finger distances are in pixels and layer heights in world units, and the far
 * layer takes 0.3 of the near layer's move.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/stagemap/StageCameraScript.h"
#include "tests/support/EngineFixture.h"

namespace {

// Two layers and the drag, built by hand; no camera, so the view is 127
// world units tall and a screen pixel is 127 / 1920 of one.
class StageDragTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        nearLayer = eng::GameObject::Create("Near");
        farLayer = eng::GameObject::Create("Far");
        // Both layers are handed over before the first Frame(), so the script has them by the time
        // it first updates.
        drag = eng::GameObject::Create("Map")->AddComponent<StageCameraScript>();
        drag->nearObject = nearLayer;
        drag->farObject = farLayer;
        Frame();
    }
    void Place(float nearY, float farY) {
        nearLayer->transform().SetPosition({0, nearY, 0});
        farLayer->transform().SetPosition({0, farY, 0});
    }
    static void Frame() { eng::Engine::Instance().Frame(0.02); }
    // One finger down, then moved by `dy` pixels in one frame.
    static void Drag(float dy) {
        // Each event gets a frame of its own, so the script meets the press, the move and the lift
        // one after another.
        eng::Input::PointerDown(0, {540, 900});
        Frame();
        eng::Input::PointerMove(0, {540, 900 + dy});
        Frame();
        eng::Input::PointerUp(0, {540, 900 + dy});
        Frame();
    }
    float NearY() const { return nearLayer->transform().position().y; }
    float FarY() const { return farLayer->transform().position().y; }

    eng::GameObject* nearLayer = nullptr;
    eng::GameObject* farLayer = nullptr;
    StageCameraScript* drag = nullptr;
};

constexpr float kUnit = 127.f / 1920.f;

struct DragCase {
    const char* name;
    // The start is in world units, the finger's move in pixels.
    float nearStart, dy;
    float nearStep;  // what the near layer actually moves
};
// GoogleTest finds this by the argument's type and prints the case name in a failure instead of
// the raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class StageDragCases : public StageDragTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(StageDragCases, NearLayerFollowsTheFingerWithinItsEndsAndFarMovesAThird) {
    const auto& c = GetParam();
    Place(c.nearStart, 10);
    Drag(c.dy);
    EXPECT_NEAR(NearY(), c.nearStart + c.nearStep, 1e-4);
    EXPECT_NEAR(FarY(), 10 + 0.3f * c.nearStep, 1e-4);
    // These hold the last step after the ends have cut it, not a position: from 126 a 100-pixel
    // drag asks for 6.61 units and gets 1, so farY is 0.3.
    EXPECT_NEAR(drag->neary, c.nearStep, 1e-4);
    EXPECT_NEAR(drag->farY, 0.3f * c.nearStep, 1e-4);
}

// The ends here are 0 and 127. Away from them 100 pixels is 100 * 127 / 1920 = 6.61 units, so the
// near layer goes from 50 to 56.61 and the far one from 10 to 11.98.
INSTANTIATE_TEST_SUITE_P(
    Steps, StageDragCases,
    ::testing::Values(DragCase{"Up", 50, 100, 100 * kUnit}, DragCase{"Down", 50, -150, -150 * kUnit},
                      DragCase{"StopsAtTheTop", 126, 100, 1}, DragCase{"AlreadyAtTheTop", 127, 100, 0},
                      DragCase{"StopsAtTheBottom", 1, -100, -1}, DragCase{"AlreadyAtTheBottom", 0, -100, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageDragTest, OnlyASingleMovingFingerDrags) {
    Place(50, 10);
    eng::Input::PointerDown(0, {540, 900});
    eng::Input::PointerDown(1, {300, 900});
    Frame();
    eng::Input::PointerMove(0, {540, 1000});
    eng::Input::PointerMove(1, {300, 1000});
    Frame();
    EXPECT_FLOAT_EQ(NearY(), 50);
    eng::Input::PointerUp(1, {300, 1000});
    Frame();
    // The finger that stays: held still, nothing moves.
    Frame();
    // The 100 pixels covered while two fingers were down must not be made up once a single finger
    // is left.
    EXPECT_FLOAT_EQ(NearY(), 50);
    EXPECT_FLOAT_EQ(FarY(), 10);
    // The touch's start is remembered when it begins.
    eng::Input::PointerUp(0, {540, 1000});
    Frame();
    eng::Input::PointerDown(0, {200, 700});
    Frame();
    EXPECT_EQ(drag->m_screenPos, eng::Vec2(200, 700));
}

// A 400-pixel drag over half a second moves the map 400 pixels at 60 and at
// 30 frames a second; let go, it glides on slower and slower, then stops.
TEST_F(StageDragTest, TheMapFollowsTheFingerAtAnyFrameRateAndGlidesToAStop) {
    float glides[2] = {};
    for (int i = 0; i < 2; ++i) {
        const int fps = i == 0 ? 60 : 30;
        const double dt = 1.0 / fps;
        Place(50, 10);
        eng::Input::PointerDown(0, {540, 700});
        eng::Engine::Instance().Frame(dt);
        const int frames = fps / 2;
        for (int f = 1; f <= frames; ++f) {
            // The finger's path is the same at both rates, only cut differently: 30 moves of 13.3
            // pixels or 15 of 26.7.
            eng::Input::PointerMove(0, {540, 700 + 400.f * static_cast<float>(f) / static_cast<float>(frames)});
            eng::Engine::Instance().Frame(dt);
        }
        EXPECT_NEAR(NearY(), 50 + 400 * kUnit, 1e-3) << fps << " frames a second";
        EXPECT_NEAR(FarY(), 10 + 0.3f * 400 * kUnit, 1e-3);
        eng::Input::PointerUp(0, {540, 1100});
        eng::Engine::Instance().Frame(dt);
        // Taken after the lift's frame, so the drag itself is not counted as glide. lastStep
        // starts huge to let the first step pass the slowing check.
        float released = NearY(), last = released, lastStep = 1e9f;
        for (int f = 0; f < fps * 3; ++f) {
            eng::Engine::Instance().Frame(dt);
            float step = NearY() - last;
            EXPECT_GE(step, 0) << "it glides on the way it went";
            EXPECT_LE(step, lastStep + 1e-5f) << "and slows down";
            lastStep = step;
            last = NearY();
        }
        EXPECT_GT(last, released + 50 * kUnit) << "the glide carries it on";
        // Three seconds must be enough to come to rest; the second pass drags the same script
        // again and should not inherit any speed.
        EXPECT_FLOAT_EQ(drag->GlideSpeed(), 0) << "and ends";
        glides[i] = last - released;
    }
    EXPECT_NEAR(glides[0], glides[1], 0.15f * glides[0]) << "about as far at either frame rate";
}

TEST_F(StageDragTest, WheelAndKeysMoveTheMap) {
    const struct {
        const char* name;
        std::function<void()> press;
        float pixels;  // the near layer's move, in screen pixels
    } cases[] = {
        {"a wheel notch away shows what is above", [] { eng::Input::Scroll(1); }, -StageCameraScript::WheelStep},
        {"two notches towards the user", [] { eng::Input::Scroll(-2); }, 2 * StageCameraScript::WheelStep},
        {"Up", [] { eng::Input::KeyPress(eng::Key::Up); }, -StageCameraScript::KeyStep},
        {"Down", [] { eng::Input::KeyPress(eng::Key::Down); }, StageCameraScript::KeyStep},
        {"Page Up", [] { eng::Input::KeyPress(eng::Key::PageUp); }, -StageCameraScript::PageStep},
        {"Page Down", [] { eng::Input::KeyPress(eng::Key::PageDown); }, StageCameraScript::PageStep},
    };
    // From 20, a downward step of more than 20 units, about 302 pixels, would be cut at the usual
    // lower end of 0; the lower end leaves room for the full step.
    drag->MinY = -200;
    for (auto& c : cases) {
        Place(20, 10);
        c.press();
        Frame();
        EXPECT_NEAR(NearY(), 20 + c.pixels * kUnit, 1e-3) << c.name;
    }
}

TEST_F(StageDragTest, SetLimitMovesToAHeightWithinTheEnds) {
    Place(0, 0);
    // The argument's sign is turned: -40 becomes a height of 40, and the far layer goes to 0.3 *
    // 40 = 12. Below, -500 is cut to 127, and 20, which would give -20, is cut to 0.
    drag->SetLimit(-40);
    EXPECT_FLOAT_EQ(drag->LimitY, 40);
    EXPECT_FLOAT_EQ(NearY(), 40);
    EXPECT_FLOAT_EQ(FarY(), 12);
    Place(0, 0);
    drag->SetLimit(-500);
    EXPECT_FLOAT_EQ(NearY(), 127);
    Place(0, 0);
    drag->SetLimit(20);
    EXPECT_FLOAT_EQ(NearY(), 0);
}

}  // namespace
