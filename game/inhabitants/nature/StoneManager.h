#pragma once
#include "engine/audio/AudioClip.h"
#include "game/inhabitants/nature/NatureBase.h"

namespace eng {
class ParticleSystem;
}

// A stone: chips fly and it knocks on every hit; it fades out on the last.
class StoneManager : public NatureBase {
public:
    eng::AudioClipRef HitAudio;
    eng::Ref<eng::ParticleSystem> ps;

    std::string GetName() override { return ""; }
    std::string GetDesc() override { return ""; }
    void Init() override {}
    void PlayWoundAnimation(const AttackResult& ar) override;

    void Fields(eng::FieldIO& io) override;
};
