/*
 * Converts between local and world placement and edits the object hierarchy. World values are not
 * cached: each query walks up the parent chain, so a change to an ancestor shows at once.
 * Reparenting and reordering move the owning pointer between or within the child and root lists,
 * then invalidate the scene's render set, whose order depends on those lists.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {
namespace {
Vec3 Rotate(Vec3 p, float degrees) {
    if (degrees == 0) return p;
    // Positive angles turn x towards y: (1, 0) at 90 degrees gives (0, 1), up to rounding.
    float r = degrees * kPi / 180.f, c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}
}  // namespace

Vec3 Transform::TransformPoint(Vec3 p) const {
    // Scale, then rotate, then move. Point (1, 0) with scale 2, rotation 90 and position (5, 0)
    // becomes (2, 0), then (0, 2), then (5, 2).
    Vec3 scaled{p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
    Vec3 inParent = Rotate(scaled, localRotation_) + localPosition_;
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Undoes the steps of TransformPoint in reverse, starting from the outermost ancestor.
    Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec3 r = Rotate(inParent - localPosition_, -localRotation_);
    // A zero scale cannot be inverted; that axis yields 0 instead of infinity or NaN.
    auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
    return {div(r.x, localScale_.x), div(r.y, localScale_.y), div(r.z, localScale_.z)};
}

void Transform::SetPosition(Vec3 world) { localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world; }

// Angles are summed without wrapping: 270 under a parent at 180 gives 450.
float Transform::rotation() const { return localRotation_ + (parent_ ? parent_->rotation() : 0.f); }
void Transform::SetRotation(float worldDegrees) {
    localRotation_ = worldDegrees - (parent_ ? parent_->rotation() : 0.f);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    if (parent_) {
        Vec3 p = parent_->lossyScale();
        s = {s.x * p.x, s.y * p.y, s.z * p.z};
    }
    return s;
}

size_t Transform::childCount() const { return owner_->children_.size(); }
Transform* Transform::GetChild(size_t i) const {
    return i < owner_->children_.size() ? &owner_->children_[i]->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Read before relinking, because these getters follow parent_ and would afterwards answer for
    // the new chain.
    Vec3 wp = position();
    float wr = rotation();
    Vec3 ws = lossyScale();
    bool wasActive = owner_->activeInHierarchy();

    std::unique_ptr<GameObject> self;
    // Moves ownership into self, so erasing the emptied slot does not destroy the object.
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& v) {
        auto it = std::find_if(v.begin(), v.end(), [&](auto& u) { return u.get() == owner_; });
        if (it != v.end()) {
            self = std::move(*it);
            v.erase(it);
        }
    };
    if (parent_)
        take(parent_->owner_->children_);
    else if (owner_->scene_)
        take(owner_->scene_->roots_);
    // Nothing has been changed at this point, so the throw leaves the hierarchy as it was.
    if (!self) throw std::logic_error("SetParent on an object that is not owned by a scene or parent");

    parent_ = parent;
    Scene* scene;
    if (parent) {
        parent->owner_->children_.push_back(std::move(self));
        scene = parent->owner_->scene_;
    } else {
        // A detached child stays in its own scene; one without a scene joins the active one.
        scene = owner_->scene_ ? owner_->scene_ : World::ActiveScene();
        scene->roots_.push_back(std::move(self));
    }
    owner_->SetSceneRecursive(scene);
    if (scene) scene->renders_.Invalidate();
    if (worldPositionStays) {
        // Solved through the new parent, which is already linked.
        SetPosition(wp);
        SetRotation(wr);
        Vec3 ps = parent ? parent->lossyScale() : Vec3{1, 1, 1};
        auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
        // World scale 2 under a parent of scale 4 becomes local scale 0.5.
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    // A new parent can switch the object on or off without its own state changing; an unchanged
    // result is not announced.
    bool nowActive = owner_->activeInHierarchy();
    if (nowActive != wasActive) owner_->PropagateActivity(nowActive);
}

void Transform::SetSiblingIndex(size_t index) {
    auto& v = parent_ ? parent_->owner_->children_ : owner_->scene_->roots_;
    auto it = std::find_if(v.begin(), v.end(), [&](auto& u) { return u.get() == owner_; });
    if (it == v.end()) return;
    auto self = std::move(*it);
    v.erase(it);
    // The index applies to the list without this object: among four siblings three remain, so 9 is
    // cut to 3 and puts it last.
    index = std::min(index, v.size());
    v.insert(v.begin() + static_cast<long>(index), std::move(self));
    if (owner_->scene_) owner_->scene_->renders_.Invalidate();
}

size_t Transform::GetSiblingIndex() const {
    if (!parent_ && !owner_->scene_) return 0;
    auto& v = parent_ ? parent_->owner_->children_ : owner_->scene_->roots_;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == owner_) return i;
    return 0;
}

}  // namespace eng
