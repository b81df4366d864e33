#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "game/inhabitants/enemies/EnemyBase.h"

// The cave bat: two steps a turn, flies at anything next to it.
class CaveBatManager : public EnemyBase {
public:
    eng::Ref<eng::Animator> animator;
    // Wing sound of each strike.
    eng::AudioClipRef flappingClip;

    void Init() override;
    void StartAttack(float& ReadyTime, float& FinishTime) override;
    void PlayAnimation(LiveAnimStatus status) override;
    void ShowInfo() override;

    void Fields(eng::FieldIO& io) override;
};
