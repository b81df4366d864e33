/*
 * Feeds raw pointer calls to the input layer and checks the touch phases a frame gets to see.
 * Pointer calls only collect between frames; BeginFrame turns them into the touches of the new
 * frame, so checks come after it. The input state is static and shared, which is why each test
 * begins with Reset.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace eng;

namespace {
std::vector<TouchPhase> Phases() {
    std::vector<TouchPhase> out;
    for (auto& t : Input::Touches()) out.push_back(t.phase);
    return out;
}
}  // namespace

TEST(InputTest, PhasesFollowTheFinger) {
    Input::Reset();
    Input::PointerDown(0, {10, 10});
    Input::BeginFrame();
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Began});
    EXPECT_TRUE(Input::GetMouseButtonDown());
    Input::BeginFrame();
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Stationary});
    Input::PointerMove(0, {20, 10});
    Input::BeginFrame();
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Moved});
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 20);
    Input::PointerUp(0, {25, 10});
    Input::BeginFrame();
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Ended});
    EXPECT_TRUE(Input::GetMouseButtonUp());
    // An ended touch is listed for one frame and is gone in the next.
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(InputTest, ATapWithinOneFrameIsPressThenRelease) {
    Input::Reset();
    Input::PointerDown(0, {5, 5});
    Input::PointerUp(0, {5, 5});
    // Press and release both arrived before this frame. The release is held over to the next one,
    // so code that polls once per frame sees both.
    Input::BeginFrame();
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Began});
    Input::BeginFrame();
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Ended});
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(InputTest, APressCancelledWithinItsFrameIsNoTap) {
    Input::Reset();
    Input::PointerDown(0, {5, 5});
    Input::PointerCancel(0);
    // The cancel replaces the waiting press, so Began is never reported.
    Input::BeginFrame();
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Canceled});
    EXPECT_FALSE(Input::GetMouseButtonDown());
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(InputTest, CancelEndsTheTouchWithoutARelease) {
    Input::Reset();
    Input::PointerDown(1, {5, 5});
    Input::BeginFrame();
    Input::PointerCancel(1);
    Input::BeginFrame();
    EXPECT_EQ(Phases(), std::vector<TouchPhase>{TouchPhase::Canceled});
    EXPECT_FALSE(Input::GetMouseButtonUp()) << "finger 1 is not the mouse";
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}
