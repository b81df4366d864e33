/*
 * Walks a UI tree and turns it into draw commands. Submit builds a context with the matrix,
 * sorting layer and order, and Visit carries it down through the children, where graphics add
 * themselves with Populate. FollowCamera keeps a root screen-space canvas over the camera's view
 * in world terms, but its drawing matrix does not depend on that transform.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"

namespace eng {

const std::vector<std::pair<CanvasRenderMode, const char*>>& EnumNames<CanvasRenderMode>::List() {
    static const std::vector<std::pair<CanvasRenderMode, const char*>> l = {
        {CanvasRenderMode::ScreenSpace, "ScreenSpace"}, {CanvasRenderMode::WorldSpace, "WorldSpace"}};
    return l;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>()) root = c;
    return root;
}

void Canvas::FollowCamera() {
    // With a parent, the local position and scale set below would be relative to that parent, so
    // nested canvases are left alone.
    if (!IsScreenSpace() || gameObject()->parent()) return;
    Camera* cam = Camera::main();
    CameraView view = cam ? cam->View() : CameraView{};
    // The screen's centre lands on the world point the camera shows there.
    Vec2 centre = view.ScreenToWorldPoint({Screen::width / 2, Screen::height / 2});
    // The inverse of the view's scale: at 100 screen units per world unit, a canvas unit becomes
    // 0.01 world units and so covers one screen unit.
    float s = 1.f / view.Scale();
    auto& t = transform();
    t.SetLocalPosition({centre.x, centre.y, t.localPosition().z});
    t.SetLocalRotation(0);
    t.SetLocalScale({s, s, 1});
}

Affine2 Canvas::LocalToDrawing() const {
    // The canvas origin lands on the screen centre with no scaling, whatever the camera shows.
    if (renderMode == CanvasRenderMode::ScreenSpace) return Affine2::Translate({Screen::width / 2, Screen::height / 2});
    return Affine2::World(transform());
}

void Canvas::Awake() { FollowCamera(); }
void Canvas::Update() { FollowCamera(); }

namespace {
// The object's first live canvas (GetComponent<Canvas>), casting only what
// draws its subtree.
const Canvas* CanvasOf(const GameObject& g) {
    for (auto& c : g.Components())
        if (c->DrawsSubtree() && c->Alive())
            if (auto* canvas = dynamic_cast<const Canvas*>(c.get())) return canvas;
    return nullptr;
}

// The context is passed by value, so a nested canvas changes the order for its own subtree and not
// for its siblings. The render list inside it is a reference and stays shared.
void Visit(GameObject& g, UIDrawContext ctx, const Canvas* root, bool worldSpace) {
    if (const Canvas* nested = CanvasOf(g); nested && nested != root) {
        // CanvasOf also returns disabled canvases, which lets a disabled nested one hide its whole
        // subtree here.
        if (!nested->enabled()) return;
        ctx.order = nested->sortingOrder;
        if (worldSpace) ctx.sortingLayer = SortingLayers::IndexOf(nested->sortingLayer);
    }
    for (size_t i = 0; i < g.Components().size(); ++i) {
        Component* c = g.Components()[i].get();
        if (!c->Alive() || !c->enabled()) continue;
        if (auto* gr = c->AsGraphic()) {
            // Nested canvases are left out because this walk already draws their contents.
            gr->Populate(ctx);
        } else if (Renderable* r = c->AsRenderable(); r && !c->DrawsSubtree()) {
            // Sprites and particles inside a UI tree still draw in the world.
            if (!ctx.list.raycastOnly) r->Submit(ctx.list);
        }
    }
    for (size_t i = 0; i < g.Children().size(); ++i) {
        GameObject& ch = *g.Children()[i];
        if (!ch.activeSelf() || !ch.Alive()) continue;
        // The child's local transform is applied first and the parent's matrix after it, so
        // matrices accumulate down the tree.
        UIDrawContext inner{ctx.list, ctx.matrix * Affine2::Local(ch.transform()), ctx.canvas, ctx.sortingLayer,
                            ctx.order};
        Visit(ch, inner, root, worldSpace);
    }
}
}  // namespace

void Canvas::Submit(RenderList& list) {
    bool screen = IsScreenSpace();
    // Repeated at submit time, since the camera may have moved after this canvas's Update.
    if (screen) FollowCamera();
    UIDrawContext ctx{list, LocalToDrawing(), screen, screen ? 0 : SortingLayers::IndexOf(sortingLayer), sortingOrder};
    Visit(*gameObject(), ctx, this, !screen);
}

void Canvas::Fields(FieldIO& io) {
    io("renderMode", renderMode)("sortingOrder", sortingOrder)("sortingLayer", sortingLayer);
}

}  // namespace eng

LIUYAN_COMPONENT_NS(::eng::, Canvas)
