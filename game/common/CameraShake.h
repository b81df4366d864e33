/*
 * Holds the settings and running timers of a viewport shake, which is requested through a flag
 * that Update acts on.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Camera;
}

// Jolts the battle camera's viewport for a moment.
class CameraShake : public eng::Component {
public:
    bool isshakeCamera = false;
    float shakeLevel = 3;
    float setShakeTime = 0.2f;
    float shakeFps = 45;
    float fps = 0;
    float shakeTime = 0;
    float frameTime = 0;
    float shakeDelta = 0.005f;
    eng::Ref<eng::Camera> selfCamera;
    eng::Rect changeRect;

    void Awake() override;
    void Start() override;
    void Update() override;
    // A call during a shake does not prolong it, since the remaining time is refilled only by
    // ResetShake.
    void shake() { isshakeCamera = true; }

    void Fields(eng::FieldIO& io) override;

private:
    void ResetShake();
    void Apply();
};
