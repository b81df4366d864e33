/*
 * Gives the blue gem its localized name and its two burst colours, leaving the burst's size and
 * the hiding of the sprite to PlayCollectEffect.
 */
#include "game/battle/BlueGemManager.h"

#include "engine/core/ComponentRegistry.h"
#include "game/battle/EffectBase.h"
#include "game/progress/Local.h"

LIUYAN_COMPONENT(BlueGemManager)

void BlueGemManager::Fields(eng::FieldIO& io) {
    GemBase::Fields(io);
    io("ps", ps);
}

std::string BlueGemManager::GetName() { return Local::GetGemLocal(GemText::BlueName); }

void BlueGemManager::ActiveAnimation(int index) {
    PlayCollectEffect(ps, index, eng::Color::FromBytes(0, 166, 255), eng::Color::FromBytes(0, 130, 192));
}
