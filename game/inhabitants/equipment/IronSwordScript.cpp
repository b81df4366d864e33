/*
 * Sets the player's attack from the template's value and writes the damage numbers into the
 * localised descriptions.
 */
#include "game/inhabitants/equipment/IronSwordScript.h"

#include "engine/core/ComponentRegistry.h"
#include "game/inhabitants/player/PlayerBase.h"

LIUYAN_COMPONENT(IronSwordScript)

void IronSwordScript::Fields(eng::FieldIO& io) {
    EquipmentBase::Fields(io);
    io("baseDamage", baseDamage)("advanceDamage", advanceDamage)("activeDamage", activeDamage);
}

// The shown number is the same baseDamage that InitEffect applies, so text and effect stay in
// step.
std::string IronSwordScript::GetBasicDesc() const {
    return FormatValue(Local::GetEquiepmentLocal(EquipmentText::IronSwordBasicDesc), baseDamage);
}

std::string IronSwordScript::GetAdvanceDesc() const {
    return FormatValue(Local::GetEquiepmentLocal(EquipmentText::IronSwordAdvanceDesc), advanceDamage);
}

std::string IronSwordScript::GetActiveDesc() const {
    return FormatValue(Local::GetEquiepmentLocal(EquipmentText::IronSwordActiveDesc), activeDamage);
}

// The template stays unchanged; only the player is altered, and null is ignored.
void IronSwordScript::InitEffect(PlayerBase* player) const {
    if (player) player->SetAttack(baseDamage);
}
