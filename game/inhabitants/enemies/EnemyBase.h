#pragma once
#include "game/battle/ILife.h"
#include "game/battle/ObjectBase.h"

// The monsters' shared behaviour. For now only what the board asks of a
// monster: its rank (duel banner at birth) and whether it counts as alive.
// Striking, walking and the status display come with the monsters.
class EnemyBase : public ObjectBase, public ILife {
public:
    ::EnemyLevel Level = ::EnemyLevel::Normal;
    bool IsCountOnEnemyLive = true;

    ::EnemyLevel EnemyLevel() const { return Level; }

    void Fields(eng::FieldIO& io) override {
        ObjectBase::Fields(io);
        io("Level", Level)("IsCountOnEnemyLive", IsCountOnEnemyLive);
    }

protected:
    EnemyBase() = default;
};
