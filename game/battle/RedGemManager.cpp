/*
 * Names the red gem and passes its burst template ps, chain position and two reds, bright before
 * dark, to the collection effect shared in GemBase.
 */
#include "game/battle/RedGemManager.h"

#include "engine/core/ComponentRegistry.h"
#include "game/battle/EffectBase.h"
#include "game/progress/Local.h"

LIUYAN_COMPONENT(RedGemManager)

void RedGemManager::Fields(eng::FieldIO& io) {
    GemBase::Fields(io);
    io("ps", ps);
}

std::string RedGemManager::GetName() { return Local::GetGemLocal(GemText::RedName); }

void RedGemManager::ActiveAnimation(int index) {
    PlayCollectEffect(ps, index, eng::Color::FromBytes(255, 102, 114), eng::Color::FromBytes(255, 0, 11));
}
