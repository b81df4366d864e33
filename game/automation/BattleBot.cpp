/*
 * Works out the turns open to the hero and the danger waiting at the end of each, for bots to
 * choose from. EnumerateChains takes one snapshot of the board and searches it depth first: Grow
 * tries the eight neighbours of the last member, Step books what the walk does to one of them, and
 * the two call each other until the walk ends or the budget is spent. CountThreats weighs a cell
 * against the monsters gathered by Strikers. Chains and strikers hold raw pointers to the battle's
 * own objects, so use them before the board changes.
 */
#include "game/automation/BattleBot.h"

#include <algorithm>
#include <cstdlib>

#include "game/automation/CarefulBot.h"
#include "game/automation/GreedyBot.h"
#include "game/automation/RandomBot.h"
#include "game/battle/BattleManager.h"
#include "game/battle/ILife.h"
#include "game/battle/ObjectBase.h"
#include "game/battle/ObjectHelper.h"
#include "game/common/Global.h"
#include "game/inhabitants/enemies/EnemyBase.h"
#include "game/inhabitants/nature/BombBase.h"
#include "game/inhabitants/nature/NatureBase.h"
#include "game/inhabitants/player/PlayerBattleManager.h"

std::unique_ptr<BattleBot> BattleBot::Make(const std::string& name, std::uint64_t seed) {
    if (name == "greedy") return std::make_unique<GreedyBot>();
    if (name == "careful") return std::make_unique<CarefulBot>();
    if (name == "random") return std::make_unique<RandomBot>(seed);
    return nullptr;
}

const std::vector<std::string>& BattleBot::Names() {
    static const std::vector<std::string> names{"greedy", "careful", "random"};
    return names;
}

namespace {

// The board by cell, leaving out objects already on their way off it.
class Grid {
public:
    // Global's board size must already be that of this battle. If two live objects share a cell,
    // the later one in ObjList takes it.
    explicit Grid(BattleManager& battle) : w_(Global::BattleXNum), h_(Global::BattleYNum) {
        cells_.assign(static_cast<size_t>(std::max(0, w_ * h_)), nullptr);
        for (auto& ref : battle.ObjList()) {
            ObjectBase* o = ref.Get();
            if (!o || o->WaitDestory) continue;
            if (auto* life = dynamic_cast<ILife*>(o); life && life->IsDead()) continue;
            if (Inside(o->BattlePos.x, o->BattlePos.y)) cells_[Index(o->BattlePos.x, o->BattlePos.y)] = o;
        }
    }
    // Null both for an empty cell and for one off the board, so Grow can probe around an edge cell
    // without checking bounds.
    ObjectBase* At(int x, int y) const { return Inside(x, y) ? cells_[Index(x, y)] : nullptr; }

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x);
    }
    int w_, h_;
    std::vector<ObjectBase*> cells_;
};

bool Mortal(ObjectBase* o) {
    auto* n = dynamic_cast<NatureBase*>(o);
    return !(n && n->Immortal());
}

// What the walk does to a living member: the hit it takes, following the
// monsters' own wound colour and weak-side rules.
int HitOn(ObjectBase* target, ILife* life, ObjectTypeEnum linkType, int heroRow, int damage) {
    if (auto* e = dynamic_cast<EnemyBase*>(target)) {
        ObjectTypeEnum wound = e->WoundType();
        if (ObjectHelper::IsGemType(wound) && wound != linkType) return 0;
        // Rows compare by number: Up is hit only from a higher-numbered row than the monster's,
        // Down only from a lower-numbered one, and a hero on the same row fails both.
        switch (e->Weakness()) {
            case WeaknessEnum::Up:
                if (!(target->BattlePos.y < heroRow)) return 0;
                break;
            case WeaknessEnum::Down:
                if (!(heroRow < target->BattlePos.y)) return 0;
                break;
            default:
                break;
        }
    }
    // Capped at the hit points left, so the caller can carry the rest on: 5 damage against 3 HP
    // takes 3 and leaves 2.
    return std::min(damage, life->HP());
}

// `cur` is the one chain under construction, shared by the whole recursion. Colour, damage and
// hero cell travel by value, so only `cur` has to be restored on the way back.
struct Search {
    BattleManager& battle;
    Grid grid;
    size_t budget;
    std::vector<ChainOption> out;
    ChainOption cur;

