/*
 * Picks one of the enumerated chains by index, or an empty option without any.
 */
#include "game/automation/RandomBot.h"

#include "engine/platform/Random.h"

ChainOption RandomBot::Choose(BattleManager& battle) {
    auto options = EnumerateChains(battle, 4000);
    if (options.empty()) return {};
    return options[static_cast<size_t>(eng::Random::Below(rng_, options.size()))];
}
