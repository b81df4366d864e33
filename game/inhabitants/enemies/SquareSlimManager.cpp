/*
 * A slime on the shared turn logic of EnemyBase that reaches the whole square around it and leaves
 * strike and animation to the base's helpers.
 */
#include "game/inhabitants/enemies/SquareSlimManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/render/Animator.h"
#include "game/battle/BattleManager.h"

LIUYAN_COMPONENT(SquareSlimManager)

void SquareSlimManager::Fields(eng::FieldIO& io) {
    EnemyBase::Fields(io);
    io("animator", animator);
}

void SquareSlimManager::Init() { ActionPoint = 1; }

// Each axis is tested alone, so corners count: with attackRange 1, (1, 1) passes and (2, 0) fails.
bool SquareSlimManager::CheckAttackRange(int xrange, int, int yrange, int) {
    return xrange <= attackRange && yrange <= attackRange;
}

void SquareSlimManager::StartAttack(float& ReadyTime, float& FinishTime) { CommonStrike(ReadyTime, FinishTime); }

void SquareSlimManager::PlayAnimation(LiveAnimStatus status) { PlayFigure(animator.Get(), status); }

void SquareSlimManager::ShowInfo() {
    if (BATTLE_MANAGER) BATTLE_MANAGER->ShowAttackMap(this, AttackMapType::Square, 1);
}
