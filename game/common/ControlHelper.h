#pragma once
#include "engine/core/Math.h"

// Touch queries; only the first touch counts.
class ControlHelper {
public:
    // Screen position of the first touch with z 0 (only meaningful while one exists).
    static eng::Vec3 TouchPosition();
    static bool TouchDown();
    static bool TouchHold();
    static bool TouchUp();
    static bool RightClick();
};
