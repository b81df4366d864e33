/*
 * Finds the enabled colliders under a world point and orders them topmost first. Query runs Test
 * over the shared list of enabled colliders and sorts the hits with Above; the public calls then
 * return the first hit, the whole list or the objects behind it. The overload that takes
 * candidates keeps a running best instead of sorting, but goes through the same two helpers, so
 * its ordering rules cannot drift apart from the others.
 */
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

// `col` under the point, on the mask, in the active or persistent scene.
bool Test(Collider2D* col, Vec2 p, uint32_t mask, Hit& hit) {
    const GameObject* g = col->gameObject();
    // The layer must be known to be non-negative before the shift, as shifting by a negative count
    // is undefined.
    if (!col->Alive() || !g->Alive() || col->layer() < 0 || !(mask & (1u << col->layer()))) return false;
    const Scene* s = g->scene();
    const Scene* active = World::ActiveScene();
    // An object without a scene is rejected first, so that its null cannot match a null scene
    // pointer.
    if (!s || (s != active && s != World::PersistentScene())) return false;
    if (!col->OverlapPoint(p)) return false;
    hit = {col, g->transform().position().z, s == active ? 0 : 1};
    return true;
}

// On equal z the later one in scene order is on top.
bool Above(const Hit& a, const Hit& b) {
    // Compared exactly: a tolerance would break the consistent ordering that std::sort requires.
    if (a.z != b.z) return a.z < b.z;
    // On equal z the persistent scene (1) comes above the active one (0).
    if (a.scene != b.scene) return a.scene > b.scene;
    // The arguments are swapped on purpose: a is on top when b comes before it in scene order.
    return RenderSet::Before(b.collider, a.collider);
}

std::vector<Hit> Query(Vec2 p, uint32_t mask) {
    std::vector<Hit> hits;
    Hit hit{};
    // Nothing called from here may enable or disable a collider, as that changes the list being
    // walked.
    for (Collider2D* col : Collider2D::Enabled())
        if (Test(col, p, mask, hit)) hits.push_back(hit);
    std::sort(hits.begin(), hits.end(), Above);
    return hits;
}

uint32_t MaskOf(const std::string& layerName) {
    int l = CollisionLayers::NameToLayer(layerName);
    // With no layer number left the mask is 0, which matches nothing.
    return l < 0 ? 0u : (1u << l);
}
}  // namespace

Collider2D* Physics2D::OverlapCollider(Vec2 p, uint32_t mask) {
    auto hits = Query(p, mask);
    return hits.empty() ? nullptr : hits.front().collider;
}

Collider2D* Physics2D::OverlapCollider(Vec2 p, uint32_t mask, const std::vector<Collider2D*>& candidates) {
    Hit best{}, hit{};
    bool found = false;
    for (Collider2D* col : candidates) {
        // Candidates may be null or disabled, so Listed stands in for walking the enabled list.
        // They must still point to existing colliders, since the check reads the object.
        if (!col || !col->Listed() || !Test(col, p, mask, hit)) continue;
        if (!found || Above(hit, best)) best = hit;
        found = true;
    }
    return found ? best.collider : nullptr;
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
    // An object with several colliders under the point takes the place of its topmost one.
    for (auto& h : Query(p, mask))
        if (std::find(out.begin(), out.end(), h.collider->gameObject()) == out.end())
            out.push_back(h.collider->gameObject());
    return out;
}
std::vector<GameObject*> Physics2D::OverlapPointAll(Vec2 p, const std::string& layerName) {
    return OverlapPointAll(p, MaskOf(layerName));
}

}  // namespace eng
