#pragma once
#include "engine/core/Component.h"

// On a canvas area: on narrow screens its height follows the fitted camera so
// it covers exactly the visible world.
class CanvasAspect : public eng::Component {
public:
    void Awake() override;
    // The rectangle height for the camera's size and the screen aspect, or a
    // negative value when the screen is wide enough to keep the authored one.
    static float FittedHeight(float orthographicSize, float aspect);
};
