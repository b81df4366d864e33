#include "engine/render/FrameBuilder.h"

#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace eng {
namespace {
void Collect(RenderList& list) {
    if (Camera* cam = Camera::main()) list.view = cam->View();
    for (Scene* s : {World::ActiveScene(), World::PersistentScene()}) {
        if (!s) continue;
        const auto& entries = s->Renders().Ordered();
        // By index: a submission must not change the set, but be safe if it does.
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].insideDrawnSubtree) continue;
            Component* c = entries[i].component;
            if (c->Alive()) c->AsRenderable()->Submit(list);
        }
    }
    list.Sort();
}
}  // namespace

void FrameBuilder::Build(RenderList& list) {
    list.Clear();
    list.raycastOnly = false;
    Collect(list);
}

void FrameBuilder::BuildRaycast(RenderList& list) {
    list.Clear();
    list.raycastOnly = true;
    Collect(list);
}

}  // namespace eng
