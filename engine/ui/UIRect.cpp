/*
 * Converts an element's place between its parent's centre, the world and the reference screen.
 * Elements under a screen-space root canvas go through that canvas's drawing matrix, all others
 * through the main camera. The transform alone stores the position, so the setters write to it and
 * the getters compute from it.
 */
#include "engine/ui/UIRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace eng {
namespace {
// The way from the parent's pivot to its centre, in the parent's units: a 200 x 100 parent with
// pivot (0, 0) gives (100, 50). A centred pivot, or a parent without a UIRect, gives zero.
Vec2 ParentCentre(const GameObject& g) {
    GameObject* p = g.parent();
    auto* r = p ? p->GetComponent<UIRect>() : nullptr;
    if (!r) return {0, 0};
    return {(0.5f - r->pivot.x) * r->size.x, (0.5f - r->pivot.y) * r->size.y};
}
CameraView MainView() {
    Camera* cam = Camera::main();
    return cam ? cam->View() : CameraView{};
}
}  // namespace

Vec2 UIRect::anchoredPosition() const { return transform().localPosition().xy() - ParentCentre(*gameObject()); }

void UIRect::SetAnchoredPosition(Vec2 p) {
    Vec2 local = p + ParentCentre(*gameObject());
    transform().SetLocalPosition({local.x, local.y, transform().localPosition().z});
}

Canvas* UIRect::canvas() const { return GetComponentInParent<Canvas>(); }

Vec2 UIRect::ScreenPosition() const { return LocalToScreen({0, 0}); }

Vec2 UIRect::LocalToScreen(Vec2 local) const {
    Vec3 world = transform().TransformPoint({local.x, local.y, 0});
    Canvas* c = canvas();
    Canvas* root = c ? c->rootCanvas() : nullptr;
    if (!root || !root->IsScreenSpace()) return MainView().WorldToScreenPoint(world.xy());
    // The root follows the camera before its transform is read, so that the point is not converted
    // with an outdated place.
    root->FollowCamera();
    return root->LocalToDrawing().Apply(root->transform().InverseTransformPoint(world).xy());
}

Rect UIRect::ScreenRect() const {
    Rect l = LocalRect();
    Vec2 a = LocalToScreen({l.x, l.y}), b = LocalToScreen({l.x + l.w, l.y + l.h});
    // A negative scale can swap the mapped corners, so the lower left is picked anew and the size
    // made positive.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// Runs LocalToScreen's steps backwards: screen to root canvas units, then to world. The depth read
// beforehand is put back, since a screen point has none.
void UIRect::SetScreenPosition(Vec2 screen) {
    Canvas* c = canvas();
    Canvas* root = c ? c->rootCanvas() : nullptr;
    float z = transform().position().z;
    Vec2 world;
    if (!root || !root->IsScreenSpace()) {
        world = MainView().ScreenToWorldPoint(screen);
    } else {
        root->FollowCamera();
        Vec2 local = root->LocalToDrawing().Inverse().Apply(screen);
        world = root->transform().TransformPoint({local.x, local.y, 0}).xy();
    }
    transform().SetPosition({world.x, world.y, z});
}

void UIRect::PlaceOverWorldPoint(Vec3 world) { SetScreenPosition(MainView().WorldToScreenPoint(world.xy())); }

void UIRect::Fields(FieldIO& io) { io("size", size)("pivot", pivot); }

}  // namespace eng

LIUYAN_COMPONENT_NS(::eng::, UIRect)
