#pragma once
#include "engine/core/Component.h"
#include "game/presentation/BattleTypes.h"

// The burst a gem makes when collected.
class GemCollectScript : public eng::Component {
public:
    enum class Step : std::int32_t { Small = 0, Middle = 1, Big = 2 };

    eng::Ref<eng::ParticleSystem> psmain;
    eng::Ref<eng::ParticleSystem> pssecond;

    void Init(Step _step, eng::Color colorMax, eng::Color colorMin);
    // Seconds.
    float Play();

    void Fields(eng::FieldIO& io) override;
};
