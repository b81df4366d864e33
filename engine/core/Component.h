#pragma once
#include <string>

#include "engine/core/FieldIO.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Graphic;
class RenderSet;
class Renderable;
class Transform;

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
