#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RenderSet.h"
#include "engine/core/World.h"

namespace eng {
namespace {
struct Hit {
    Collider2D* collider;
    float z;
    int scene;  // the active scene first, then the persistent one
};

std::vector<Hit> Query(Vec2 p, uint32_t mask) {
    std::vector<Hit> hits;
    const Scene* active = World::ActiveScene();
    const Scene* persistent = World::PersistentScene();
    for (Collider2D* col : Collider2D::Enabled()) {
        const GameObject* g = col->gameObject();
        if (!col->Alive() || !g->Alive() || col->layer() < 0 || !(mask & (1u << col->layer()))) continue;
        const Scene* s = g->scene();
        if (!s || (s != active && s != persistent)) continue;
        if (col->OverlapPoint(p)) hits.push_back({col, g->transform().position().z, s == active ? 0 : 1});
    }
    // On equal z the later one in scene order is on top.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.z != b.z) return a.z < b.z;
        if (a.scene != b.scene) return a.scene > b.scene;
        return RenderSet::Before(b.collider, a.collider);
    });
    return hits;
}

uint32_t MaskOf(const std::string& layerName) {
    int l = CollisionLayers::NameToLayer(layerName);
    return l < 0 ? 0u : (1u << l);
}
}  // namespace

Collider2D* Physics2D::OverlapCollider(Vec2 p, uint32_t mask) {
    auto hits = Query(p, mask);
    return hits.empty() ? nullptr : hits.front().collider;
}

GameObject* Physics2D::OverlapPoint(Vec2 p, uint32_t mask) {
    Collider2D* c = OverlapCollider(p, mask);
    return c ? c->gameObject() : nullptr;
}
GameObject* Physics2D::OverlapPoint(Vec2 p, const std::string& layerName) { return OverlapPoint(p, MaskOf(layerName)); }

std::vector<Collider2D*> Physics2D::OverlapColliders(Vec2 p, uint32_t mask) {
    std::vector<Collider2D*> out;
    for (auto& h : Query(p, mask)) out.push_back(h.collider);
    return out;
}

std::vector<GameObject*> Physics2D::OverlapPointAll(Vec2 p, uint32_t mask) {
    std::vector<GameObject*> out;
    for (auto& h : Query(p, mask))
        if (std::find(out.begin(), out.end(), h.collider->gameObject()) == out.end())
            out.push_back(h.collider->gameObject());
    return out;
}
std::vector<GameObject*> Physics2D::OverlapPointAll(Vec2 p, const std::string& layerName) {
    return OverlapPointAll(p, MaskOf(layerName));
}

}  // namespace eng
