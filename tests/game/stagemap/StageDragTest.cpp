#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/stagemap/StageCameraScript.h"
#include "tests/support/EngineFixture.h"

namespace {

// Two layers and the drag, built by hand; frames of 0.02 s, so a finger
// movement of 100 screen pixels in one frame asks for a step of 2.
class StageDragTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        nearLayer = eng::GameObject::Create("Near");
        farLayer = eng::GameObject::Create("Far");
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

struct DragCase {
    const char* name;
    float nearStart, dy;
    float nearStep;  // what the near layer actually moves
};
void PrintTo(const DragCase& c, std::ostream* os) { *os << c.name; }

class StageDragCases : public StageDragTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(StageDragCases, NearLayerFollowsTheFingerWithinItsEndsAndFarMovesAThird) {
    const auto& c = GetParam();
    Place(c.nearStart, 10);
    Drag(c.dy);
    EXPECT_NEAR(NearY(), c.nearStart + c.nearStep, 1e-4);
    EXPECT_NEAR(FarY(), 10 + 0.3f * c.nearStep, 1e-4);
    EXPECT_NEAR(drag->neary, c.nearStep, 1e-4);
    EXPECT_NEAR(drag->farY, 0.3f * c.nearStep, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Steps, StageDragCases,
                         ::testing::Values(DragCase{"Up", 50, 100, 2}, DragCase{"Down", 50, -150, -3},
                                           DragCase{"StopsAtTheTop", 126, 100, 1},
                                           DragCase{"AlreadyAtTheTop", 127, 100, 0},
                                           DragCase{"StopsAtTheBottom", 1, -100, -1},
                                           DragCase{"AlreadyAtTheBottom", 0, -100, 0}),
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
    EXPECT_FLOAT_EQ(NearY(), 50);
    EXPECT_FLOAT_EQ(FarY(), 10);
    // The touch's start is remembered when it begins.
    eng::Input::PointerUp(0, {540, 1000});
    Frame();
    eng::Input::PointerDown(0, {200, 700});
    Frame();
    EXPECT_EQ(drag->m_screenPos, eng::Vec2(200, 700));
}

TEST_F(StageDragTest, SetLimitMovesToAHeightWithinTheEnds) {
    Place(0, 0);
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
