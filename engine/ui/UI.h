#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Graphic;

// Questions about the UI as it is drawn now. Points are on the reference
// screen (1080 x 1920, origin bottom-left), as Input reports touches.
class UI {
public:
    // Graphics that catch touches under the point, topmost first.
    static std::vector<Graphic*> RaycastAll(Vec2 screenPoint);
    // The topmost one, or null.
    static Graphic* Raycast(Vec2 screenPoint);
    static bool IsPointerOverUI(Vec2 screenPoint) { return Raycast(screenPoint) != nullptr; }
    // A world point as the main camera shows it on the screen.
    static Vec2 WorldToScreenPoint(Vec3 world);
};

}  // namespace eng
