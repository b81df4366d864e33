/*
 * Finds the graphics under a screen point by building a fresh raycast list and testing its quads
 * from the top down. Raycast takes the first hit of RaycastAll, so it costs as much as the full
 * query. WorldToScreenPoint uses the main camera's view, or a default view without one.
 */
#include "engine/ui/UI.h"

#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/ui/Graphic.h"

namespace eng {
namespace {
// Twice the signed area of triangle a, b, p; the sign tells on which side of the line from a to b
// the point lies.
float Cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }
// Inside a convex quad of either winding (mirrored elements wind backwards).
bool InQuad(const Vec2 (&c)[4], Vec2 p) {
    if (Cross(c[0], c[1], c[2]) + Cross(c[0], c[2], c[3]) == 0) return false;  // no area, nothing to hit
    bool neg = false, pos = false;
    for (int i = 0; i < 4; ++i) {
        float s = Cross(c[i], c[(i + 1) % 4], p);
        if (s < 0) neg = true;
        if (s > 0) pos = true;
    }
    // A point on an edge gives zero there and sets neither flag, so edges count as inside.
    return !(neg && pos);
}
}  // namespace

std::vector<Graphic*> UI::RaycastAll(Vec2 screenPoint) {
    RenderList list;
    FrameBuilder::BuildRaycast(list);
    Vec2 worldPoint = list.view.ScreenToWorldPoint(screenPoint);
    std::vector<Graphic*> hits;
    // Drawn last is on top: walk the sorted list backwards.
    for (auto it = list.commands.rbegin(); it != list.commands.rend(); ++it) {
        if (!it->raycastTarget || !it->source) continue;
        if (!InQuad(it->corners, it->canvas ? screenPoint : worldPoint)) continue;
        if (auto* g = dynamic_cast<Graphic*>(const_cast<Component*>(it->source))) hits.push_back(g);
    }
    return hits;
}

Graphic* UI::Raycast(Vec2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

Vec2 UI::WorldToScreenPoint(Vec3 world) {
    Camera* cam = Camera::main();
    return (cam ? cam->View() : CameraView{}).WorldToScreenPoint(world.xy());
}

}  // namespace eng
