/*
 * Links a component to its owner object, its scene's render set and the shared scheduler.
 * Object-level calls are forwarded to the owner. Enabling and disabling pass through CallOnEnable
 * and CallOnDisable, which update the bookkeeping before running the virtual hook.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace eng {

// Works from the stored renderSet_, since the derived part is already gone here; otherwise the set
// would keep a dangling pointer.
Component::~Component() { LeaveRenderSet(); }

Transform& Component::transform() const { return owner_->transform(); }
void Component::SetActive(bool active) { owner_->SetActive(active); }
bool Component::activeSelf() const { return owner_->activeSelf(); }
bool Component::activeInHierarchy() const { return owner_->activeInHierarchy(); }
void Component::Destroy(GameObject* obj, float delay) { GameObject::Destroy(obj, delay); }
void Component::Destroy(Component* c) { GameObject::Destroy(c); }
void Component::DestroyImmediate(GameObject* obj) { GameObject::DestroyImmediate(obj); }

void Component::CallOnEnable() {
    // Set before the hook, so an awoken component that disables itself inside OnEnable still
    // reaches CallOnDisable.
    enabledCalled_ = true;
    if (!renderSet_ && AsRenderable() && owner_ && owner_->scene()) {
        renderSet_ = &owner_->scene()->renders_;
        renderSet_->Add(this);
    }
    OnEnable();
}

void Component::CallOnDisable() {
    enabledCalled_ = false;
    LeaveRenderSet();
    OnDisable();
}

void Component::LeaveRenderSet() {
    if (!renderSet_) return;
    renderSet_->Remove(this);
    renderSet_ = nullptr;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->scene() && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    // Without a scene, an active object or a past Awake, only the flag changes and no hook runs.
    if (!owner_ || !owner_->scene() || !owner_->activeInHierarchy() || !awoken_) return;
    if (e && !enabledCalled_)
        CallOnEnable();
    else if (!e && enabledCalled_)
        CallOnDisable();
}

RoutineHandle Component::StartRoutine(Routine r) { return Scheduler::Instance().Start(this, std::move(r)); }
void Component::StopAllRoutines() { Scheduler::Instance().StopOwnedBy(this); }

}  // namespace eng
