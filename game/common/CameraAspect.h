#pragma once
#include "engine/core/Component.h"

// On the scene camera: narrow screens get a smaller orthographic size so the
// visible width stays exactly ScreenWidthUnits world units.
class CameraAspect : public eng::Component {
public:
    static constexpr float ScreenWidthUnits = 10.8f;
    void Awake() override;
    // The size the camera should take for a screen of aspect r = width / height.
    static float FittedSize(float orthographicSize, float aspect);
};
