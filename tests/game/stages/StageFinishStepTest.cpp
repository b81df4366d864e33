/*
 * A small battle is put together by hand and its step machine is run to see when a reached goal
 * takes effect. Build leaves the machine at the player's link step in round 1; the test then adds
 * power to the stage, ends the chain, lets the objects act and reads the step that follows. A stub
 * object holds the objects' turn open until the test reports it finished, which gives a fixed
 * moment in which to hurt the hero. The outcome is read from the step, the round, the Die trigger
 * and the OnBattleEnd calls.
 */
#include <gtest/gtest.h>

#include "engine/assets/JsonFields.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "game/battle/BattleGemManager.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleStageManager.h"
#include "game/battle/ColorGemManager.h"
#include "game/inhabitants/player/PlayerBattleManager.h"
#include "tests/game/stages/StageFixture.h"
#include "tests/support/ObjectStub.h"

// The finish test runs at the player-ready step of the step machine: power
// gathered in a chain only decides the battle after the objects have acted.
class StageFinishStepTest : public StageFixture {
protected:
    // The order matters: the stage key and the hit points go into GameManager before the stage is
    // loaded and the hero is initialised, and the board gets its hero and objects before the first
    // step is taken.
    void Build(const std::string& type, const std::string& goal) {
        WriteStage("area1", "1-1", type, Gems() + ", " + goal);
        GameManager::Instance().CurrentBattleStage = "1-1";
        GameManager::Instance().PlayerBasic.HP = 3;
        auto* go = eng::GameObject::Create("Battle");
        auto* stageManager = go->AddComponent<BattleStageManager>();
        board = go->AddComponent<BattleGemManager>();
        battle = go->AddComponent<BattleManager>();
        battle->InitComponents();
        // A failed ASSERT inside a helper returns from the helper only, not from the test, so the
        // test checks the stage and the step again after Build.
        ASSERT_TRUE(stageManager->LoadStage());
        board->BATTLE_MANAGER = battle;
        auto* hero = eng::GameObject::Create("Player");
        player = hero->AddComponent<PlayerBattleManager>();
        player->Init();
        anim = hero->AddComponent<eng::Animator>();
        // The controller has a Die trigger but no transitions, so the test can read the trigger
        // itself to learn whether the death was asked for.
        anim->SetController(eng::AnimatorController::Parse(
            eng::ReadJson(nlohmann::json::parse(
                R"({"parameters": [{"name": "Die", "type": "Trigger"}], "states": [{"name": "Idle"}]})")),
            "hero"));
        player->_anim = anim;
        board->Player = player;
        // A lifeless object that acts in every objects' turn and reports only when told.
        waiter = eng::GameObject::Create("Barrel")->AddComponent<ObjectStub>();
        waiter->running = true;
        waiter->objectType = ObjectTypeEnum::NatureObject;
        // The same name is later passed to FinishRunning, and the two must match for the barrel's
        // turn to end.
        waiter->InstanceID = "barrel";
        board->objList.push_back(eng::Ref<ObjectBase>(waiter));
        // A gem beside the hero, so every player's turn has a move.
        auto* gem = eng::GameObject::Create("Gem")->AddComponent<ColorGemManager>();
        gem->objectType = ObjectTypeEnum::BlueGem;
        gem->BattlePos = {1, 0};
        board->objList.push_back(eng::Ref<ObjectBase>(gem));
        battle->InitStep();
        battle->NextStep();
    }
    // The chain is over: the machine goes on to the objects' turn.
    void FinishChain() {
        // The chain isn't played: the machine is put into LinkActive with a single open sub-step,
        // so that finishing that one ends the whole step.
        battle->CurrentStep = BattleManager::Step::LinkActive;
        battle->StepSubList = {"BattleGemManager"};
        battle->FinishSubStep("BattleGemManager");
        // The step change needs engine time to pass, so half a second is run before the caller
        // looks at the step.
        RunUntil(eng::Time::time() + 0.5);
    }
    // These point at objects of the latest Build; they must not be used between an engine reset
    // and the next Build.
    BattleGemManager* board = nullptr;
    BattleManager* battle = nullptr;
    PlayerBattleManager* player = nullptr;
    eng::Animator* anim = nullptr;
    ObjectStub* waiter = nullptr;
};

