#pragma once
#include "game/battle/BattleUIBase.h"

// A plain background; the power bar sits at the canvas origin.
class BattleBGDefaultScript : public BattleUIBase {
public:
    void Init() override {}
    eng::Vec3 GetProgressBorderPos() const override { return {0, 0, 0}; }
};
