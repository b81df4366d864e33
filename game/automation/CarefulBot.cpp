#include "game/automation/CarefulBot.h"

#include "game/automation/GreedyBot.h"

#include "game/battle/BattleManager.h"
#include "game/inhabitants/player/PlayerBattleManager.h"

namespace {
// Blows that would end the battle rule a chain out; a blow the hero survives
// costs less than a kill gains, so it trades a heart for a kill or a big hit
// on a boss, never for gems alone. A monster one step away may close in.
constexpr long long kLethal = 1000000;
constexpr long long kPerDamage = 700;
constexpr long long kNear = 100;
}  // namespace

ChainOption CarefulBot::Choose(BattleManager& battle) {
    auto options = EnumerateChains(battle);
    const ChainOption* best = nullptr;
    long long bestScore = 0;
    BattlePlayerBase* hero = battle.Player();
    const int hp = hero ? hero->HP() : 1;
    const auto strikers = Strikers(battle);
    for (auto& c : options) {
        Threat t = CountThreats(strikers, c.end, c.killed);
        long long s = GreedyBot::Score(c) - kNear * t.near;
        s -= t.damage >= hp ? kLethal : kPerDamage * t.damage;
        if (!best || s > bestScore) {
            best = &c;
            bestScore = s;
        }
    }
    return best ? *best : ChainOption{};
}
