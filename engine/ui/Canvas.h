#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Affine2.h"
#include "engine/render/RenderList.h"

namespace eng {

enum class CanvasRenderMode { ScreenSpace, WorldSpace };
template <>
struct EnumNames<CanvasRenderMode> {
    static const std::vector<std::pair<CanvasRenderMode, const char*>>& List();
};

// The root of a UI tree. A screen-space canvas draws its tree over the world
// on the 1080 x 1920 reference screen; a root canvas's transform follows the
// main camera (100 canvas units per world unit at the default size), so the
// world position of a UI element is the world point it covers. A world-space
// canvas draws its tree in the world, sorted like a sprite. A canvas inside
// another draws with its own sorting order.
class Canvas : public Component, public Renderable {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    int sortingOrder = 0;
    std::string sortingLayer = "Default";  // world space only

    bool IsScreenSpace() const { return renderMode == CanvasRenderMode::ScreenSpace; }
    // The outermost canvas above (or this one).
    Canvas* rootCanvas();
    // Moves a root screen-space canvas onto the main camera's view.
    void FollowCamera();
    // Maps the canvas's own local units to the reference screen (screen
    // space) or to the world (world space).
    Affine2 LocalToDrawing() const;

    void Awake() override;
    void Update() override;
    Renderable* AsRenderable() override { return this; }
    void Submit(RenderList& list) override;
    bool DrawsSubtree() const override { return true; }
    void Fields(FieldIO& io) override;
};

}  // namespace eng
