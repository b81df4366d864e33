/*
 * Supplies an enemy with two action points that strikes with the shared swoop in BatStrike.
 * CheckAttackRange and PathSelect are not overridden, so the reach test and the choice of steps
 * are those of EnemyBase, using the attackRange set in Init.
 */
#include "game/inhabitants/enemies/CaveBatManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RefCodec.h"
#include "engine/render/Animator.h"
#include "game/battle/BattleManager.h"

LIUYAN_COMPONENT(CaveBatManager)

void CaveBatManager::Fields(eng::FieldIO& io) {
    EnemyBase::Fields(io);
    io("animator", animator)("flappingClip", flappingClip);
}

void CaveBatManager::Init() {
    ActionPoint = 2;
    attackRange = 1;
}

void CaveBatManager::StartAttack(float& ReadyTime, float& FinishTime) {
    BatStrike(flappingClip, ReadyTime, FinishTime);
}

void CaveBatManager::PlayAnimation(LiveAnimStatus status) { PlayFigure(animator.Get(), status); }

void CaveBatManager::ShowInfo() {
    // The map shows a cross although the bat reaches the diagonals too.
    if (BATTLE_MANAGER) BATTLE_MANAGER->ShowAttackMap(this, AttackMapType::Cross, 1);
}
