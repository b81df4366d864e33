#pragma once
#include "engine/core/Object.h"
#include "game/inhabitants/enemies/EnemyBase.h"

// The plain slime: one step a turn, strikes along its row or column.
class NormalSlimManager : public EnemyBase {
public:
    eng::Ref<eng::Animator> animator;

    void Init() override;
    bool CheckAttackRange(int xrange, int xdir, int yrange, int ydir) override;
    void StartAttack(float& ReadyTime, float& FinishTime) override;
    void PlayAnimation(LiveAnimStatus status) override;
    void ShowInfo() override;

    void Fields(eng::FieldIO& io) override;
};
