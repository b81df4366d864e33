#pragma once
#include "game/battle/ProgressBarBase.h"

// Rounds left before the boss comes: a display a stage script drives; it
// belongs to the presentation above the stages, which implements this.
class CountBarBase : public ProgressBarBase {
public:
    virtual void SetCD(int cd) = 0;
};
