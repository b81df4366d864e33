/*
 * Keeps the list of enabled colliders and the table of collision layer names, and tests points
 * against boxes and circles. Enabling a collider appends it to the shared list, and disabling or
 * destroying it takes it out; it remembers its own index there, so neither needs a search. Layer
 * names become bit numbers from 0 to 31, which the masks of the point queries are built from.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace eng {
namespace {
std::vector<std::string>& LayerNames() {
    static std::vector<std::string> names;
    return names;
}
// Never destroyed: colliders may outlive static destruction order.
std::vector<Collider2D*>& EnabledColliders() {
    static auto* all = new std::vector<Collider2D*>;
    return *all;
}
}  // namespace

const std::vector<Collider2D*>& Collider2D::Enabled() { return EnabledColliders(); }

// Covers a collider destroyed while still listed, which would leave a dangling pointer; after
// OnDisable it does nothing.
Collider2D::~Collider2D() { Leave(); }

void Collider2D::OnEnable() {
    // A second entry would survive Leave, which removes only one.
    if (slot_ != kNoSlot) return;
    auto& all = EnabledColliders();
    slot_ = all.size();
    all.push_back(this);
}

void Collider2D::OnDisable() { Leave(); }

void Collider2D::Leave() {
    if (slot_ == kNoSlot) return;
    auto& all = EnabledColliders();
    // The last collider fills the gap: when A leaves [A, B, C], C moves to slot 0 and the list
    // becomes [C, B]. If the leaver is itself last, it is written onto itself, so its own slot_
    // may be reset only at the end.
    all[slot_] = all.back();
    all[slot_]->slot_ = slot_;
    all.pop_back();
    slot_ = kNoSlot;
}

int CollisionLayers::NameToLayer(const std::string& name) {
    auto& v = LayerNames();
    auto it = std::find(v.begin(), v.end(), name);
    if (it != v.end()) return static_cast<int>(it - v.begin());
    // A mask has 32 bits, one for each layer. Names are never removed, so a number once given
    // stays valid.
    if (v.size() >= 32) return -1;
    v.push_back(name);
    return static_cast<int>(v.size() - 1);
}

std::string CollisionLayers::LayerToName(int layer) {
    auto& v = LayerNames();
    return (layer >= 0 && layer < static_cast<int>(v.size())) ? v[static_cast<size_t>(layer)] : std::string();
}

uint32_t CollisionLayers::Mask(std::initializer_list<std::string> names) {
    uint32_t m = 0;
    // Registers names not seen before and skips those that get no number. Layers 0 and 3 give 1 |
    // 8 = 9.
    for (auto& n : names)
        if (int l = NameToLayer(n); l >= 0) m |= 1u << l;
    return m;
}

void Collider2D::SetLayer(const std::string& name) {
    layerName_ = name;
    layer_ = CollisionLayers::NameToLayer(name);
}

Vec2 Collider2D::WorldCenter() const { return transform().TransformPoint(Vec3(offset)).xy(); }

void Collider2D::Fields(FieldIO& io) {
    io("offset", offset);
    io("layer", layerName_);
    // The name is what gets stored, since numbers depend on the order of first use; the number is
    // looked up again after reading.
    if (io.Reading()) {
        layer_ = CollisionLayers::NameToLayer(layerName_);
        if (layer_ < 0) io.Context().Fail("layer", "more than 32 collision layers");
    }
}

bool BoxCollider2D::OverlapPoint(Vec2 p) const {
    // In local space the box is axis-aligned, whatever the rotation and scale.
    Vec3 local = transform().InverseTransformPoint(Vec3(p));
    Vec3 s = transform().lossyScale();
    // A box scaled to nothing on either axis cannot be hit.
    if (s.x == 0 || s.y == 0) return false;
    float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    // A small allowance so a point exactly on an edge survives the round trip.
    const float eps = 1e-5f;
    return std::fabs(local.x - offset.x) <= hx + eps && std::fabs(local.y - offset.y) <= hy + eps;
}

void BoxCollider2D::Fields(FieldIO& io) {
    Collider2D::Fields(io);
    io("size", size);
}

bool CircleCollider2D::OverlapPoint(Vec2 p) const {
    Vec3 s = transform().lossyScale();
    // The circle stays a circle under uneven scale: radius 0.5 at scale (2, -3) gives 1.5.
    float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
    Vec2 d = p - WorldCenter();
    // Compares squares, which needs no root; the slight excess keeps points on the edge inside
    // despite rounding.
    return d.x * d.x + d.y * d.y <= r * r * (1 + 1e-5f);
}

void CircleCollider2D::Fields(FieldIO& io) {
    Collider2D::Fields(io);
    io("radius", radius);
}

}  // namespace eng

LIUYAN_COMPONENT_NS(::eng::, BoxCollider2D)
LIUYAN_COMPONENT_NS(::eng::, CircleCollider2D)
