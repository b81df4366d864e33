/*
 * A slime on the shared turn logic of EnemyBase: it narrows the reach test to straight lines,
 * limits the action points and hands strike and animation to the base's helpers.
 */
#include "game/inhabitants/enemies/NormalSlimManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/render/Animator.h"
#include "game/battle/BattleManager.h"

LIUYAN_COMPONENT(NormalSlimManager)

void NormalSlimManager::Fields(eng::FieldIO& io) {
    EnemyBase::Fields(io);
    io("animator", animator);
}

void NormalSlimManager::Init() { ActionPoint = 1; }

// With attackRange 1, ranges (0, 1) pass, while (1, 1) fails because neither axis is zero.
bool NormalSlimManager::CheckAttackRange(int xrange, int, int yrange, int) {
    return (xrange == 0 || yrange == 0) && xrange <= attackRange && yrange <= attackRange;
}

void NormalSlimManager::StartAttack(float& ReadyTime, float& FinishTime) { CommonStrike(ReadyTime, FinishTime); }

void NormalSlimManager::PlayAnimation(LiveAnimStatus status) { PlayFigure(animator.Get(), status); }

void NormalSlimManager::ShowInfo() {
    if (BATTLE_MANAGER) BATTLE_MANAGER->ShowAttackMap(this, AttackMapType::Cross, 1);
}
