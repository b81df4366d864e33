#pragma once
#include <vector>

namespace eng {

struct WindowRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const WindowRect&) const = default;
};

// The window manager's decorations around the window's inside, in pixels.
struct WindowBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// Puts a remembered window back on a display that exists now: on the display
// holding its centre (else the first one, centred), no larger than that
// display's usable area and wholly inside it, decorations included. `minW`
// x `minH` is the smallest window allowed.
WindowRect PlaceWindow(WindowRect wanted, const std::vector<WindowRect>& displays, int minW, int minH,
                       WindowBorders borders = {});

// The first window on a display's usable area: portrait 9:16, `wantH` tall
// unless that is more than `share` of the usable height (or wider than it),
// centred with its decorations.
WindowRect FirstWindow(const WindowRect& usable, int wantH, WindowBorders borders = {}, float share = 0.9f);

// Where to ask for the window next so that its inside stands at `wanted`,
// after asking for `asked` put it at `landed` (a window manager that places
// the decorated frame where the inside was asked for shifts it by them).
WindowRect CorrectPlace(const WindowRect& wanted, const WindowRect& asked, const WindowRect& landed);

}  // namespace eng
