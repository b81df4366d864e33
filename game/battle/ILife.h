#pragma once
#include <cstdint>

#include "engine/core/Event.h"
#include "game/battle/AttackResult.h"
#include "game/battle/BattleActiveResult.h"
#include "game/battle/BattleEnums.h"

class ObjectBase;

// Everything on the board that has hit points: the player's piece, monsters
// and lifeless objects.
class ILife {
public:
    virtual ~ILife() = default;

    virtual std::int32_t HPMax() const = 0;
    virtual std::int32_t HP() const = 0;
    virtual std::int32_t ShieldMax() const = 0;
    virtual std::int32_t Shield() const = 0;
    virtual std::int32_t Attack() const = 0;
    virtual std::int32_t AttackRange() const = 0;
    virtual bool IsDead() const = 0;
    virtual float MoveSpeed() const = 0;
    virtual float BlockRate() const = 0;
    virtual ObjectTypeEnum WoundType() const = 0;
    virtual WeaknessEnum Weakness() const = 0;
    virtual bool WaitWoundAnimation() const = 0;

    eng::Event<> OnDead;
    eng::Event<std::int32_t> OnHpChanged;
    eng::Event<std::int32_t> OnHpViewChanged;

    // One hit: AR carries the damage on offer, sourceType the chain's link
    // type when the board strikes; IgnoreSource skips the wound kind and
    // weak side tests.
    virtual AttackResult DirectDamage(ObjectBase* source, ObjectTypeEnum sourceType, const BattleActiveResult& AR,
                                      bool IgnoreSource) = 0;
    virtual void Heal(ObjectBase* source, int heal) = 0;
    virtual void PlayWoundAnimation(const AttackResult& ar) = 0;
    virtual bool WoundAnimationFinished() = 0;
    virtual void RefreshStatusShow() = 0;
};
