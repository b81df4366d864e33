#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// A stage's battle background.
class BattleUIBase : public eng::Component {
public:
    virtual void Init() = 0;
    // Where the power bar goes, in canvas units.
    virtual eng::Vec3 GetProgressBorderPos() const = 0;
    void BaseInit() { Init(); }
};
