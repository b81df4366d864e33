/*
 * Declares a counter display that takes its number through SetCD and keeps no copy of it.
 */
#pragma once
#include "game/presentation/BattleTypes.h"
#include "game/stages/CountBarBase.h"

// Rounds left before the boss comes.
class CountBarManager : public CountBarBase {
public:
    eng::Ref<eng::Text> NumTxt;

    // Collected power does not change this bar, so the call is deliberately empty.
    void AddPower(const eng::TemplateRef<PowerBallBase>&, int, CollectPowerColor, eng::Vec3) override {}
    void SetCD(int cd) override;

    void Fields(eng::FieldIO& io) override;
};
