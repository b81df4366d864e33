#include "engine/render/FrameBuilder.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace eng {
namespace {
void Collect(RenderList& list) {
    if (Camera* cam = Camera::main()) list.view = cam->View();
    for (Scene* s : {World::ActiveScene(), World::PersistentScene()}) {
        if (!s) continue;
        // By index: a submission must not change the roots, but be safe if it does.
        for (size_t i = 0; i < s->Roots().size(); ++i) FrameBuilder::Walk(*s->Roots()[i], list);
    }
    list.Sort();
}
}  // namespace

void FrameBuilder::Walk(GameObject& obj, RenderList& list) {
    if (!obj.activeSelf() || !obj.Alive()) return;
    bool subtreeDrawn = false;
    for (size_t i = 0; i < obj.Components().size(); ++i) {
        Component* c = obj.Components()[i].get();
        auto* r = dynamic_cast<Renderable*>(c);
        if (!r || !c->Alive()) continue;
        if (r->DrawsSubtree()) subtreeDrawn = true;
        if (c->enabled()) r->Submit(list);
    }
    if (subtreeDrawn) return;
    for (size_t i = 0; i < obj.Children().size(); ++i) Walk(*obj.Children()[i], list);
}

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
