#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldIO.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Graphic;
class RenderSet;
class Renderable;
class Template;
class Transform;

namespace detail {
// The searches behind the GetComponent family, out of line so that a
// component's own file need not see GameObject. `cast` is the component as a
// T, type-erased (null when it is not one); the first live match wins, in
// the order GameObject documents.
using ComponentCast = void* (*)(Component&);
template <class T>
void* CastTo(Component& c) {
    return dynamic_cast<T*>(&c);
}
void* FindComponent(const GameObject* g, ComponentCast cast);
void* FindComponentInChildren(const GameObject* g, ComponentCast cast, bool includeInactive);
void* FindComponentInParent(const GameObject* g, ComponentCast cast);
// Every live match, handed to `add` with `sink` as they are found.
using ComponentSink = void (*)(void* sink, void* found);
void FindComponents(const GameObject* g, ComponentCast cast, ComponentSink add, void* sink);
void FindComponentsInChildren(const GameObject* g, ComponentCast cast, bool includeInactive, ComponentSink add,
                              void* sink);
GameObject* Instantiate(const Template& tpl, GameObject* parent, bool worldPositionStays);
template <class T>
void AddTo(void* sink, void* found) {
    static_cast<std::vector<T*>*>(sink)->push_back(static_cast<T*>(found));
}
}  // namespace detail

// Behaviour attached to a GameObject. Lifecycle: Awake once when the object
// is first active, OnEnable/OnDisable with activity, Start before the first
// Update, Update each frame, FixedUpdate each 0.02 s step, OnDestroy once.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool e);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    // The registered type name (also the template's "type").
    const std::string& TypeName() const { return typeName_; }

    // What a component asks of its own object, as the GameObject members of
    // the same names do.
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(detail::FindComponent(owner_, &detail::CastTo<T>));
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        detail::FindComponents(owner_, &detail::CastTo<T>, &detail::AddTo<T>, &out);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(detail::FindComponentInChildren(owner_, &detail::CastTo<T>, includeInactive));
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        detail::FindComponentsInChildren(owner_, &detail::CastTo<T>, includeInactive, &detail::AddTo<T>, &out);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        return static_cast<T*>(detail::FindComponentInParent(owner_, &detail::CastTo<T>));
    }
    // The object's activity: gameObject()->SetActive and its readings.
    void SetActive(bool active);
    bool activeSelf() const;
    bool activeInHierarchy() const;

    // GameObject's, for a component's own use: Destroy(gameObject(), 2).
    static void Destroy(GameObject* obj, float delay = 0);
    static void Destroy(Component* c);
    static void DestroyImmediate(GameObject* obj);
    // A copy of a template (GameObject::Instantiate) as its root's first live
    // T, null when the root has none (the copy stays all the same).
    template <class T>
    static T* Instantiate(const Template& tpl, GameObject* parent = nullptr, bool worldPositionStays = false) {
        return static_cast<T*>(
            detail::FindComponent(detail::Instantiate(tpl, parent, worldPositionStays), &detail::CastTo<T>));
    }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The defaults note that they were reached: the world stops visiting a
    // started component whose Update and FixedUpdate both do nothing.
    virtual void Update() { noUpdate_ = true; }
    virtual void FixedUpdate() { noFixedUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Serialised fields, declared once: io("name", member)...
    virtual void Fields(FieldIO&) {}
    // Components that draw return themselves: while enabled and active they
    // are in their scene's render set, and the frame walk visits only those.
    virtual Renderable* AsRenderable() { return nullptr; }
    // UI elements that draw return themselves: a canvas asks every
    // component of its tree each frame, which a cast would make costly.
    virtual Graphic* AsGraphic() { return nullptr; }
    // True when the component draws its object's whole subtree itself (a
    // canvas), so the frame walk skips what lies below.
    virtual bool DrawsSubtree() const { return false; }

    RoutineHandle StartRoutine(Routine r);
    void StopAllRoutines();

private:
    friend class GameObject;
    friend class World;
    friend class RenderSet;
    // OnEnable/OnDisable with the bookkeeping that goes with them.
    void CallOnEnable();
    void CallOnDisable();
    void LeaveRenderSet();
    GameObject* owner_ = nullptr;
    RenderSet* renderSet_ = nullptr;
    std::string typeName_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
    bool noUpdate_ = false;
    bool noFixedUpdate_ = false;
};

// Something whose colour a fade can change (sprites, UI graphics, texts).
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& c) = 0;
};

}  // namespace eng
