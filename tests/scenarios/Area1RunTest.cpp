/*
 * Checks the templates of stages 1-1 to 1-21, then plays up to 20 rounds of each through the real
 * battle scene. Each round maps the board by cell, chooses a chain from that map, offers it to the
 * battle manager, confirms it and runs frames until the next player turn or the result. The world,
 * the globals, the GameManager and the log are shared between stages, so they are reset before
 * each one, and battle_ is looked up again after each scene load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/app/Validator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/battle/ObjectHelper.h"
#include "game/battle/StageBase.h"
#include "game/inhabitants/nature/FountianDialogScript.h"
#include "game/inhabitants/nature/NatureBase.h"
#include "game/inhabitants/player/PlayerBattleManager.h"
#include "tests/scenarios/BattleScene.h"

namespace {

using Step = BattleManager::Step;

std::vector<std::string> AreaOneKeys() {
    std::vector<std::string> keys;
    for (int i = 1; i <= 21; ++i) keys.push_back("1-" + std::to_string(i));
    return keys;
}

// Counts the object itself plus its descendants at every depth, so a childless object gives 1.
size_t CountObjects(const eng::GameObject* g) {
    size_t n = 1;
    for (auto& c : g->Children()) n += CountObjects(c.get());
    return n;
}

std::string AllLog() {
    std::string out;
    for (auto& l : eng::Log::Lines()) out += l + "\n";
    return out;
}

size_t SceneObjects() {
    size_t n = 0;
    for (auto& root : eng::World::ActiveScene()->Roots()) n += CountObjects(root.get());
    return n;
}

// Every shipped stage of the first area, played headless with a simple
// chain chooser: the hero, the longest run of neighbouring gems of one colour,
// and a monster or object next to its end when there is one.
class Area1RunTest : public BattleSceneTest {
protected:
    static constexpr double kFrame = 0.05;

    // Runs frames until the player may link or the battle has its result, and returns false once
    // the given game time has passed. A paused PlayerLink step is not a turn yet. The limit is in
    // game seconds: 120 at 0.05 a frame is about 2400 frames.
    bool WaitForTurn(double seconds) {
        double end = eng::Time::time() + seconds;
        while (
            !(battle_->CurrentStep == Step::Result || (battle_->CurrentStep == Step::PlayerLink && !battle_->Pause))) {
            if (eng::Time::time() > end) return false;
            // A struck fountain waits for its dialog's button, as a player would press it.
            for (auto* d : eng::World::ActiveScene()->FindObjectsOfType<FountianDialogScript>())
                if (d->btnDrink && d->btnDrink->interactable && d->btnDrink->ListenerCount() > 0) d->btnDrink->Click();
            eng::Engine::Instance().Frame(kFrame);
        }
        return true;
    }

    std::map<std::pair<int, int>, ObjectBase*> Cells() const {
        std::map<std::pair<int, int>, ObjectBase*> cells;
        // Objects marked WaitDestory are still in the list but no longer count as the occupant of
        // their cell. Two live objects on one cell fall into one entry, so the full-board check
        // sees that as a count that is too small.
        for (auto& o : battle_->ObjList())
            if (o && !o->WaitDestory) cells[{o->BattlePos.x, o->BattlePos.y}] = o.Get();
        return cells;
    }

    // Searches depth first from the hero, with path as the run being tried and best as the longest
    // so far. The pointers returned are only good until frames run again, as the board changes
    // then. The result is empty when neither a gem nor a target is next to the hero.
    std::vector<ObjectBase*> ChooseChain() const {
        auto cells = Cells();
        BattlePlayerBase* player = battle_->Player();
        std::vector<ObjectBase*> best, path;
        std::set<ObjectBase*> used;
        std::function<void(ObjectBase*)> grow = [&](ObjectBase* from) {
            // Only a strictly longer run replaces best, so the first of several equal runs wins
            // and the same board gives the same chain.
            if (path.size() > best.size()) best = path;
            // Six gems are enough; without a cap the search would explode on a board with large
            // patches of one colour, as each step has up to eight neighbours.
            if (path.size() >= 6) return;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    auto it = cells.find({from->BattlePos.x + dx, from->BattlePos.y + dy});
                    if (it == cells.end() || used.count(it->second)) continue;
                    ObjectBase* o = it->second;
                    if (!ObjectHelper::IsGemType(o->objectType) || !o->LockFrom.empty()) continue;
                    // The first gem sets the colour. The path is empty only for the step away from
                    // the hero, so that step may go to any colour.
                    if (!path.empty() && o->objectType != path[0]->objectType) continue;
                    used.insert(o);
                    path.push_back(o);
                    grow(o);
                    // Undone in step with the pushes above, so that sibling branches can use this
                    // gem again.
                    path.pop_back();
                    used.erase(o);
                }
        };
        grow(player);
        // A target next to the end of the run (or next to the hero without one).
        ObjectBase* end = best.empty() ? static_cast<ObjectBase*>(player) : best.back();
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                auto it = cells.find({end->BattlePos.x + dx, end->BattlePos.y + dy});
                if (it == cells.end()) continue;
                ObjectBase* o = it->second;
                // An object that is not a NatureBase counts as mortal: the cast gives null and the
                // flag is not read.
                bool mortalNature = o->objectType == ObjectTypeEnum::NatureObject &&
                                    !(dynamic_cast<NatureBase*>(o) && dynamic_cast<NatureBase*>(o)->immortal);
                if (o->objectType == ObjectTypeEnum::Enemy || mortalNature) {
                    best.push_back(o);
                    return best;
                }
            }
        return best;
    }
};

TEST_F(Area1RunTest, EveryStageTemplateLoadsAndValidates) {
    auto problems = eng::ValidateContent();
    // The validator reports on more than this test is about, so only problems that name one of
    // these paths fail here.
    for (auto& p : problems)
        for (const char* mine : {"Data/Stage/area1/", "Prefabs/Dialog/", "Prefabs/Battle/VsShow",
                                 "Prefabs/Battle/PowerBar/CountBar", "Prefabs/Battle/PowerBar/BossHpBar"})
            EXPECT_EQ(p.find(mine), std::string::npos) << p;
    // The JSON of all 21 prototypes is joined so that a kind may appear in any stage. The closing
    // quote in the names below makes them match whole; ColorBomb goes without it, so ColorBombBlue
    // counts too.
    std::string all;
    for (auto& key : AreaOneKeys()) {
        auto tpl = StageHelper::GetStagePrefab(key);
        ASSERT_TRUE(tpl) << key << ": " << eng::Resources::LastError();
        EXPECT_EQ(tpl->Prototype().name, key);
        all += tpl->Json().dump();
    }
    // The area shows every monster kind and every lifeless object at least once.
    for (const char* kind :
         {"Enemies/NormalSlime\"", "Enemies/BlueSlime\"", "Enemies/RedSlime\"", "Enemies/WhiteSlime\"",
          "Enemies/SmallSlime\"", "Enemies/SquareSlime\"", "Enemies/BigSquareSlime\"", "Enemies/CaveBat\"",
          "Enemies/BlackBat\"", "Enemies/SlimeCave\"", "Enemies/AncientSlime\"", "Nature/Bomb\"", "Nature/ColorBomb",
          "Nature/Barrel\"", "Nature/Fountain\"", "Nature/Hidden\"", "Nature/IronOre\"", "Nature/Stone\"",
          "Nature/Wall\""})
        EXPECT_NE(all.find(std::string("Prefabs/Battle/") + kind), std::string::npos) << kind;
}

TEST_F(Area1RunTest, TwentyRoundsOfEveryStageRunWithoutAHangOrALeak) {
    std::set<int> sizes;
    for (auto& key : AreaOneKeys()) {
        SCOPED_TRACE(key);
        eng::World::Reset();
        Global::ResetToDefaults();
        GameManager::Reset();
        eng::Log::Clear();
        // Set after the reset, which would wipe it, and before the scene loads, which reads it to
        // pick the stage.
        GameManager::Instance().CurrentBattleStage = key;
        Run("scene Battle");
        // The battle starts with the scene's first update.
        eng::Engine::Instance().Frame(1.0 / 60.0);
        battle_ = FindBattle();
        ASSERT_NE(battle_, nullptr);
        ASSERT_NE(battle_->CurrentStage(), nullptr) << AllLog();
        // Read only after the stage is up, because the board size differs between stages; the last
        // check expects exactly 7, 8 and 9 over the area.
        const int n = Global::BattleXNum;
        sizes.insert(n);
        size_t objectsAtRound5 = 0;
        // The tutorial of 1-1 takes about 40 s before the first turn.
        ASSERT_TRUE(WaitForTurn(120)) << "no first turn";
        for (int round = 1; round <= 20 && battle_->CurrentStep != Step::Result; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            // A full board: one object per cell.
            auto cells = Cells();
            EXPECT_EQ(cells.size(), static_cast<size_t>(n * n));
            for (auto& [cell, o] : cells) {
                EXPECT_GE(cell.first, 0);
                EXPECT_LT(cell.first, n);
                EXPECT_GE(cell.second, 0);
                EXPECT_LT(cell.second, n);
            }
            auto chain = ChooseChain();
            ASSERT_FALSE(chain.empty()) << "nothing the hero can link";
            // The hero opens the chain, the chosen objects follow in order, and the end of the
            // drag is reported on the last one before confirming.
            battle_->Onlink(battle_->Player());
            for (auto* o : chain) battle_->Onlink(o);
            battle_->OnLinkOver(chain.back());
            ASSERT_EQ(battle_->ConfirmLink(), 1) << "chain of " << chain.size() << " refused";
            ASSERT_TRUE(WaitForTurn(60)) << "stuck in step " << static_cast<int>(battle_->CurrentStep);
            if (round == 5) objectsAtRound5 = SceneObjects();
            if (round == 20) {
                size_t now = SceneObjects();
                // Fifteen rounds lie between the two counts. A steady growth of 14 objects a round
                // adds 210 and fails, while effects that come and go fit into the slack of 200. A
                // battle that ends earlier skips this comparison.
                EXPECT_LT(now, objectsAtRound5 + 200) << "objects pile up";
            }
        }
        for (auto& line : eng::Log::Lines()) {
            EXPECT_EQ(line.find("error"), std::string::npos) << line;
            EXPECT_EQ(line.find("cannot load"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(sizes, (std::set<int>{7, 8, 9}));
}

}  // namespace
