/*
 * Ties a touch target to its board object and turns touch on or off by enabling the collider Init
 * finds beside it.
 */
#include "game/battle/GemController.h"

#include "engine/core/ComponentRegistry.h"
#include "game/battle/ObjectBase.h"

LIUYAN_COMPONENT(GemController)

void GemController::Init(ObjectBase* parent) {
    Parent = parent;
    coll = GetComponent<eng::Collider2D>();
}

void GemController::SetTouchable(bool touchable) {
    if (auto* c = coll.Get()) c->SetEnabled(touchable);
}

bool GemController::Touchable() const {
    auto* c = coll.Get();
    return c && c->enabled();
}
