#pragma once
#include "engine/audio/AudioClip.h"
#include "game/inhabitants/nature/NatureBase.h"

namespace eng {
class ParticleSystem;
}

// Iron ore: shows its hits like a stone; its template drops iron.
class IronMineManager : public NatureBase {
public:
    eng::AudioClipRef HitAudio;
    eng::Ref<eng::ParticleSystem> ps;

    std::string GetName() override { return ""; }
    std::string GetDesc() override { return ""; }
    void Init() override {}
    void PlayWoundAnimation(const AttackResult& ar) override;

    void Fields(eng::FieldIO& io) override;
};
