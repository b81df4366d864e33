/*
 * Checks the content check that reads map scenes and reports gates whose stage cannot be loaded.
 * The test writes its own stage files and a scene with three gates, compares the exact messages,
 * then runs the same check over the real map scene.
 */
#include <gtest/gtest.h>

#include "game/common/Global.h"
#include "game/stagemap/StageMapContentCheck.h"
#include "game/state/GameManager.h"
#include "tests/support/EngineFixture.h"

namespace {

class StageMapContentCheckTest : public EngineFixture {
protected:
    // Both hold state shared by the whole test program, so they are cleared before the engine
    // fixture goes down.
    void TearDown() override {
        Global::ResetToDefaults();
        GameManager::Reset();
        EngineFixture::TearDown();
    }
};

// Every gate must name a stage that loads: a missing stage and one that
// cannot start are both named, with the gate and the scene.
TEST_F(StageMapContentCheckTest, EveryGateNamesAStageThatLoads) {
    WriteAsset("Data/Stage/area9/9-1.json", R"({"name": "9-1", "components": [{"type": "SinglePowerStage",
        "baseGem": ["Prefabs/Battle/Gem/BlueGem"], "powersMax": [5],
        "singlePowerPrefab": "Prefabs/Battle/PowerBar/SinglePowerBar"}]})");
    // This file exists and parses, but its gem list is empty, so it stands for the stage that
    // cannot start.
    WriteAsset("Data/Stage/area9/9-2.json", R"({"name": "9-2", "components": [{"type": "SinglePowerStage",
        "baseGem": [], "powersMax": [5]}]})");
    auto gate = [](int stage) {
        return R"({"name": "Gate9-)" + std::to_string(stage) +
               R"(", "components": [{"type": "Stage1GateScript", "area": 9, "stageNum": )" + std::to_string(stage) +
               "}]}";
    };
    // No file is written for 9-3, which makes it the missing stage. The gates are children of
    // another object, so the check has to search below the scene's top level.
    WriteAsset("Scenes/Map9.json",
               R"({"objects": [{"name": "Gates", "children": [)" + gate(1) + ", " + gate(2) + ", " + gate(3) + "]}]}");
    auto problems = StageMapContentCheck::CheckGates({"Map9"});
    // Stops the test before the list is indexed; the problems come in the order of the gates in
    // the scene.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "Scenes/Map9: gate 'Gate9-2' names stage 9-2, which does not load");
    EXPECT_EQ(problems[1], "Scenes/Map9: gate 'Gate9-3' names stage 9-3, which does not load");
    EXPECT_TRUE(StageMapContentCheck::CheckGates({"Stage"}).empty()) << "the shipped map";
}

}  // namespace
