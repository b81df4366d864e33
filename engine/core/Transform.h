#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

// Position, rotation about z (degrees) and scale, relative to the parent.
class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const { return TransformPoint({0, 0, 0}); }
    void SetPosition(Vec3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    // Product of the scales up the hierarchy.
    Vec3 lossyScale() const;

    // Local point of this transform to world, and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    size_t childCount() const;
    Transform* GetChild(size_t i) const;
    // worldPositionStays keeps the world placement; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void SetSiblingIndex(size_t index);
    size_t GetSiblingIndex() const;

private:
    friend class GameObject;
    friend class TemplateBuilder;
    GameObject* owner_;
    Transform* parent_ = nullptr;
    Vec3 localPosition_{0, 0, 0};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace eng
