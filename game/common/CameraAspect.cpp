/*
 * Enlarges the camera's orthographic size once, at Awake, when the screen is too narrow to show
 * the required width.
 */
#include "game/common/CameraAspect.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

LIUYAN_COMPONENT(CameraAspect)

float CameraAspect::FittedSize(float orthographicSize, float aspect) {
    // At aspect 0.5 a size of 9.6 shows 9.6 units, under 10.8, so the size becomes 10.8.
    if (2 * orthographicSize * aspect < ScreenWidthUnits) return ScreenWidthUnits / (2 * aspect);
    return orthographicSize;
}

void CameraAspect::Awake() {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) cam = GetComponent<eng::Camera>();
    if (!cam) return;
    cam->orthographicSize = FittedSize(cam->orthographicSize, eng::Screen::width / eng::Screen::height);
}
