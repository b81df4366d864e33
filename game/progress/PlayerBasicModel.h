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

    void Fields(RecordIO& io) {
        io("HPMax", HPMax)("HP", HP)("ShieldMax", ShieldMax)("Shield", Shield)("Attack", Attack)("AttackRange",
                                                                                                 AttackRange);
    }
};
