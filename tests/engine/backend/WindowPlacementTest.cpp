/*
 * Checks how PlaceWindow fits a remembered rectangle to the available displays, with 180 x 320 as
 * the smallest size.
 */
#include "engine/backend/WindowPlacement.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(WindowPlacementTest, ARememberedWindowComesBackOnAVisibleDisplay) {
    // Two side-by-side displays; the second is smaller.
    const std::vector<WindowRect> two = {{0, 0, 1920, 1040}, {1920, 0, 1280, 984}};
    // In the third case 1600 + 540 passes 1920, so x becomes 1920 - 540 = 1380 and y becomes 1040
    // - 960 = 80. A window whose display is gone is centred on the first one: (1920 - 540) / 2 =
    // 690 and (1040 - 960) / 2 = 40.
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
