#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/backend/Letterbox.h"

union SDL_Event;

namespace eng {

// Turns SDL's mouse and touch events into Input's pointer events on the
// reference screen. The left mouse button is finger 0; real touches take the
// lowest free finger numbers. SDL's synthetic copies (mouse events made from
// touches, touch events made from the mouse) are dropped, so one press is
// one touch. Presses in the letterbox bars are ignored.
class PointerInput {
public:
    // `windowWidth` x `windowHeight`: the window in screen points, which the
    // mouse reports in; the letterbox is in output pixels (high-DPI aware).
    // Returns true when the event was a pointer event.
    bool Handle(const SDL_Event& e, const Letterbox& box, int windowWidth, int windowHeight);
    // Lifts every finger as cancelled (the window lost focus).
    void CancelAll();
    size_t FingersDown() const { return fingers_.size() + (mouseDown_ ? 1 : 0); }

private:
    int FreeIndex() const;
    int IndexOf(int64_t touchFinger) const;

    bool mouseDown_ = false;
    std::vector<std::pair<int64_t, int>> fingers_;  // SDL finger id -> our finger number
};

}  // namespace eng
