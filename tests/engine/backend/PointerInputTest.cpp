#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/backend/sdl/PointerInput.h"
#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

// Synthetic SDL events through the pointer mapping; no window needed.
class PointerInputTest : public EngineFixture {
protected:
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // A 540 x 960 point window drawn at twice the pixels (high DPI), wider by bars of 100 points.
    void Feed(const SDL_Event& e) { input_.Handle(e, box_, 740, 960); }
    PointerInput input_;
    Letterbox box_{1480, 1920};
};

TEST_F(PointerInputTest, MouseIsFingerZeroMappedThroughTheLetterbox) {
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 370, 480));  // the middle of the window
    Feed(Mouse(SDL_MOUSEMOTION, 100, 0));        // top-left corner of the picture
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, (Vec2{0, 1920}));
    Feed(Mouse(SDL_MOUSEBUTTONUP, 370, 480));
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{540, 960}));

    // A press on the bars is not a touch.
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 50, 480));
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(PointerInputTest, SyntheticCopiesDoNotDoublePresses) {
    // A real touch and the mouse press SDL makes from it.
    Feed(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 370, 480, SDL_TOUCH_MOUSEID));
    // A second finger, and a touch SDL made from a real mouse.
    Feed(Finger(SDL_FINGERDOWN, 78, 0.5f, 0.25f));
    Feed(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.75f, SDL_MOUSE_TOUCHID));
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{540, 960}));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, (Vec2{540, 1440}));

    Feed(Mouse(SDL_MOUSEBUTTONUP, 370, 480, SDL_TOUCH_MOUSEID));
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Feed(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
    Feed(Finger(SDL_FINGERMOTION, 78, 0.5f, 0.5f));
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    // The freed number goes to the next finger; losing focus cancels what is held.
    Feed(Finger(SDL_FINGERDOWN, 79, 0.5f, 0.5f));
    EXPECT_EQ(input_.FingersDown(), 2u);
    input_.CancelAll();
    Input::BeginFrame();
    for (auto& t : Input::Touches()) EXPECT_EQ(t.phase, TouchPhase::Canceled) << t.fingerId;
    EXPECT_EQ(input_.FingersDown(), 0u);
}

TEST_F(PointerInputTest, RightButtonIsReportedButIsNoTouchAndTheWheelTurns) {
    SDL_Event right = Mouse(SDL_MOUSEBUTTONDOWN, 370, 480);
    right.button.button = SDL_BUTTON_RIGHT;
    Feed(right);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    Feed(wheel);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), -2);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 0);
    // A wheel that reports itself flipped turns the same way for the user.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Feed(wheel);
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta(), 2);
}
