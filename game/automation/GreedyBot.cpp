/*
 * Scores every enumerated chain with fixed weights and returns the highest, or a default
 * ChainOption when there are none.
 */
#include "game/automation/GreedyBot.h"

long long GreedyBot::Score(const ChainOption& c) {
    // Example: one kill, 5 gems and 3 damage give 1000 + 50 + 15 = 1065.
    return 100000LL * c.urgentKills + 1000LL * (c.kills + 2 * c.bigKills) + 10LL * (c.gems + c.power) +
           15LL * c.objectKills + 5LL * c.damage + 150LL * c.bigDamage;
}

ChainOption GreedyBot::Choose(BattleManager& battle) {
    auto options = EnumerateChains(battle);
    const ChainOption* best = nullptr;
    long long bestScore = 0;
    for (auto& c : options) {
        long long s = Score(c);
        // The first of equal chains, so a seed always plays the same.
        if (!best || s > bestScore) {
            best = &c;
            bestScore = s;
        }
    }
    return best ? *best : ChainOption{};
}
