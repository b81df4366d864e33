/*
 * Keeps a shared list of enabled cameras, which OnEnable and OnDisable maintain and main()
 * searches, and does point conversions through a CameraView built fresh from the transform on each
 * call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace eng {
namespace {
// Enabled cameras in the order they were enabled; handles go null with them.
std::vector<Ref<Camera>>& Cameras() {
    static std::vector<Ref<Camera>> v;
    return v;
}
}  // namespace

Camera* Camera::main() {
    auto& v = Cameras();
    // Dead handles have to go first: the loop below uses each pointer without a null check.
    v.erase(std::remove_if(v.begin(), v.end(), [](const Ref<Camera>& c) { return !c; }), v.end());
    Camera* first = nullptr;
    for (auto& r : v) {
        Camera* c = r.Get();
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject()->tag == "MainCamera") return c;
        // Only remembered, since a tagged camera may still follow in the list.
        if (!first) first = c;
    }
    return first;
}

CameraView Camera::View() const {
    CameraView v;
    Vec3 p = transform().position();
    v.center = {p.x, p.y};
    v.orthographicSize = orthographicSize;
    v.rect = rect;
    v.background = backgroundColor;
    return v;
}

// Only x and y go into the mapping; the incoming z has no effect.
Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return Vec3(View().WorldToScreenPoint(world.xy())); }
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return Vec3(View().ScreenToWorldPoint(screen.xy())); }

void Camera::OnEnable() {
    auto& v = Cameras();
    // The check keeps one entry per camera. Disabling and enabling again moves a camera to the
    // back, which can change the fallback main() picks.
    if (std::none_of(v.begin(), v.end(), [&](const Ref<Camera>& c) { return c.Get() == this; }))
        v.push_back(Ref<Camera>(this));
}

void Camera::OnDisable() {
    auto& v = Cameras();
    v.erase(std::remove_if(v.begin(), v.end(), [&](const Ref<Camera>& c) { return !c || c.Get() == this; }), v.end());
}

void Camera::Fields(FieldIO& io) {
    io("orthographicSize", orthographicSize)("rect", rect)("backgroundColor", backgroundColor);
}

}  // namespace eng

LIUYAN_COMPONENT_NS(::eng::, Camera)
