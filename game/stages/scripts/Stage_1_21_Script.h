#pragma once
#include "game/stages/SinglePowerStage.h"

// At most one monster per refill, whatever the room on the board.
class Stage_1_21_Script : public SinglePowerStage {
public:
    std::vector<eng::TemplateRef<ObjectBase>> CheckEnemy(int blankslot, int enemylive) override;
};
