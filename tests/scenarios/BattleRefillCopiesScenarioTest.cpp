#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Random.h"
#include "game/automation/BattleSession.h"
#include "tests/scenarios/BattleScene.h"

namespace {

using Step = BattleManager::Step;

// Blue gems up column 3 and down column 4: a chain of 16 from the piece.
std::string BlueSnake() {
    std::string objs;
    for (int y = 3; y < 9; ++y)
        objs += ",{\"BattlePos\": [3, " + std::to_string(y) + "], \"ObjectPrefab\": \"Prefabs/Battle/Gem/BlueGem\"}";
    for (int y = 8; y > 0; --y)
        objs += ",{\"BattlePos\": [4, " + std::to_string(y) + "], \"ObjectPrefab\": \"Prefabs/Battle/Gem/BlueGem\"}";
    return objs;
}

std::string SnakeCells() {
    std::string cells = "cells 3,0";
    for (int y = 1; y < 9; ++y) cells += " 3," + std::to_string(y);
    for (int y = 8; y > 0; --y) cells += " 4," + std::to_string(y);
    return cells;
}

std::string Vec(eng::Vec3 v) {
    char b[96];
    std::snprintf(b, sizeof b, "(%.9g %.9g %.9g)", v.x, v.y, v.z);
    return b;
}

std::string Owner(const eng::Component* c) {
    auto* o = c->gameObject()->GetComponentInParent<ObjectBase>();
    return c->gameObject()->FullPath() + (o ? "#" + o->InstanceID : "");
}

class RefillCopiesTest : public BattleSceneTest {
protected:
    // The board objects (identifier, name, cell, place, scale, touch target)
    // in their order, the board's children, what is drawn and what can be touched, in
    // their orders, and the replays' board hash.
    std::string Snapshot() const {
        std::string s = BattleSession::BoardHash() + "\n";
        for (auto& ref : battle_->ObjList()) {
            ObjectBase* o = ref.Get();
            if (!o) continue;
            eng::Transform& t = o->transform();
            s += o->InstanceID + " " + o->gameObject()->name + " " + std::to_string(o->BattlePosX()) + "," +
                 std::to_string(o->BattlePosY()) + " " + Vec(t.localPosition()) + Vec(t.localScale());
            if (auto* target = o->Coll.Get()) {
                eng::Transform& tt = target->transform();
                s += " target " + std::to_string(tt.GetSiblingIndex()) + Vec(tt.localPosition()) +
                     Vec(tt.localScale()) + std::to_string(tt.localRotation());
            }
            s += "\n";
        }
        if (auto* board = battle_->gameObject()->GetComponent<BattleGemManager>()->GemContainer.Get())
            for (auto& ch : board->Children()) s += ch->name + " ";
        s += "\ndrawn:";
        for (auto& e : eng::World::ActiveScene()->Renders().Ordered())
            s += " " + Owner(e.component) + (e.insideDrawnSubtree ? "*" : "");
        s += "\ntouched:";
        for (auto* c : eng::Collider2D::Enabled()) s += " " + Owner(c);
        return s;
    }

    // Stage 9-1 with the snake, seed 7: the snake is walked, and the board is
    // taken after the refill's frame and again once it has settled, with the
    // next random draw.
    std::string Play(bool copiesAhead, size_t& readyBefore, size_t& readyAfter) {
        // Each battle from the same start, as a fresh process would play it.
        eng::Engine::Instance().Reset();
        Global::ResetToDefaults();
        GameManager::Reset();
        UserData::Reset();
        eng::World::Reset();
        GameManager::Instance().Init();
        WriteStage(999, BlueSnake());
        GameManager::Instance().CurrentBattleStage = "9-1";
        Run("seed 7\nscene Battle");
        battle_ = FindBattle();
        if (!battle_) return "no battle";
        auto* board = battle_->gameObject()->GetComponent<BattleGemManager>();
        if (!board) return "no board";
        // The copies are chosen while the board is built; those of a battle
        // without are dropped before its first turn.
        if (!RunWhile([&] { return battle_->CurrentStep != Step::PlayerLink; }, 5)) return "no first turn";
        if (!copiesAhead) board->Copies().Clear();
        Run("wait 1");
        // The gems ready, of each kind once.
        auto ready = [&] {
            size_t n = 0;
            const auto& gems = battle_->GemPrefabs();
            for (size_t i = 0; i < gems.size(); ++i)
                if (std::none_of(gems.begin(), gems.begin() + static_cast<long>(i),
                                 [&](const auto& g) { return g.tpl == gems[i].tpl; }))
                    n += board->Copies().Ready(*gems[i].tpl);
            return n;
        };
        readyBefore = ready();
        Run(SnakeCells() + "\nconfirm");
        if (!RunWhile([&] { return battle_->CurrentStep == Step::LinkActive; }, 30)) return "the walk did not end";
        readyAfter = ready();
        std::string s = Snapshot();
        if (!RunWhile([&] { return battle_->CurrentStep != Step::PlayerLink; }, 30)) return "the board did not settle";
        return s + "\n" + Snapshot() + "\nnext draw " + std::to_string(eng::Random::Range(0, 1 << 30));
    }
};

// Copies made ahead while the player chooses change only when the copying is
// done: the refill's objects, their identifiers, places and orders, and every
// random draw are those of a refill that copies its templates there and then.
TEST_F(RefillCopiesTest, ARefillFromCopiesMadeAheadIsTheRefillWithout) {
    size_t readyBefore = 0, readyAfter = 0;
    std::string with = Play(true, readyBefore, readyAfter);
    ASSERT_GT(readyBefore, 16u) << "the copies were not made ahead";
    EXPECT_EQ(readyAfter, readyBefore - 16) << "the refill of 16 cells took its gems from the copies";
    size_t none = 1, stillNone = 1;
    std::string without = Play(false, none, stillNone);
    EXPECT_EQ(none, 0u);
    EXPECT_EQ(stillNone, 0u);
    EXPECT_EQ(with, without);
}

// Everything of a battle in play (after a walk and a refill), copied live,
// is what its JSON makes.
TEST_F(RefillCopiesTest, LiveCopiesOfABattleInPlayAreWhatTheirJsonMakes) {
    size_t before = 0, after = 0;
    Play(true, before, after);
    ASSERT_GT(before, 0u) << "the battle did not reach its first turn";
    for (auto& root : eng::World::ActiveScene()->Roots()) {
        auto viaJson = eng::TemplateReader::Build(eng::TemplateReader::Serialize(*root), "copy");
        auto live = eng::TemplateReader::CopyLive(*root);
        EXPECT_EQ(eng::TemplateReader::Serialize(*live), eng::TemplateReader::Serialize(*viaJson)) << root->name;
    }
}

}  // namespace
