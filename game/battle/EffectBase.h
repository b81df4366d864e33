#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/battle/BattleEnums.h"

// Effects the board and its objects start from templates; the pictures
// themselves belong to the presentation, which implements these.

// The burst a gem makes when collected.
class GemBurstBase : public eng::Component {
public:
    enum class Step : std::int32_t { Small = 0, Middle = 1, Big = 2 };
    virtual void Init(Step _step, eng::Color colorMax, eng::Color colorMin) = 0;
    // Seconds.
    virtual float Play() = 0;
};

// The glowing ball that carries power.
class PowerBallBase : public eng::Component {
public:
    virtual void Init(CollectPowerColor color) = 0;
};
