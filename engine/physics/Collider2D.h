#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// Named collision layers, up to 32, numbered in order of first use. A layer
// mask has bit n set for layer n.
class CollisionLayers {
public:
    // The layer's number, registering the name on first use; -1 when all 32 are taken.
    static int NameToLayer(const std::string& name);
    // "" for a number never registered.
    static std::string LayerToName(int layer);
    static uint32_t Mask(std::initializer_list<std::string> names);
    static uint32_t Mask(const std::string& name) { return Mask({name}); }
    static constexpr uint32_t kAll = 0xffffffffu;
};

// A 2D shape for point queries. Lives on a named collision layer; the shape
// follows its object's world position, rotation and scale.
class Collider2D : public Component {
public:
    ~Collider2D() override;
    Vec2 offset;  // in the object's local units

    // The colliders that are enabled on active objects, in no set order:
    // point queries look only at these instead of walking every scene.
    static const std::vector<Collider2D*>& Enabled();
    // True while this one is among them.
    bool Listed() const { return slot_ != kNoSlot; }

    const std::string& layerName() const { return layerName_; }
    void SetLayer(const std::string& name);
    int layer() const { return layer_; }
    // True when the world point lies inside the shape (edges included).
    virtual bool OverlapPoint(Vec2 worldPoint) const = 0;
    // The shape's centre in world coordinates.
    Vec2 WorldCenter() const;

    void Fields(FieldIO& io) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Leave();
    size_t slot_ = kNoSlot;
    static constexpr size_t kNoSlot = static_cast<size_t>(-1);
    std::string layerName_ = "Default";
    int layer_ = CollisionLayers::NameToLayer("Default");
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
    bool OverlapPoint(Vec2 worldPoint) const override;
    void Fields(FieldIO& io) override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    // The radius grows with the larger of the object's x and y scale.
    bool OverlapPoint(Vec2 worldPoint) const override;
    void Fields(FieldIO& io) override;
};

}  // namespace eng
