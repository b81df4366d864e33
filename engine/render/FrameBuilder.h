#pragma once
#include "engine/render/RenderList.h"

namespace eng {

// Collects what the active and the persistent scene draw into a sorted
// list, seen through the main camera. Only the components in each scene's
// render set are visited, in hierarchy order (canvases submit their own
// subtrees).
class FrameBuilder {
public:
    static void Build(RenderList& list);
    // Only the UI, for hit tests (list.raycastOnly is set).
    static void BuildRaycast(RenderList& list);
};

}  // namespace eng
