#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "game/inhabitants/enemies/EnemyBase.h"

// The black bat: hovers above the player's piece and dives on it from up to
// four rows.
class BlackBatManager : public EnemyBase {
public:
    eng::Ref<eng::Animator> animator;
    eng::AudioClipRef flappingClip;

    void Init() override;
    bool CheckAttackRange(int xrange, int xdir, int yrange, int ydir) override;
    eng::Routine PathSelect(int xrange, int yrange, int xdir, int ydir) override;
    void StartAttack(float& ReadyTime, float& FinishTime) override;
    void PlayAnimation(LiveAnimStatus status) override;
    void ShowInfo() override;

    void Fields(eng::FieldIO& io) override;
};
