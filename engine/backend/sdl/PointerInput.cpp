/*
 * Tracks which pointers are held, so that a press, its moves and its release reach Input under the
 * same finger number. Handle scales positions to output pixels, tests presses against the
 * letterbox and converts them with ToScreen. The mouse flag and the touch list share one set of
 * numbers, so a new press on either side has to check the other. Moves and releases pass only for
 * a press that was accepted.
 */
#include "engine/backend/sdl/PointerInput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/Input.h"

namespace eng {

// The mouse owns 0 while held, so the search then starts at 1: with touches on 1 and 3 as well,
// the result is 2.
int PointerInput::FreeIndex() const {
    for (int i = mouseDown_ ? 1 : 0;; ++i)
        if (std::none_of(fingers_.begin(), fingers_.end(), [&](auto& f) { return f.second == i; })) return i;
}

// -1 means the touch is not held, either never accepted or already cancelled.
int PointerInput::IndexOf(int64_t id) const {
    for (auto& f : fingers_)
        if (f.first == id) return f.second;
    return -1;
}

bool PointerInput::Handle(const SDL_Event& e, const Letterbox& box, int windowWidth, int windowHeight) {
    // A window 540 points wide with 1080 output pixels gives a factor of 2; the max avoids
    // dividing by zero.
    float sx = static_cast<float>(box.outputWidth()) / static_cast<float>(std::max(windowWidth, 1));
    float sy = static_cast<float>(box.outputHeight()) / static_cast<float>(std::max(windowHeight, 1));
    auto mouseAt = [&](int x, int y) { return Vec2{static_cast<float>(x) * sx, static_cast<float>(y) * sy}; };
    // SDL gives touch positions as fractions of the window, so the output size alone scales them.
    auto touchAt = [&](float x, float y) {
        return Vec2{x * static_cast<float>(box.outputWidth()), y * static_cast<float>(box.outputHeight())};
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            if (e.button.button == SDL_BUTTON_RIGHT) {
                Input::OtherButtonDown(1);
                return true;
            }
            if (e.button.button != SDL_BUTTON_LEFT || mouseDown_) return true;
            Vec2 p = mouseAt(e.button.x, e.button.y);
            // Finger 0 may be held by a touch already; the mouse then waits.
            if (!box.Contains(p) ||
                std::any_of(fingers_.begin(), fingers_.end(), [](auto& f) { return f.second == 0; }))
                return true;
            mouseDown_ = true;
            Input::PointerDown(0, box.ToScreen(p));
            return true;
        }
        case SDL_MOUSEMOTION:
            // No letterbox test here: a drag begun inside goes on over the bars.
            if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_)
                Input::PointerMove(0, box.ToScreen(mouseAt(e.motion.x, e.motion.y)));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                Input::PointerUp(0, box.ToScreen(mouseAt(e.button.x, e.button.y)));
            }
            return true;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                float y = static_cast<float>(e.wheel.y);
                Input::Scroll(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -y : y);
            }
            return true;
        case SDL_FINGERDOWN: {
            // A finger already held keeps its number; a second entry would leave one behind.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || IndexOf(e.tfinger.fingerId) >= 0) return true;
            Vec2 p = touchAt(e.tfinger.x, e.tfinger.y);
            if (!box.Contains(p)) return true;
            int index = FreeIndex();
            fingers_.emplace_back(e.tfinger.fingerId, index);
            Input::PointerDown(index, box.ToScreen(p));
            return true;
        }
        case SDL_FINGERMOTION: {
            int index = e.tfinger.touchId == SDL_MOUSE_TOUCHID ? -1 : IndexOf(e.tfinger.fingerId);
            if (index >= 0) Input::PointerMove(index, box.ToScreen(touchAt(e.tfinger.x, e.tfinger.y)));
            return true;
        }
        case SDL_FINGERUP: {
            int index = e.tfinger.touchId == SDL_MOUSE_TOUCHID ? -1 : IndexOf(e.tfinger.fingerId);
            if (index < 0) return true;
            // The entry goes after the release is reported, which frees its number for the next
            // touch.
            Input::PointerUp(index, box.ToScreen(touchAt(e.tfinger.x, e.tfinger.y)));
            fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                          [&](auto& f) { return f.first == e.tfinger.fingerId; }),
                           fingers_.end());
            return true;
        }
        default:
            return false;
    }
}

// With the state cleared, late moves and releases of these pointers are ignored until a new press.
void PointerInput::CancelAll() {
    if (mouseDown_) Input::PointerCancel(0);
    for (auto& f : fingers_) Input::PointerCancel(f.second);
    mouseDown_ = false;
    fingers_.clear();
}

}  // namespace eng
