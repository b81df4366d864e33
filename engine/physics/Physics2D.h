#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"

namespace eng {

// Point queries against the enabled colliders of active objects in the active
// and persistent scenes.
class Physics2D {
public:
    // The object of the topmost collider under the point on the layer(s), or
    // null. Topmost is the smallest world z (nearest the camera); on equal z
    // the later one in scene order, as it draws on top.
    static GameObject* OverlapPoint(Vec2 worldPoint, const std::string& layerName);
    static GameObject* OverlapPoint(Vec2 worldPoint, uint32_t layerMask = CollisionLayers::kAll);
    // The topmost collider itself.
    static Collider2D* OverlapCollider(Vec2 worldPoint, uint32_t layerMask = CollisionLayers::kAll);
    // The topmost of `candidates` by the same rules, for a caller that knows
    // which colliders can lie under the point (a board asks its cells').
    static Collider2D* OverlapCollider(Vec2 worldPoint, uint32_t layerMask, const std::vector<Collider2D*>& candidates);
    // The objects of every collider under the point, topmost first, each once.
    static std::vector<GameObject*> OverlapPointAll(Vec2 worldPoint, const std::string& layerName);
    static std::vector<GameObject*> OverlapPointAll(Vec2 worldPoint, uint32_t layerMask = CollisionLayers::kAll);
    // Every collider under the point, topmost first.
    static std::vector<Collider2D*> OverlapColliders(Vec2 worldPoint, uint32_t layerMask = CollisionLayers::kAll);
};

}  // namespace eng
