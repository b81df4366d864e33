/*
 * Checks the arithmetic that decides where a window goes, without opening one: fitting a
 * remembered window onto the displays there are, choosing the first window's size, and making up
 * for a window manager that shifts it. Rectangles are x, y, width and height of the window's
 * inside, and the borders come on top of that.
 */
#include "engine/backend/WindowPlacement.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(WindowPlacementTest, ARememberedWindowComesBackOnAVisibleDisplay) {
    // Two side-by-side displays; the second is smaller.
    const std::vector<WindowRect> two = {{0, 0, 1920, 1040}, {1920, 0, 1280, 984}};
    // The moved cases follow from the display's edges. Hanging over the right edge gives x = 1920
    // - 540 = 1380 and y = 1040 - 960 = 80; a display that is gone centres the window on the first
    // one, at (1920 - 540) / 2 = 690 and (1040 - 960) / 2 = 40.
    const struct {
        const char* name;
        WindowRect want, got;
    } cases[] = {
        {"fits where it was", {100, 50, 540, 960}, {100, 50, 540, 960}},
        {"on the second display", {2000, 10, 540, 960}, {2000, 10, 540, 960}},
        {"hangs over the right edge", {1600, 100, 540, 960}, {1380, 80, 540, 960}},
        {"taller than its display", {2000, 0, 600, 1900}, {2000, 0, 600, 984}},
        {"on a display that is gone", {5000, 5000, 540, 960}, {690, 40, 540, 960}},
        {"smaller than allowed", {10, 10, 50, 60}, {10, 10, 180, 320}},
    };
    for (auto& c : cases) EXPECT_EQ(PlaceWindow(c.want, two, 180, 320), c.got) << c.name;
    EXPECT_EQ(PlaceWindow({1, 2, 3, 4}, {}, 180, 320), (WindowRect{1, 2, 3, 4})) << "no display known: as asked";
}

TEST(WindowPlacementTest, ARememberedWindowKeepsItsDecorationsOnTheDisplay) {
    // A 1366 x 768 laptop with a 32-pixel panel at the bottom, a 30-pixel title bar.
    const std::vector<WindowRect> laptop = {{0, 0, 1366, 736}};
    const WindowBorders bar{30, 1, 1, 1};
    // The title bar and the bottom border take 31 of 736 pixels, which leaves 705 for the inside,
    // starting at y = 30.
    EXPECT_EQ(PlaceWindow({201, 70, 540, 960}, laptop, 180, 320, bar), (WindowRect{201, 30, 540, 705}))
        << "shrunk to the usable height, the title bar on screen";
    EXPECT_EQ(PlaceWindow({201, 70, 360, 640}, laptop, 180, 320, bar), (WindowRect{201, 70, 360, 640}))
        << "one that fits stays exactly where it was";
    EXPECT_EQ(PlaceWindow({-40, 0, 360, 640}, laptop, 180, 320, bar), (WindowRect{1, 30, 360, 640}));
}

TEST(WindowPlacementTest, TheFirstWindowFitsTheUsableAreaAtNineBySixteen) {
    // The height with borders is nine tenths of the usable height, at most 960, and the rest is
    // centred. For the laptop 736 * 0.9 gives 662, the width is 662 * 9 / 16 = 372 and x is (1366
    // - 372) / 2 = 497. On the narrow display the width of 300 decides, and the height is 300 * 16
    // / 9 = 533.
    const struct {
        const char* name;
        WindowRect usable;
        WindowBorders borders;
        WindowRect got;
    } cases[] = {
        {"a 1366 x 768 laptop with a panel", {0, 0, 1366, 736}, {}, {497, 37, 372, 662}},
        {"the same with a title bar", {0, 0, 1366, 736}, {30, 1, 1, 1}, {505, 67, 355, 631}},
        {"a full HD display with a panel", {0, 0, 1920, 1040}, {}, {696, 52, 527, 936}},
        {"a tall display: the default size", {0, 0, 1920, 1200}, {}, {690, 120, 540, 960}},
        {"a second display to the right", {1920, 0, 1280, 984}, {}, {2311, 49, 498, 885}},
        {"a narrow display", {0, 0, 300, 1000}, {}, {0, 233, 300, 533}},
    };
    for (auto& c : cases) {
        WindowRect r = FirstWindow(c.usable, 960, c.borders);
        EXPECT_EQ(r, c.got) << c.name;
        // The slack of one pixel here and the 0.01 below allow for rounding to whole pixels.
        EXPECT_LE(r.h + c.borders.top + c.borders.bottom, c.usable.h * 0.9 + 1) << c.name;
        EXPECT_NEAR(static_cast<double>(r.w) / r.h, 9.0 / 16.0, 0.01) << c.name;
    }
}

TEST(WindowPlacementTest, AWindowShiftedByItsFrameIsAskedForAgainWhereItBelongs) {
    // Asked for its inside at (201, 70); the manager put the frame there, the inside at (202, 90).
    WindowRect wanted{201, 70, 540, 960};
    // The inside landed (1, 20) too far, so the new request moves back by as much: 201 - 1 = 200
    // and 70 - 20 = 50.
    EXPECT_EQ(CorrectPlace(wanted, wanted, {202, 90, 540, 960}), (WindowRect{200, 50, 540, 960}));
    EXPECT_EQ(CorrectPlace(wanted, wanted, wanted), wanted) << "a manager that keeps it: nothing to do";
}
