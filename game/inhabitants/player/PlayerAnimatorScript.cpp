/*
 * Switches the figure's motion trail on and off, starting with it hidden; without a trail object
 * the calls do nothing.
 */
#include "game/inhabitants/player/PlayerAnimatorScript.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"

LIUYAN_COMPONENT(PlayerAnimatorScript)

void PlayerAnimatorScript::Fields(eng::FieldIO& io) { io("trail", trail); }

void PlayerAnimatorScript::Awake() { HideTrail(); }

void PlayerAnimatorScript::ShowTrail() {
    if (trail) trail->SetActive(true);
}

void PlayerAnimatorScript::HideTrail() {
    if (trail) trail->SetActive(false);
}
