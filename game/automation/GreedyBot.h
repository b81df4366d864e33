#pragma once
#include "game/automation/BattleBot.h"

// The longest chain of one colour with the monsters it can reach, kills first.
class GreedyBot : public BattleBot {
public:
    std::string Name() const override { return "greedy"; }
    std::vector<ObjectBase*> Choose(BattleManager& battle) override;
    // Kills (bombs about to go off before all, then elites and bosses), then
    // length and damage; damage to an elite or a boss counts for much.
    static long long Score(const ChainOption& c);
};
