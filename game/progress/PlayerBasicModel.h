#pragma once
#include <cstdint>

#include "game/progress/RecordIO.h"

// The player's lasting values ("/main2.mm"), copied into the piece each battle.
class PlayerBasicModel {
public:
    std::int32_t HPMax = 3;
    std::int32_t HP = 3;
    std::int32_t ShieldMax = 0;
    std::int32_t Shield = 0;
    std::int32_t Attack = 0;
    std::int32_t AttackRange = 1;

    // What a battle can live with: one heart is drawn per hit point, and the
    // damage on offer adds the attack to every link.
    static constexpr std::int32_t kMaxHitPoints = 99;
    static constexpr std::int32_t kMaxAttack = 999;
    static constexpr std::int32_t kMaxRange = 9;

    void Fields(RecordIO& io) {
        io("HPMax", HPMax, 0, kMaxHitPoints)("HP", HP, 0, kMaxHitPoints)("ShieldMax", ShieldMax, 0, kMaxHitPoints)(
            "Shield", Shield, 0, kMaxHitPoints)("Attack", Attack, 0, kMaxAttack)("AttackRange", AttackRange, 0,
                                                                                 kMaxRange);
    }
};
