/*
 * A slime on the shared turn logic of EnemyBase whose reach covers straight and diagonal
 * neighbours alike; strike and animation come from the base's helpers.
 */
#include "game/inhabitants/enemies/WhiteSlimManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/render/Animator.h"
#include "game/battle/BattleManager.h"

LIUYAN_COMPONENT(WhiteSlimManager)

void WhiteSlimManager::Fields(eng::FieldIO& io) {
    EnemyBase::Fields(io);
    io("animator", animator);
}

void WhiteSlimManager::Init() { ActionPoint = 1; }

// The larger of the two ranges decides: with attackRange 1, (1, 1) passes and (0, 2) fails.
bool WhiteSlimManager::CheckAttackRange(int xrange, int, int yrange, int) {
    return xrange <= attackRange && yrange <= attackRange;
}

void WhiteSlimManager::StartAttack(float& ReadyTime, float& FinishTime) { CommonStrike(ReadyTime, FinishTime); }

void WhiteSlimManager::PlayAnimation(LiveAnimStatus status) { PlayFigure(animator.Get(), status); }

void WhiteSlimManager::ShowInfo() {
    if (BATTLE_MANAGER) BATTLE_MANAGER->ShowAttackMap(this, AttackMapType::Square, 1);
}
