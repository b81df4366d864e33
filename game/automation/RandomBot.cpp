/*
 * Picks uniformly among the enumerated chains; with none, it returns before size() - 1 could wrap.
 */
#include "game/automation/RandomBot.h"

ChainOption RandomBot::Choose(BattleManager& battle) {
    auto options = EnumerateChains(battle, 4000);
    if (options.empty()) return {};
    std::uniform_int_distribution<size_t> pick(0, options.size() - 1);
    return options[pick(rng_)];
}