TEST_F(StageFinishStepTest, TheGoalDecidesTheBattleAtTheNextPlayerReady) {
    using Step = BattleManager::Step;
    // Every row starts with 3 hit points. The field hitToZero deals the hero 99 damage during the
    // objects' turn, after the power has been counted.
    struct Case {
        const char* name;
        const char* type;
        const char* goal;
        std::vector<std::pair<CollectPowerColor, int>> power;
        bool hitToZero;
        bool finished, won;
    } cases[] = {
        {"goal reached", "SinglePowerStage", R"("powersMax": [3])", {{CollectPowerColor::Red, 3}}, false, true, true},
        {"goal and last hit point in one round",
         "SinglePowerStage",
         R"("powersMax": [3])",
         {{CollectPowerColor::Red, 3}},
         true,
         true,
         false},
        {"below the goal",
         "SinglePowerStage",
         R"("powersMax": [3])",
         {{CollectPowerColor::Red, 2}},
         false,
         false,
         false},
        {"killed below the goal", "SinglePowerStage", R"("powersMax": [3])", {}, true, true, false},
        {"every colour",
         "MultPowerStage",
         R"("BlueMax": 2, "GreenMax": 1)",
         {{CollectPowerColor::Blue, 2}, {CollectPowerColor::Green, 1}},
         false,
         true,
         true},
        {"one colour short",
         "MultPowerStage",
         R"("BlueMax": 2, "GreenMax": 1)",
         {{CollectPowerColor::Blue, 2}},
         false,
         false,
         false},
    };
    for (auto& c : cases) {
        // All rows share one test body, so the engine is reset to keep the objects and steps of
        // one battle out of the next.
        eng::Engine::Instance().Reset();
        Build(c.type, c.goal);
        StageBase* stage = battle->CurrentStage();
        ASSERT_NE(stage, nullptr) << c.name;
        ASSERT_EQ(battle->CurrentStep, Step::PlayerLink) << c.name;
        EXPECT_EQ(stage->Round, 1) << c.name;
        eng::Object listener;
        std::vector<bool> ends;
        // Each call is stored, not just the last value, so that a second raise of the event would
        // fail the comparison below.
        battle->OnBattleEnd.Subscribe(&listener, [&](bool isWin) { ends.push_back(isWin); });
        eng::TemplateRef<PowerBallBase> ball;
        for (auto& [color, power] : c.power) stage->AddPower(ball, power, color, {});

        FinishChain();
        // The goal may already be reached here, yet the machine must still be waiting for the
        // barrel instead of going to Result.
        EXPECT_EQ(battle->CurrentStep, Step::ObjReady) << c.name << ": the objects act before the finish test";
        EXPECT_EQ(waiter->started, 1) << c.name;
        // The blow falls between reaching the goal and the finish test, which shows that losing
        // the last hit point outweighs the goal.
        if (c.hitToZero) {
            BattleActiveResult ar;
            ar.Damage = 99;
            player->DirectDamage(waiter, ObjectTypeEnum::NatureObject, ar, true);
        }
        // The barrel's report closes the objects' turn; the machine then reaches the player-ready
        // step, where it goes either to Result or on to a new round.
        battle->FinishRunning("barrel");
        RunUntil(eng::Time::time() + 0.5);

        if (c.finished) {
            EXPECT_EQ(battle->CurrentStep, Step::Result) << c.name;
            EXPECT_EQ(anim->GetTrigger("Die"), !c.won) << c.name << ": a lost battle plays the death";
            EXPECT_EQ(stage->Round, 1) << c.name << ": no further round";
            EXPECT_EQ(ends, std::vector<bool>{c.won}) << c.name << ": the end is raised once, won or lost";
        } else {
            // An undecided battle passes through player-ready into the next link step, and the
            // round goes from 1 to 2.
            EXPECT_EQ(battle->CurrentStep, Step::PlayerLink) << c.name;
            EXPECT_EQ(stage->Round, 2) << c.name;
            EXPECT_FALSE(anim->GetTrigger("Die")) << c.name;
            EXPECT_TRUE(ends.empty()) << c.name;
        }
    }
}
