/*
 * Sets the canvas area's height at Awake from the main camera's size and the screen's aspect,
 * using the same width test as CameraAspect.
 */
#include "game/common/CanvasAspect.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIRect.h"
#include "game/common/CameraAspect.h"

LIUYAN_COMPONENT(CanvasAspect)

float CanvasAspect::FittedHeight(float orthographicSize, float aspect) {
    // For size 9.6 at aspect 0.5 the result is 10.8 / 1 * 200 = 2160.
    if (2 * orthographicSize * aspect < CameraAspect::ScreenWidthUnits)
        return CameraAspect::ScreenWidthUnits / (2 * aspect) * 200;
    return -1;
}

void CanvasAspect::Awake() {
    auto* rect = GetComponent<eng::UIRect>();
    eng::Camera* cam = eng::Camera::main();
    if (!rect || !cam) return;
    float h = FittedHeight(cam->orthographicSize, eng::Screen::width / eng::Screen::height);
    // A negative height means the authored one stays; the width is kept in both cases.
    if (h > 0) rect->SetSize({rect->size.x, h});
}
