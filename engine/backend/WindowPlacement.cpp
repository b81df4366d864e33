/*
 * Clamps the size first and the position second, because the position limits depend on the final
 * size.
 */
#include "engine/backend/WindowPlacement.h"

#include <algorithm>

namespace eng {

WindowRect PlaceWindow(WindowRect want, const std::vector<WindowRect>& displays, int minW, int minH) {
    if (displays.empty()) return want;
    const int cx = want.x + want.w / 2, cy = want.y + want.h / 2;
    const WindowRect* on = nullptr;
    for (auto& d : displays)
        if (cx >= d.x && cx < d.x + d.w && cy >= d.y && cy < d.y + d.h) on = &d;
    bool centre = on == nullptr;
    const WindowRect& d = on ? *on : displays.front();
    WindowRect r;
    r.w = std::clamp(want.w, std::min(minW, d.w), std::max(d.w, 1));
    r.h = std::clamp(want.h, std::min(minH, d.h), std::max(d.h, 1));
    if (centre) {
        r.x = d.x + (d.w - r.w) / 2;
        r.y = d.y + (d.h - r.h) / 2;
    } else {
        // On a display 1920 wide at x 0, a window 800 wide can start at 1120 at most, so a wanted
        // 1500 becomes 1120.
        r.x = std::clamp(want.x, d.x, d.x + d.w - r.w);
        r.y = std::clamp(want.y, d.y, d.y + d.h - r.h);
    }
    return r;
}

}  // namespace eng
