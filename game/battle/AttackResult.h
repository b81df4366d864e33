#pragma once
#include <cstdint>

#include "game/battle/BattleEnums.h"

// One hit, as the struck object reports it.
struct AttackResult {
    enum class ResultType : std::int32_t { Normal = 0, Block = 1 };

    bool IsDead = false;
    std::int32_t Damage = 0;
    LiveAnimStatus AnimStatus = LiveAnimStatus::NormalAttack;
    ResultType Resulttype = ResultType::Normal;
};
