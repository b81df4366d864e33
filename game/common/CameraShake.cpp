/*
 * Shakes the view by moving the camera's viewport rectangle to small random offsets. Update counts
 * shakeTime down while isshakeCamera is set, moves the rectangle at most shakeFps times a second,
 * and at the end centres it and restores the timers for the next shake.
 */
#include "game/common/CameraShake.h"

#include "engine/app/PlayerSettings.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Freeze.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"

void CameraShake::Awake() {
    selfCamera = GetComponent<eng::Camera>();
    changeRect = {0, 0, 1, 1};
}

void CameraShake::Start() { ResetShake(); }

void CameraShake::ResetShake() {
    fps = shakeFps;
    shakeTime = setShakeTime;
    // Starts the step timer nearly full, so the first move comes early: at 30 steps a second the
    // limit is about 0.033.
    frameTime = 0.03f;
    shakeDelta = 0.005f;
}

void CameraShake::Apply() {
    if (auto* cam = selfCamera.Get()) cam->rect = changeRect;
}

void CameraShake::Update() {
    // A paused battle's view holds still, and draws no random numbers meanwhile.
    if (!isshakeCamera || shakeTime <= 0 || eng::Freeze::Frozen(gameObject())) return;
    // The player switched the shake off: the view stays put.
    if (!eng::PlayerSettings::ScreenShake()) {
        isshakeCamera = false;
        return;
    }
    shakeTime -= eng::Time::deltaTime();
    // The rectangle must go back to 0, 0 here, or the view would keep its last random offset.
    if (shakeTime <= 0) {
        changeRect.x = 0;
        changeRect.y = 0;
        Apply();
        isshakeCamera = false;
        ResetShake();
        return;
    }
    frameTime += eng::Time::deltaTime();
    if (frameTime > 1.f / fps) {
        frameTime = 0;
        // The offset runs from -shakeDelta to shakeDelta * (shakeLevel - 1): with 0.005 and level
        // 3, from -0.005 to 0.01. Level 2 is the one that is even on both sides.
        changeRect.x = shakeDelta * (shakeLevel * eng::Random::Range(0.f, 1.f) - 1);
        changeRect.y = shakeDelta * (shakeLevel * eng::Random::Range(0.f, 1.f) - 1);
        Apply();
    }
}

void CameraShake::Fields(eng::FieldIO& io) {
    io("isshakeCamera", isshakeCamera)("shakeLevel", shakeLevel)("setShakeTime", setShakeTime)("shakeFps", shakeFps)(
        "shakeDelta", shakeDelta);
}

LIUYAN_COMPONENT(CameraShake)
