#pragma once
#include <cstdint>

#include "game/battle/ILife.h"

// The values every life on the board keeps, and the ILife readings that are
// plain reads of them. Each kind says where its maximum hit points come from
// and how it takes a hit.
class LifeValues : public ILife {
public:
    std::int32_t hp = 0;
    std::int32_t shieldMax = 0;
    std::int32_t shield = 0;
    std::int32_t attack = 1;
    std::int32_t attackRange = 1;
    bool isDead = false;
    float moveSpeed = 0.5f;
    float blockRate = 0;
    ObjectTypeEnum woundType = ObjectTypeEnum::None;
    WeaknessEnum weakness = WeaknessEnum::None;
    bool waitWoundAnimation = false;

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
    bool WaitWoundAnimation() const override { return waitWoundAnimation; }
};
