/*
 * A slime on the shared turn logic of EnemyBase with a straight-line reach, which also takes
 * itself out of the count of living monsters.
 */
#include "game/inhabitants/enemies/SmallSlimManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/render/Animator.h"
#include "game/battle/BattleManager.h"

LIUYAN_COMPONENT(SmallSlimManager)

void SmallSlimManager::Fields(eng::FieldIO& io) {
    EnemyBase::Fields(io);
    io("animator", animator);
}

void SmallSlimManager::Init() {
    ActionPoint = 1;
    // CountsOnEnemyLive returns this flag, so it must be cleared here to override the default of
    // true.
    IsCountOnEnemyLive = false;
}

// With attackRange 1, (1, 0) passes and (1, 1) fails.
bool SmallSlimManager::CheckAttackRange(int xrange, int, int yrange, int) {
    return (xrange == 0 || yrange == 0) && xrange <= attackRange && yrange <= attackRange;
}

void SmallSlimManager::StartAttack(float& ReadyTime, float& FinishTime) { CommonStrike(ReadyTime, FinishTime); }

void SmallSlimManager::PlayAnimation(LiveAnimStatus status) { PlayFigure(animator.Get(), status); }

void SmallSlimManager::ShowInfo() {
    if (BATTLE_MANAGER) BATTLE_MANAGER->ShowAttackMap(this, AttackMapType::Cross, 1);
}
