/*
 * Gives the player a block rate from the template's value and supplies the localised texts, which
 * are returned as they stand with no number written in.
 */
#include "game/inhabitants/equipment/BucklerScript.h"

#include "engine/core/ComponentRegistry.h"
#include "game/inhabitants/player/PlayerBase.h"

LIUYAN_COMPONENT(BucklerScript)

void BucklerScript::Fields(eng::FieldIO& io) {
    EquipmentBase::Fields(io);
    io("baseBlock", baseBlock)("advanceBlock", advanceBlock);
}

std::string BucklerScript::GetBasicDesc() const { return Local::GetEquiepmentLocal(EquipmentText::BucklerBasicDesc); }

std::string BucklerScript::GetAdvanceDesc() const {
    return Local::GetEquiepmentLocal(EquipmentText::BucklerAdvanceDesc);
}

std::string BucklerScript::GetActiveDesc() const { return Local::GetEquiepmentLocal(EquipmentText::BucklerActiveDesc); }

// Const because the template is shared; the effect changes only the player, and a null player is
// ignored.
void BucklerScript::InitEffect(PlayerBase* player) const {
    if (player) player->SetBlockRate(baseBlock);
}
