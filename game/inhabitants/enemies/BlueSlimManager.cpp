/*
 * Supplies an enemy with one action point, so a turn is either one step or one strike. EnemyBase
 * runs the turn and the shared lunge.
 */
#include "game/inhabitants/enemies/BlueSlimManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/render/Animator.h"
#include "game/battle/BattleManager.h"

LIUYAN_COMPONENT(BlueSlimManager)

void BlueSlimManager::Fields(eng::FieldIO& io) {
    EnemyBase::Fields(io);
    io("animator", animator);
}

void BlueSlimManager::Init() { ActionPoint = 1; }

bool BlueSlimManager::CheckAttackRange(int xrange, int, int yrange, int) {
    // One offset must be zero, which rules out diagonals: with attackRange 1, (0, 1) hits and (1,
    // 1) does not.
    return (xrange == 0 || yrange == 0) && xrange <= attackRange && yrange <= attackRange;
}

void BlueSlimManager::StartAttack(float& ReadyTime, float& FinishTime) { CommonStrike(ReadyTime, FinishTime); }

void BlueSlimManager::PlayAnimation(LiveAnimStatus status) { PlayFigure(animator.Get(), status); }

void BlueSlimManager::ShowInfo() {
    if (BATTLE_MANAGER) BATTLE_MANAGER->ShowAttackMap(this, AttackMapType::Cross, 1);
}
