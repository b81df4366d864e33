/*
 * Sets up a slow enemy with two action points and supplies its reach, strike and figure animation
 * to the turn loop in EnemyBase. The movement and damage steps come from that base.
 */
#include "game/inhabitants/enemies/BigSquareSlimManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/RefCodec.h"
#include "engine/render/Animator.h"
#include "game/battle/BattleManager.h"

LIUYAN_COMPONENT(BigSquareSlimManager)

void BigSquareSlimManager::Fields(eng::FieldIO& io) {
    EnemyBase::Fields(io);
    io("animator", animator);
}

void BigSquareSlimManager::Init() {
    ActionPoint = 2;
    // Move uses this as the seconds per step, so a step takes twice the 0.5 set in BaseInit.
    moveSpeed = 1;
}

bool BigSquareSlimManager::CheckAttackRange(int xrange, int, int yrange, int) {
    // Testing both axes separately lets diagonals count: with attackRange 1, offsets (1, 1) hit.
    return xrange <= attackRange && yrange <= attackRange;
}

void BigSquareSlimManager::StartAttack(float& ReadyTime, float& FinishTime) { CommonStrike(ReadyTime, FinishTime); }

void BigSquareSlimManager::PlayAnimation(LiveAnimStatus status) { PlayFigure(animator.Get(), status); }

void BigSquareSlimManager::ShowInfo() {
    if (BATTLE_MANAGER) BATTLE_MANAGER->ShowAttackMap(this, AttackMapType::Square, 1);
}

eng::GameObject* BigSquareSlimManager::VsShowObject(const std::string& layerName, int layerOrder) {
    return BigVsShowObject(layerName, layerOrder);
}
