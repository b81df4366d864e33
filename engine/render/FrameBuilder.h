#pragma once
#include "engine/render/RenderList.h"

namespace eng {

class GameObject;

// Collects what every active object of the active and the persistent scene
// draws into a sorted list, seen through the main camera.
class FrameBuilder {
public:
    static void Build(RenderList& list);
    // Only the UI, for hit tests (list.raycastOnly is set).
    static void BuildRaycast(RenderList& list);
    // Submits `obj` and its active children in hierarchy order (canvases
    // submit their own subtrees).
    static void Walk(GameObject& obj, RenderList& list);
};

}  // namespace eng
