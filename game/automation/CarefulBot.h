#pragma once
#include "game/automation/BattleBot.h"

// Greedy, but it keeps clear of cells where monsters would strike this turn
// and prefers chains that leave fewer monsters in reach.
class CarefulBot : public BattleBot {
public:
    std::string Name() const override { return "careful"; }
    ChainOption Choose(BattleManager& battle) override;
};
