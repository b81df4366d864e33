#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/BattleEnums.h"

class BattleManager;
class EnemyBase;
class ObjectBase;

// One legal chain of this turn, with what its walk is expected to do.
struct ChainOption {
    // The hero first.
    std::vector<ObjectBase*> members;
    int gems = 0;
    // Monsters the walk kills, of them elites and bosses; lifeless objects it
    // breaks, of them bombs one or two ticks from going off.
    int kills = 0;
    int bigKills = 0;
    int objectKills = 0;
    int urgentKills = 0;
    // Power the stage receives from the gems and the dead.
    int power = 0;
    // Hit points the walk takes off monsters and objects; of them off elites and bosses.
    int damage = 0;
    int bigDamage = 0;
    // The cell the hero ends the walk on.
    BattleIntPair end{0, 0};
    std::vector<ObjectBase*> killed;

    // Collects or hits nothing: a turn with such a best chain cannot move the battle on.
    bool Useless() const { return gems == 0 && damage == 0 && power == 0; }
};

// A player that picks one chain a turn. Bots read the board only through the
// battle's own link rules, hit points and attack reaches; the simulator turns
// the chosen chain into touches.
class BattleBot {
public:
    virtual ~BattleBot() = default;
    virtual std::string Name() const = 0;
    // The chain to drag now (members, the hero first, empty when there is
    // none) and what its walk is expected to do.
    virtual ChainOption Choose(BattleManager& battle) = 0;
    // In a campaign, between battles: whether to heal one more heart at the
    // cabin (when the price is held) with `hp` of `hpMax` hearts left.
    // Only a careless player goes on hurt; the default heals to full.
    virtual bool WantsHeal(int hp, int hpMax) const { return hp < hpMax; }

    // "greedy", "careful" or "random"; null for another name.
    static std::unique_ptr<BattleBot> Make(const std::string& name, std::uint64_t seed);
    static const std::vector<std::string>& Names();
};

// Every legal chain from the hero (up to `budget` chains), by the board's
// link rules, with the walk's expected kills and end cell.
std::vector<ChainOption> EnumerateChains(BattleManager& battle, size_t budget = 20000);

// What the monsters could do to the hero standing on `cell` this turn (a
// monster born this round waits a turn): how many would strike, the damage of
// their blows, and how many are one step short of it. Monsters in `killed`
// do not count.
struct Threat {
    int strikes = 0;
    int damage = 0;
    int near = 0;
};
Threat CountThreats(BattleManager& battle, BattleIntPair cell, const std::vector<ObjectBase*>& killed);
// The same against `strikers` from Strikers(), gathered once for the many
// cells of one turn.
Threat CountThreats(const std::vector<EnemyBase*>& strikers, BattleIntPair cell,
                    const std::vector<ObjectBase*>& killed);
// The monsters that may strike this turn, in the board's order.
std::vector<EnemyBase*> Strikers(BattleManager& battle);
