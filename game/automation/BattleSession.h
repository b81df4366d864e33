#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "game/automation/Replay.h"

class BattleBot;
class BattleManager;

// What moves a battle on for the stuck rule: power, a birth, a kill, a blow
// to the hero, or an elite or boss hurt below its lowest yet (a long boss
// fight is no stalemate, a boss healing itself is no progress); rounds alone
// do not count.
class ProgressMark {
public:
    // The battle's mark now: it differs from the last one exactly when the
    // battle moved on since.
    std::string Of(BattleManager& battle);

private:
    std::map<std::string, int> bossLowest_;
    long long bossWounds_ = 0;
};

// How one headless battle ended.
struct BattleSummary {
    bool won = false;
    // No power, birth, kill or blow for a long span of game time, or no end in sight.
    bool stuck = false;
    int rounds = 0;
    int hpLeft = 0;
    // Turns on which the bot found no legal chain that collects or hits anything.
    int noChainTurns = 0;
    double wallSeconds = 0;
    // Set when the battle could not be played at all (a stage that does not load).
    std::string error;
};

// Plays one battle of the "Battle" scene through the player's input: touches
// through cell centres and the confirm button, fed frame by frame on a fixed
// frame time. The engine's process-wide state is reset first, so battles
// played one after another in a process play as each would alone.
class BattleSession {
public:
    // Game time without progress after which a battle counts as stuck.
    static constexpr double kStuckSeconds = 120;
    // A battle still going after this many rounds counts as stuck too.
    static constexpr int kMaxRounds = 300;

    // Plays with `bot`; the touches and round hashes go into `record`.
    static BattleSummary PlayBot(const std::string& stage, std::uint64_t seed, const HeroRecord& hero, BattleBot& bot,
                                 Replay& record);
    // Plays the battle scene already loaded (opened from the map, as a player
    // would) with `bot` until its result; nothing is reset first.
    static BattleSummary PlayBotOnLoaded(BattleBot& bot, Replay& record);
    // A person plays in the window, on the replay's fixed frame time at the
    // wall clock's pace, until the result or the window closes; their touches
    // and the round hashes go into `record`.
    static BattleSummary PlayPerson(const std::string& stage, std::uint64_t seed, const HeroRecord& hero,
                                    Replay& record);
    // Feeds the replay's touches; `mismatch` names the first round whose
    // hash differs (empty when every hash and the outcome agree). In the
    // window (`paced`) frames keep the replay's frame time on the wall clock.
    static BattleSummary PlayReplay(const Replay& replay, bool paced, std::string& mismatch);

    // A hash of the board, the hero and the stage's counters and loot.
    static std::string BoardHash();
};
