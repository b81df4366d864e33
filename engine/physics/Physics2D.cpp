#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/core/World.h"

namespace eng {
namespace {
struct Hit {
    Collider2D* collider;
    float z;
    size_t order;
};

void Collect(const GameObject& g, Vec2 p, uint32_t mask, std::vector<Hit>& out) {
    if (!g.Alive() || !g.activeSelf()) return;
    for (auto& c : g.Components()) {
        auto* col = dynamic_cast<Collider2D*>(c.get());
        if (!col || !col->Alive() || !col->enabled() || col->layer() < 0) continue;
        if (!(mask & (1u << col->layer()))) continue;
        if (col->OverlapPoint(p)) out.push_back({col, g.transform().position().z, out.size()});
    }
    for (auto& ch : g.Children()) Collect(*ch, p, mask, out);
}

std::vector<Hit> Query(Vec2 p, uint32_t mask) {
    std::vector<Hit> hits;
    for (Scene* s : {World::ActiveScene(), World::PersistentScene()})
        if (s)
            for (auto& r : s->Roots()) Collect(*r, p, mask, hits);
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.z != b.z) return a.z < b.z;
        return a.order > b.order;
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
