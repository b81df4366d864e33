/*
 * Tells the battle display where this background's border sits, in canvas units.
 */
#include "game/presentation/Area1BattleBackScript.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"

eng::Vec3 Area1BattleBackScript::GetProgressBorderPos() const {
    // Without a border the position falls back to the origin, as on a plain background.
    auto* border = progressBorder.Get();
    if (!border) return {0, 0, 0};
    // World units to canvas units.
    return border->transform().position() * 100.f;
}

void Area1BattleBackScript::Fields(eng::FieldIO& io) { io("progressBorder", progressBorder); }

LIUYAN_COMPONENT(Area1BattleBackScript)
