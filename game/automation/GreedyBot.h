#pragma once
#include "game/automation/BattleBot.h"

// The longest chain of one colour with the monsters it can reach, kills first.
class GreedyBot : public BattleBot {
public:
    std::string Name() const override { return "greedy"; }
    ChainOption Choose(BattleManager& battle) override;
    // Heals only with one heart left, saving the material otherwise.
    bool WantsHeal(int hp, int) const override { return hp <= 1; }
    // Kills of monsters (bombs about to go off before all, then elites and
    // bosses), then length, power and damage; damage to an elite or a boss
    // counts for much, breaking a lifeless object little more than a gem.
    static long long Score(const ChainOption& c);
};
