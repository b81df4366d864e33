/*
 * Gives the green gem its name and its two burst colours, bright then dark; GemBase plays the
 * effect from the burst template in ps.
 */
#include "game/battle/GreenGemManager.h"

#include "engine/core/ComponentRegistry.h"
#include "game/battle/EffectBase.h"
#include "game/progress/Local.h"

LIUYAN_COMPONENT(GreenGemManager)

void GreenGemManager::Fields(eng::FieldIO& io) {
    GemBase::Fields(io);
    io("ps", ps);
}

std::string GreenGemManager::GetName() { return Local::GetGemLocal(GemText::GreenName); }

void GreenGemManager::ActiveAnimation(int index) {
    PlayCollectEffect(ps, index, eng::Color::FromBytes(0, 255, 44), eng::Color::FromBytes(0, 192, 11));
}
