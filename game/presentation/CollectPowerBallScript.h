#pragma once
#include "engine/core/Component.h"
#include "game/battle/PowerBallBase.h"
#include "game/presentation/BattleTypes.h"

// The glowing ball that carries power to the bar.
class CollectPowerBallScript : public PowerBallBase {
public:
    eng::Ref<eng::ParticleSystem> psMain;
    eng::Ref<eng::ParticleSystem> psNova;
    eng::Ref<eng::ParticleSystem> psGlow;

    void Init(CollectPowerColor color) override;
    void Stop();
    // Colour A and colour B of a power colour.
    static eng::Color ColorA(CollectPowerColor color);
    static eng::Color ColorB(CollectPowerColor color);

    void Fields(eng::FieldIO& io) override;
};
