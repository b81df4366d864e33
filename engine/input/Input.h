#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// The keys the game acts on. Back is a phone's back key (SDL's AC_BACK).
enum class Key { Escape, Back, F11, Return, Left, Right, Up, Down, Tab, Space, PageUp, PageDown };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // screen pixels of the reference canvas: 1080 x 1920, origin bottom-left
    TouchPhase phase = TouchPhase::Began;
};

// Touches of this frame. Backends (and the automation script) feed raw
// pointer events; on a desktop the left mouse button is finger 0.
class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    // True when finger 0 went down / is held / went up this frame. Button 1
    // is the right mouse button, which is no touch: only its press is kept.
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static Vec2 mousePosition();
    // The mouse wheel's turn this frame in notches, positive away from the user.
    static float mouseScrollDelta();
    // True when the key was pressed this frame (with Alt held, for `alt`).
    static bool GetKeyDown(Key key);
    static bool GetKeyDownWithAlt(Key key);
    // True in the frame after the focus was lost.
    static bool FocusLostThisFrame();
    static const char* KeyName(Key key);
    static std::optional<Key> KeyFromName(const std::string& name);

    // Raw events, in reference-canvas coordinates.
    static void PointerDown(int finger, Vec2 pos);
    static void PointerMove(int finger, Vec2 pos);
    static void PointerUp(int finger, Vec2 pos);
    static void PointerCancel(int finger);
    static void KeyPress(Key key, bool alt = false);
    // A mouse button other than the left one (1: right) went down.
    static void OtherButtonDown(int button);
    static void Scroll(float notches);
    // The window lost the focus or the app went to the background.
    static void FocusLost();
    // Turns the raw events since the last call into this frame's touches.
    static void BeginFrame();
    static void Reset();
};

}  // namespace eng
