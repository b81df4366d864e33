#pragma once
#include "engine/core/Component.h"
#include "game/battle/BattleEnums.h"

// The glowing ball that carries power: started by the board and the stages
// from a template; the picture belongs to the presentation, which implements
// this.
class PowerBallBase : public eng::Component {
public:
    virtual void Init(CollectPowerColor color) = 0;
};
