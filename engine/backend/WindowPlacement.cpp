/*
 * Integer rectangle arithmetic that decides where a window's inside goes, without touching any
 * window itself. Both placers shrink a display by the decorations, then fit the size and position
 * into what remains; the correction step compares three rectangles and needs no display.
 */
#include "engine/backend/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
// The part of a display the window's inside may use.
WindowRect Inside(const WindowRect& d, const WindowBorders& b) {
    // At least 1 pixel remains even if the decorations outgrow the display.
    return {d.x + b.left, d.y + b.top, std::max(d.w - b.left - b.right, 1), std::max(d.h - b.top - b.bottom, 1)};
}
}  // namespace

WindowRect PlaceWindow(WindowRect want, const std::vector<WindowRect>& displays, int minW, int minH,
                       WindowBorders borders) {
    if (displays.empty()) return want;
    const int cx = want.x + want.w / 2, cy = want.y + want.h / 2;
    const WindowRect* on = nullptr;
    // Right and bottom edges are exclusive, so a centre on the seam of two adjacent displays
    // belongs to one.
    for (auto& d : displays)
        if (cx >= d.x && cx < d.x + d.w && cy >= d.y && cy < d.y + d.h) on = &d;
    bool centre = on == nullptr;
    const WindowRect d = Inside(on ? *on : displays.front(), borders);
    WindowRect r;
    // The minimum yields to a smaller display, as std::clamp needs low <= high: minW 180 on a
    // width of 150 gives 150.
    r.w = std::clamp(want.w, std::min(minW, d.w), std::max(d.w, 1));
    r.h = std::clamp(want.h, std::min(minH, d.h), std::max(d.h, 1));
    if (centre) {
        r.x = d.x + (d.w - r.w) / 2;
        r.y = d.y + (d.h - r.h) / 2;
    } else {
        r.x = std::clamp(want.x, d.x, d.x + d.w - r.w);
        r.y = std::clamp(want.y, d.y, d.y + d.h - r.h);
    }
    return r;
}

WindowRect FirstWindow(const WindowRect& usable, int wantH, WindowBorders borders, float share) {
    const WindowRect d = Inside(usable, borders);
    int h = std::min(wantH,
                     static_cast<int>(std::floor(static_cast<float>(usable.h) * share)) - borders.top - borders.bottom);
    h = std::min(h, d.h);
    // The width follows at 9:16 and caps the height in turn on a narrow display.
    int w = static_cast<int>(std::lround(static_cast<double>(h) * 9.0 / 16.0));
    // For example, height 900 wants width 506; with only 450 available the result is 450 x 800.
    if (w > d.w) {
        w = d.w;
        h = static_cast<int>(std::lround(static_cast<double>(w) * 16.0 / 9.0));
    }
    w = std::max(w, 1);
    h = std::max(h, 1);
    return {d.x + (d.w - w) / 2, d.y + (d.h - h) / 2, w, h};
}

// Asked for x 100 and landed at 110, with 100 wanted: the next request is 90.
WindowRect CorrectPlace(const WindowRect& wanted, const WindowRect& asked, const WindowRect& landed) {
    return {asked.x + wanted.x - landed.x, asked.y + wanted.y - landed.y, wanted.w, wanted.h};
}

}  // namespace eng
