#pragma once
#include "game/battle/BattleUIBase.h"

// The cave background whose border frames the power bar.
class Area1BattleBackScript : public BattleUIBase {
public:
    eng::Ref<eng::GameObject> progressBorder;

    void Init() override {}
    eng::Vec3 GetProgressBorderPos() const override;
    void Fields(eng::FieldIO& io) override;
};
