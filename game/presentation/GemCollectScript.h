/*
 * A gem's collect burst: Init sets colour and strength for a step, then Play starts it and returns
 * a time for the caller.
 */
#pragma once
#include "engine/core/Component.h"
#include "game/battle/GemBurstBase.h"
#include "game/presentation/BattleTypes.h"

// The burst a gem makes when collected.
class GemCollectScript : public GemBurstBase {
public:
    eng::Ref<eng::ParticleSystem> psmain;
    eng::Ref<eng::ParticleSystem> pssecond;

    void Init(Step _step, const eng::Color& colorMax, const eng::Color& colorMin) override;
    // Seconds.
    float Play() override;

    void Fields(eng::FieldIO& io) override;
};
