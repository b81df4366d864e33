/*
 * Opens windows on SDL's dummy driver and checks that the picture's box follows the window's size,
 * that a click in the middle reaches the middle of the screen, and that an unchanged screen is not
 * drawn again. Each test gets its backend from Open and drives it through PumpEvents and Present.
 * ClickMiddle sends its press through SDL's own queue, so it covers the whole path from event to
 * touch.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

// SDL's dummy video driver: real windows and a software renderer, no display.
class SdlWindowTest : public EngineFixture {
protected:
    // SDL looks at the variable when its video starts, so it has to be set before a test calls
    // Open.
    void SetUp() override {
        EngineFixture::SetUp();
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    // Returns null after a recorded failure: ASSERT macros cannot be used in a function that
    // returns a value, so each caller asserts the result itself.
    static std::unique_ptr<SdlBackend> Open() {
        BackendOptions o;
        o.audio = false;
        std::string why;
        auto b = SdlBackend::Create(o, &why);
        EXPECT_TRUE(b) << why;
        return b;
    }
    static void ExpectSame(const Letterbox& a, const Letterbox& b, const char* what) {
        EXPECT_EQ(a.outputWidth(), b.outputWidth()) << what;
        EXPECT_EQ(a.outputHeight(), b.outputHeight()) << what;
        EXPECT_EQ(a.x(), b.x()) << what;
        EXPECT_EQ(a.y(), b.y()) << what;
        EXPECT_EQ(a.width(), b.width()) << what;
        EXPECT_EQ(a.height(), b.height()) << what;
    }
    // A click in the window's middle, through SDL's queue and the backend.
    static Vec2 ClickMiddle(SdlBackend& b) {
        int w = 0, h = 0;
        // Mouse events carry window coordinates, not pixels, so the middle is taken from the
        // window's size and not from the box.
        SDL_GetWindowSize(b.Window(), &w, &h);
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = SDL_GetWindowID(b.Window());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = w / 2;
        e.button.y = h / 2;
        SDL_PushEvent(&e);
        b.PumpEvents();
        Input::BeginFrame();
        // (-1, -1) stands for no touch, so a click that got lost fails the caller's comparison.
        Vec2 at = Input::touchCount() ? Input::GetTouch(0).position : Vec2{-1, -1};
        e.type = SDL_MOUSEBUTTONUP;
        SDL_PushEvent(&e);
        b.PumpEvents();
        // The first frame shows the finger as ended and the second clears it, so a later click
        // starts with no touches.
        Input::BeginFrame();
        Input::BeginFrame();
        return at;
    }
};

TEST_F(SdlWindowTest, FullscreenOnOffOnMapsLikeAFreshWindowOfThatSize) {
    auto b = Open();
    ASSERT_TRUE(b);
    const Letterbox windowed = b->Box();
    EXPECT_EQ(windowed.x(), 0) << "540 x 960 is exactly 9:16";
    // Going on a second time shows whether anything from the first round stays behind; each step
    // is compared with a box computed anew from the window's real pixel size.
    for (bool on : {true, false, true}) {
        b->SetFullscreen(on);
        b->PumpEvents();
        b->Present();
        EXPECT_EQ(b->Fullscreen(), on);
        int w = 0, h = 0;
        SDL_GetWindowSizeInPixels(b->Window(), &w, &h);
        ExpectSame(b->Box(), Letterbox(w, h), on ? "fullscreen" : "back in a window");
    }
    const Letterbox toggled = b->Box();
    EXPECT_NE(toggled.outputWidth(), windowed.outputWidth()) << "the display is not 540 wide";
    Vec2 middle = ClickMiddle(*b);
    // A tolerance of one unit, because w / 2 and h / 2 drop the half of an odd size.
    EXPECT_NEAR(middle.x, 540, 1);
    EXPECT_NEAR(middle.y, 960, 1);
    b.reset();

    // A window opened at that size from the start.
    Settings::Set("fullscreen", false);
    // The backend takes its size from the settings when it is created, so they are written before
    // Open. Pixels are stored as window units here, so the comparison relies on the two being
    // equal.
    Settings::Set("windowWidth", toggled.outputWidth());
    Settings::Set("windowHeight", toggled.outputHeight());
    auto fresh = Open();
    ASSERT_TRUE(fresh);
    ExpectSame(fresh->Box(), toggled, "a fresh window of the same size");
    Vec2 freshMiddle = ClickMiddle(*fresh);
    EXPECT_EQ(freshMiddle, middle);
}

TEST_F(SdlWindowTest, AStillScreenIsNotDrawnAgain) {
    auto b = Open();
    ASSERT_TRUE(b);
    b->Present();
    // Counted after the first Present, so the opening draw does not matter to the checks below.
    long long once = b->FramesDrawn();
    for (int i = 0; i < 5; ++i) b->Present();
    EXPECT_EQ(b->FramesDrawn(), once) << "nothing changed";
    b->SetFullscreen(true);
    b->Present();
    EXPECT_EQ(b->FramesDrawn(), once + 1) << "a new size draws at once";
}
