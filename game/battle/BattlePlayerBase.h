#pragma once
#include "game/battle/BattleEnums.h"
#include "game/battle/LifeValues.h"
#include "game/battle/ObjectBase.h"

// The player's piece as the board drives it. The piece itself lives with the
// other inhabitants above the battle, which reaches it only through this.
class BattlePlayerBase : public ObjectBase, public LifeValues {
public:
    virtual void StartMove() = 0;
    virtual void StopMove() = 0;
    // Seconds the step takes.
    virtual float MoveToTarget(int index, ObjectBase* obj) = 0;
    // Seconds until the strike lands.
    virtual float AttackToTarget(int index, ObjectBase* target, ActiveResult moveRs, LiveAnimStatus liveAnimStatus) = 0;
    virtual void PlayAnimation(LiveAnimStatus status) = 0;

protected:
    BattlePlayerBase() = default;
};
