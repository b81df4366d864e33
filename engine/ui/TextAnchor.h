#pragma once
#include "engine/core/FieldIO.h"

namespace eng {

// Where inside a box a text, or a block of laid out children, sits.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

template <>
struct EnumNames<TextAnchor> {
    static const std::vector<std::pair<TextAnchor, const char*>>& List();
};

// -1, 0 or 1 along x (left to right) and y (bottom to top).
inline int AnchorX(TextAnchor a) { return static_cast<int>(a) % 3 - 1; }
inline int AnchorY(TextAnchor a) { return 1 - static_cast<int>(a) / 3; }

}  // namespace eng
