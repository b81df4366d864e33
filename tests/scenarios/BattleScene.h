#pragma once
#include <functional>
#include <string>

#include "engine/app/Engine.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/World.h"
#include "game/GameRegistration.h"
#include "game/battle/BattleGemManager.h"
#include "game/battle/BattleManager.h"
#include "game/battle/ObjectBase.h"
#include "game/common/Global.h"
#include "game/state/GameManager.h"
#include "tests/support/GameSceneFixture.h"
#include "tests/support/LoggedErrors.h"

// The real "Battle" scene, headless, on a stage written by the test. An error
// logged that the test did not expect (errors_.Expect) fails it.
class BattleSceneTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // The progress as the start screen loads it, from the test's own folder.
        GameManager::Instance().Init();
    }
    void TearDown() override {
        errors_.Check();
        GameSceneFixture::TearDown();
    }

    // A 9 x 9 single-power stage "9-1": the player at (3, 0), blue gems at
    // (3, 1) and (3, 2), the rest filled from red, yellow and green gems.
    // `moreObjs` adds entries to its start objects (each with a leading comma).
    void WriteStage(int goal, const std::string& moreObjs = "") {
        WriteAsset("Data/Stage/area9/9-1.json", R"({
  "name": "9-1",
  "components": [{
    "type": "SinglePowerStage",
    "baseGem": ["Prefabs/Battle/Gem/RedGem", "Prefabs/Battle/Gem/YellowGem", "Prefabs/Battle/Gem/GreenGem"],
    "BattleBack": "Prefabs/Battle/Background/Area1BattleBack",
    "powerType": "SinglePower", "powersMax": [)" + std::to_string(goal) +
                                                    R"(], "MapSize": 9,
    "PlayerStartPos": [3, 0],
    "InitObjs": [{"BattlePos": [3, 1], "ObjectPrefab": "Prefabs/Battle/Gem/BlueGem"},
                 {"BattlePos": [3, 2], "ObjectPrefab": "Prefabs/Battle/Gem/BlueGem"})" +
                                                    moreObjs + R"(],
    "singlePowerPrefab": "Prefabs/Battle/PowerBar/SinglePowerBar"
  }]
})");
        // A bare win screen, so the battle's own timing is what is tested.
        WriteAsset("Prefabs/Result/WinResult.json", R"({
  "name": "WinResult",
  "components": [{"type": "Canvas", "sortingOrder": 20}, {"type": "UIRect", "size": [1080, 1920]},
      {"type": "TestResultScreen"}],
  "children": [{"name": "title", "components": [{"type": "UIRect", "size": [600, 200]},
      {"type": "Text", "text": "", "fontSize": 96},
      {"type": "TranslateText", "localtype": "UIText", "uiText": "WinStage"}]}]
})");
    }

    void OpenBattle(int goal, const std::string& moreObjs = "") {
        WriteStage(goal, moreObjs);
        GameManager::Instance().CurrentBattleStage = "9-1";
        Run("scene Battle\nwait 0.1");
        battle_ = FindBattle();
        ASSERT_NE(battle_, nullptr);
        ASSERT_EQ(battle_->CurrentStep, BattleManager::Step::PlayerLink) << LogText();
    }

    static std::string LogText() {
        std::string all;
        for (auto& l : eng::Log::Lines()) all += l + "\n";
        return all;
    }

    static BattleManager* FindBattle() { return eng::World::ActiveScene()->FindObjectOfType<BattleManager>(); }

    // Runs automation lines; the test fails on the first one that does not work.
    void Run(const std::string& lines) {
        eng::ScriptRunner runner;
        ASSERT_TRUE(runner.RunText(lines, "test")) << runner.Error();
    }

    // Frames of 1/60 s until `done` holds, for at most `seconds`.
    bool RunWhile(const std::function<bool()>& busy, double seconds) {
        double end = eng::Time::time() + seconds;
        while (busy()) {
            if (eng::Time::time() > end) return false;
            eng::Engine::Instance().Frame(1.0 / 60.0);
        }
        return true;
    }

    ObjectBase* At(int x, int y) const {
        for (auto& o : battle_->ObjList())
            if (o && !o->WaitDestory && o->BattlePosX() == x && o->BattlePosY() == y) return o.Get();
        return nullptr;
    }

    BattleManager* battle_ = nullptr;
    LoggedErrors errors_;
};
