#pragma once
#include "engine/assets/Resources.h"
#include "engine/core/Math.h"
#include "game/battle/StageBase.h"
#include "game/inhabitants/nature/BombBase.h"

class PowerBallBase;

// The colour bomb: counts down on its colour's power-full events and, at 0,
// blasts in the next lifeless objects' turn. Its blast spares bombs, only
// wounds elite and boss monsters, and leaves the holes to the refill.
class ColorBombManager : public BombBase {
public:
    CollectPowerColor BombColor = CollectPowerColor::None;
    eng::TemplateRef<PowerBallBase> powerballTemplate;

    // Also listens to the stage's power goals for as long as it lives.
    void Init() override;
    void Running(int index) override;
    void OnPowerFull(StageBase* sender, const eng::Vec3& objPos, CollectPowerColor color);

    void Fields(eng::FieldIO& io) override;

protected:
    void BlastReach(ObjectBase* o, BattleManager* bm) override;
    // Its cell is left to the refill, like the cells its blast clears.
    bool ReportsOwnRemoval() const override { return true; }
};