    // `linkType` the chain's colour, `damage` on offer at the end, `hero` the
    // cell the hero will stand on when the walk reaches the next member.
    void Grow(ObjectTypeEnum linkType, int damage, BattleIntPair hero, bool ended) {
        // The player may stop at any member after the hero, so each prefix is kept as a chain of
        // its own before the search goes deeper.
        if (cur.members.size() >= 2) {
            out.push_back(cur);
            out.back().end = hero;
        }
        // Bounds a search that branches at every member: at most 16 members with the hero, and
        // `budget` chains in all. Directions tried late may go unexplored once the budget is
        // spent.
        if (ended || out.size() >= budget || cur.members.size() >= 16) return;
        ObjectBase* last = cur.members.back();
        for (int dy = 1; dy >= -1; --dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0) continue;
                ObjectBase* next = grid.At(last->BattlePos.x + dx, last->BattlePos.y + dy);
                if (!next || std::find(cur.members.begin(), cur.members.end(), next) != cur.members.end()) continue;
                if (!ObjectHelper::IsLinkable(next) || !Mortal(next)) continue;
                if (!last->CheckNextLink(linkType, next)) continue;
                Step(next, linkType, damage, hero);
                if (out.size() >= budget) return;
            }
    }

    // Adds `next` to `cur`, books its part of the walk, explores from there and puts `cur` back.
    // For example, a hero with Attack 1 who takes two gems arrives with 3 damage: a monster of 2
    // HP dies and leaves 1 for the next member, while one of 5 HP survives the 3 and ends the
    // walk.
    void Step(ObjectBase* next, ObjectTypeEnum linkType, int damage, BattleIntPair hero) {
        ChainOption saved = cur;
        cur.members.push_back(next);
        if (ObjectHelper::IsGemType(next->objectType)) {
            cur.gems += 1;
            cur.power += std::max(0, next->CheckCollectPower());
            Grow(next->objectType, damage + 1, next->BattlePos, false);
        } else if (auto* life = dynamic_cast<ILife*>(next)) {
            int hit = HitOn(next, life, linkType, hero.y, damage);
            bool dies = hit > 0 && hit >= life->HP();
            cur.damage += hit;
            auto* enemy = dynamic_cast<EnemyBase*>(next);
            bool big = enemy && enemy->EnemyLevel() != EnemyLevel::Normal;
            if (big) cur.bigDamage += hit;
            bool ended = true;
            BattleIntPair stand = hero;
            if (dies) {
                (enemy ? cur.kills : cur.objectKills) += 1;
                cur.power += std::max(0, next->CheckCollectPower());
                cur.killed.push_back(next);
                if (big) cur.bigKills += 1;
                if (auto* b = dynamic_cast<BombBase*>(next); b && b->time <= 2) cur.urgentKills += 1;
                // A dead UnChangeable object still ends the walk, and `stand` stays on the cell
                // the hero had reached before it.
                bool enters = std::find(next->Attrs().begin(), next->Attrs().end(), ObjectAttr::UnChangeable) ==
                              next->Attrs().end();
                if (enters) {
                    stand = next->BattlePos;
                    ended = false;
                }
            }
            Grow(linkType, damage - hit, stand, ended);
        } else {
            // Lifeless members without hit points the hero walks past.
            Grow(linkType, damage, hero, false);
        }
        cur = std::move(saved);
    }
};

}  // namespace

std::vector<ChainOption> EnumerateChains(BattleManager& battle, size_t budget) {
    BattlePlayerBase* hero = battle.Player();
    if (!hero) return {};
    Search s{battle, Grid(battle), budget, {}, {}};
    s.cur.members.push_back(hero);
    // The link type starts as None and takes a gem's type at the first gem; the hero's Attack is
    // the damage before any gem is added.
    s.Grow(ObjectTypeEnum::None, hero->Attack(), hero->BattlePos, false);
    return std::move(s.out);
}

std::vector<EnemyBase*> Strikers(BattleManager& battle) {
    std::vector<EnemyBase*> out;
    for (auto& ref : battle.ObjList()) {
        auto* e = dynamic_cast<EnemyBase*>(ref.Get());
        if (!e || e->WaitDestory || e->IsDead()) continue;
        // Born this round: its first turn only counts it in.
        if (e->ActiveRound < 1) continue;
        out.push_back(e);
    }
    return out;
}

Threat CountThreats(BattleManager& battle, BattleIntPair cell, const std::vector<ObjectBase*>& killed) {
    return CountThreats(Strikers(battle), cell, killed);
}

Threat CountThreats(const std::vector<EnemyBase*>& strikers, BattleIntPair cell,
                    const std::vector<ObjectBase*>& killed) {
    Threat t;
    for (EnemyBase* e : strikers) {
        if (std::find(killed.begin(), killed.end(), e) != killed.end()) continue;
        int dx = cell.x - e->BattlePos.x, dy = cell.y - e->BattlePos.y;
        // Signs of the true offset, kept for the one-step test below as well. A hero two cells to
        // the right on the same row gives dx 2, sx 1, dy 0, sy 0; after one step the distance is 1
        // and the sign is still 1. A monster counts as a strike or as near, never both.
        int sx = (dx > 0) - (dx < 0), sy = (dy > 0) - (dy < 0);
        if (e->CheckAttackRange(std::abs(dx), sx, std::abs(dy), sy)) {
            t.strikes += 1;
            t.damage += e->Attack();
        } else if (e->ActionPoint >= 2) {
            // One step towards the hero first, then the strike.
            int ax = std::max(0, std::abs(dx) - 1), ay = std::max(0, std::abs(dy) - 1);
            if (e->CheckAttackRange(ax, sx, ay, sy)) t.near += 1;
        }
    }
    return t;
}
