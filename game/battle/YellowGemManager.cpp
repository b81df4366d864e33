/*
 * Supplies what the yellow gem adds to GemBase: its localised name, the ps reference among its
 * fields and the two colours of its collect effect.
 */
#include "game/battle/YellowGemManager.h"

#include "engine/core/ComponentRegistry.h"
#include "game/battle/EffectBase.h"
#include "game/progress/Local.h"

LIUYAN_COMPONENT(YellowGemManager)

void YellowGemManager::Fields(eng::FieldIO& io) {
    GemBase::Fields(io);
    io("ps", ps);
}

std::string YellowGemManager::GetName() { return Local::GetGemLocal(GemText::YellowName); }

void YellowGemManager::ActiveAnimation(int index) {
    PlayCollectEffect(ps, index, eng::Color::FromBytes(255, 255, 146), eng::Color::FromBytes(255, 240, 11));
}
