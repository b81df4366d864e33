#pragma once
#include <vector>

namespace eng {

struct WindowRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const WindowRect&) const = default;
};

// Puts a remembered window back on a display that exists now: on the display
// holding its centre (else the first one, centred), no larger than that
// display's usable area and wholly inside it. `minW` x `minH` is the
// smallest window allowed.
WindowRect PlaceWindow(WindowRect wanted, const std::vector<WindowRect>& displays, int minW, int minH);

}  // namespace eng
