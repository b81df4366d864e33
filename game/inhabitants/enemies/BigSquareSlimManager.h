#pragma once
#include "engine/core/Object.h"
#include "game/inhabitants/enemies/EnemyBase.h"

// The big square slime: two slow steps a turn, strikes all eight neighbours.
class BigSquareSlimManager : public EnemyBase {
public:
    eng::Ref<eng::Animator> animator;

    void Init() override;
    bool CheckAttackRange(int xrange, int xdir, int yrange, int ydir) override;
    void StartAttack(float& ReadyTime, float& FinishTime) override;
    void PlayAnimation(LiveAnimStatus status) override;
    void ShowInfo() override;
    eng::GameObject* VsShowObject(const std::string& layerName, int layerOrder) override;
    void Fields(eng::FieldIO& io) override;
};
