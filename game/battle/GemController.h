#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

class ObjectBase;

// The touch target every board object carries as a child; its collision
// shape lives on the layer "ObjController".
class GemController : public eng::Component {
public:
    eng::Ref<ObjectBase> Parent;
    eng::Ref<eng::Collider2D> coll;

    void Init(ObjectBase* parent);
    // While off, the touch input cannot hit the object.
    void SetTouchable(bool touchable);
    bool Touchable() const;
};
