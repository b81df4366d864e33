#pragma once
#include <memory>

#include "game/battle/ProgressBarBase.h"

namespace eng {
class Sprite;
}

// The boss's hit points: a display a stage script drives; it belongs to the
// presentation above the stages, which implements this.
class BossHpBarBase : public ProgressBarBase {
public:
    virtual void SetIcon(const std::shared_ptr<const eng::Sprite>& _icon) = 0;
    virtual void setRate(float rate) = 0;
};
