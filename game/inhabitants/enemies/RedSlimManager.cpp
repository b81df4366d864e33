/*
 * A slime on the shared turn logic of EnemyBase that tests its reach by the diagonal and leaves
 * strike and animation to the base's helpers.
 */
#include "game/inhabitants/enemies/RedSlimManager.h"

#include <cstdlib>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/render/Animator.h"
#include "game/battle/BattleManager.h"

LIUYAN_COMPONENT(RedSlimManager)

void RedSlimManager::Fields(eng::FieldIO& io) {
    EnemyBase::Fields(io);
    io("animator", animator);
}

void RedSlimManager::Init() { ActionPoint = 1; }

// Only the magnitudes of the directions are compared: -1 and 1 pass, 1 and 0 fail. Both ranges
// must still lie within attackRange.
bool RedSlimManager::CheckAttackRange(int xrange, int xdir, int yrange, int ydir) {
    return std::abs(xdir) == std::abs(ydir) && xrange <= attackRange && yrange <= attackRange;
}

void RedSlimManager::StartAttack(float& ReadyTime, float& FinishTime) { CommonStrike(ReadyTime, FinishTime); }

void RedSlimManager::PlayAnimation(LiveAnimStatus status) { PlayFigure(animator.Get(), status); }

void RedSlimManager::ShowInfo() {
    if (BATTLE_MANAGER) BATTLE_MANAGER->ShowAttackMap(this, AttackMapType::Cross45, 1);
}
