#pragma once
#include <string>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

// A short line of text over something the player tapped that cannot be used
// yet: it stands a moment, fades and goes. One per parent at a time.
class FloatingHint {
public:
    static constexpr float StandTime = 1.6f, FadeTime = 0.4f;
    // `screen` is the point on the reference canvas it stands above.
    static eng::GameObject* Show(eng::GameObject* parent, eng::Vec2 screen, const std::string& text);
    // The hint under `parent` on show now, or null.
    static eng::GameObject* Shown(eng::GameObject* parent);
};
