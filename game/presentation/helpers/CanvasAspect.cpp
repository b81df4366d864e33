/*
 * Works out a canvas height for a camera view narrower than ScreenWidthUnits; a view at least that
 * wide gives -1.
 */
#include "game/presentation/helpers/CanvasAspect.h"

#include "engine/core/GameObject.h"

#include "game/presentation/helpers/CameraAspect.h"

LIUYAN_COMPONENT(CanvasAspect)

float CanvasAspect::FittedHeight(float orthographicSize, float aspect) {
    if (2 * orthographicSize * aspect < CameraAspect::ScreenWidthUnits)
        return CameraAspect::ScreenWidthUnits / (2 * aspect) * 200;
    return -1;
}

void CanvasAspect::Awake() {}
