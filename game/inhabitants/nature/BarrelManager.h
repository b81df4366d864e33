#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"
#include "game/inhabitants/nature/NatureBase.h"

namespace eng {
class Animator;
}

// A barrel: a short "Hit" pose on every hit it survives, the broken picture
// on the killing one.
class BarrelManager : public NatureBase {
public:
    eng::Ref<eng::Animator> selfAnimator;
    eng::Ref<eng::GameObject> broken;
    eng::Ref<eng::Animator> brokenAnimator;
    eng::AudioClipRef HitAudio;
    eng::AudioClipRef DestoryAudio;

    std::string GetName() override { return ""; }
    std::string GetDesc() override { return ""; }
    void Init() override;
    void PlayWoundAnimation(const AttackResult& ar) override;

    eng::Routine setIdle(float delay);
    eng::Routine setDestory();

    void Fields(eng::FieldIO& io) override;
};
