#pragma once
#include <cstdint>

#include "game/battle/ILife.h"

class ObjectBase;

// The hit points of a test's piece, monster or lifeless object over `Base`
// (ILife, or a board kind that is one): every reading a field the test sets,
// kept apart from the kind's own values; a hit does nothing, a wound ends at
// once unless `woundDone` is cleared.
template <class Base = ILife>
class LifeStub : public Base {
public:
    std::int32_t hpMax = 1, hp = 1, shieldMax = 0, shield = 0, attack = 0, attackRange = 0;
    bool isDead = false;
    float moveSpeed = 0, blockRate = 0;
    ObjectTypeEnum woundType = ObjectTypeEnum::None;
    WeaknessEnum weakness = WeaknessEnum::None;
    bool waitWound = false;
    bool woundDone = true;

    std::int32_t HPMax() const override { return hpMax; }
    std::int32_t HP() const override { return hp; }
    std::int32_t ShieldMax() const override { return shieldMax; }
    std::int32_t Shield() const override { return shield; }
    std::int32_t Attack() const override { return attack; }
    std::int32_t AttackRange() const override { return attackRange; }
    bool IsDead() const override { return isDead; }
    float MoveSpeed() const override { return moveSpeed; }
    float BlockRate() const override { return blockRate; }
    ObjectTypeEnum WoundType() const override { return woundType; }
    WeaknessEnum Weakness() const override { return weakness; }
    bool WaitWoundAnimation() const override { return waitWound; }
    AttackResult DirectDamage(ObjectBase*, ObjectTypeEnum, const BattleActiveResult&, bool) override { return {}; }
    void Heal(ObjectBase*, int) override {}
    void PlayWoundAnimation(const AttackResult&) override {}
    bool WoundAnimationFinished() override { return woundDone; }
    void RefreshStatusShow() override {}
};
