#pragma once
#include <cstdint>
#include <random>

#include "game/automation/BattleBot.h"

// Any legal chain, drawn uniformly: the floor of the curve. It draws from its
// own generator, so the game's random source sees only the game.
class RandomBot : public BattleBot {
public:
    explicit RandomBot(std::uint64_t seed) : rng_(seed) {}
    std::string Name() const override { return "random"; }
    ChainOption Choose(BattleManager& battle) override;

private:
    std::mt19937_64 rng_;
};
