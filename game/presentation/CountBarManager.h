#pragma once
#include "game/presentation/ProgressBarBase.h"

// Rounds left before the boss comes.
class CountBarManager : public ProgressBarBase {
public:
    eng::Ref<eng::Text> NumTxt;

    void AddPower(const eng::TemplateRef&, int, CollectPowerColor, eng::Vec3) override {}
    void SetCD(int cd);

    void Fields(eng::FieldIO& io) override;
};
