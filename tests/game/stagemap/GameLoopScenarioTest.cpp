#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/GameRegistration.h"
#include "game/common/Global.h"
#include "game/progress/UserData.h"
#include "game/results/WinResultScript.h"
#include "game/services/ComplianceService.h"
#include "game/services/SignInService.h"
#include "game/stagemap/Stage1GateScript.h"
#include "game/state/GameManager.h"
#include "tests/support/GameFlowFixture.h"

namespace {

// The whole loop headless, through the automation script as a player would
// tap it: start screen, map, gate 1-1, a battle won by one chain, the win
// screen, back to the map; then a fresh start over the same data folder.
class GameLoopScenarioTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        ResetGlobals();
        game::RegisterGame();
        eng::World::Reset();
        // Stage 1-1 as one short chain: two blue gems above the player, goal 2.
        WriteAsset("Data/Stage/area1/1-1.json", R"({
  "name": "1-1",
  "components": [{
    "type": "SinglePowerStage",
    "baseGem": ["Prefabs/Battle/Gem/RedGem", "Prefabs/Battle/Gem/YellowGem", "Prefabs/Battle/Gem/GreenGem"],
    "BattleBack": "Prefabs/Battle/Background/Area1BattleBack",
    "powerType": "SinglePower", "powersMax": [2], "normalRewardNum": 4, "MapSize": 7,
    "PlayerStartPos": [3, 0],
    "InitObjs": [{"BattlePos": [3, 1], "ObjectPrefab": "Prefabs/Battle/Gem/BlueGem"},
                 {"BattlePos": [3, 2], "ObjectPrefab": "Prefabs/Battle/Gem/BlueGem"}],
    "firstWinRewards": [{"Item": "Data/Item/Material/Wood", "Num": 3, "Rate": 100}],
    "singlePowerPrefab": "Prefabs/Battle/PowerBar/SinglePowerBar"
  }]
})");
    }
    void Run(const std::string& lines) { GameFlowFixture::Run(lines, "loop"); }
    static Stage1GateScript* Gate(const std::string& key) {
        auto* g = eng::ScriptRunner::FindObject("Map/Near/Gates/Gate" + key);
        return g ? g->GetComponent<Stage1GateScript>() : nullptr;
    }
    static WinResultScript* WinScreen() {
        auto* g = eng::ScriptRunner::FindObject("WinResult");
        return g ? g->GetComponent<WinResultScript>() : nullptr;
    }
    void StartToMap() {
        Run("scene Logo\nwait 1");
        ASSERT_EQ(SceneName(), "Logo");
        Run("click LogoManager/btnStart\nwait 1");
        ASSERT_EQ(SceneName(), "Stage");
    }
    void ExpectAfterFirstWin() {
        ASSERT_NE(Gate("1-1"), nullptr);
        EXPECT_EQ(Gate("1-1")->CurrentLook(), Stage1GateScript::Look::Finished);
        EXPECT_EQ(Gate("1-2")->CurrentLook(), Stage1GateScript::Look::Open);
        EXPECT_EQ(Gate("1-3")->CurrentLook(), Stage1GateScript::Look::Locked);
        EXPECT_EQ(Gate("2-1")->CurrentLook(), Stage1GateScript::Look::Open);
    }
};

TEST_F(GameLoopScenarioTest, WinningOneOneFinishesItOpensOneTwoAndSurvivesARestart) {
    StartToMap();
    EXPECT_EQ(Gate("1-1")->CurrentLook(), Stage1GateScript::Look::Open);
    EXPECT_EQ(Gate("1-2")->CurrentLook(), Stage1GateScript::Look::Locked);

    Run("click Map/Near/Gates/Gate1-1\nwait 1");
    ASSERT_EQ(SceneName(), "Battle");
    EXPECT_EQ(GameManager::Instance().CurrentBattleStage, "1-1");

    Run("cells 3,0 3,1 3,2\nconfirm");
    ASSERT_TRUE(RunUntilTrue([] { return WinScreen() != nullptr; }, 30)) << "no win screen";
    // Saved at once: the map would show it even if the game stopped here.
    EXPECT_EQ(GameManager::Instance().StagesRecord.AreaList().at(0).StageList().at(0).Status, StageStatus::Finished);
    ASSERT_TRUE(RunUntilTrue([] { return WinScreen()->ConfirmReady(); }, 30));

    Run("click WinResult/btnConfirm\nwait 1");
    ASSERT_EQ(SceneName(), "Stage");
    ExpectAfterFirstWin();

    // A new engine and game state over the same data folder.
    eng::Engine::Instance().Reset();
    ResetGlobals();
    StartToMap();
    ExpectAfterFirstWin();
}

}  // namespace
