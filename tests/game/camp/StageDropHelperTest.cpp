/*
 * Checks how a material is traced back to the stages that drop it, and how a camp cost line shows
 * the answer. The fixture writes its own stages and prefabs as JSON assets and then resets the
 * helper, so lookups run against those files as well as the game's own stages. One test asks the
 * helper directly; the other sends a cost through the material prefab and compares its text with
 * the helper's line.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/GameRegistration.h"
#include "game/camp/StageDropHelper.h"
#include "game/camp/materialScript.h"
#include "game/items/MakeMaterial.h"
#include "game/state/GameManager.h"
#include "tests/support/EngineFixture.h"

namespace {

class StageDropHelperTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        game::RegisterGame();
        GameManager::Reset();
        // Stages of an area of the test's own: rewards, a start object and a wave monster.
        WriteAsset("Prefabs/Test/Crate.json", R"({"name": "Crate", "components": [{"type": "UIRect",
            "Rewards": [{"Item": "Data/Item/Material/TestOre", "Num": 1, "Rate": 50}]}]})");
        WriteAsset("Prefabs/Test/Mole.json", R"({"name": "Mole", "components": [{"type": "UIRect",
            "Rewards": [{"Item": "Data/Item/Material/TestClaw", "Num": 1, "Rate": 20}]}]})");
        WriteAsset("Data/Stage/area9/9-10.json", R"({"name": "9-10", "components": [{"type": "SinglePowerStage",
            "firstWinRewards": [{"Item": "Data/Item/Material/TestOre", "Num": 2, "Rate": 100}]}]})");
        WriteAsset("Data/Stage/area9/9-4.json", R"({"name": "9-4", "components": [{"type": "SinglePowerStage",
            "InitObjs": [{"BattlePos": [1, 1], "ObjectPrefab": "Prefabs/Test/Crate"}],
            "enemies": [{"EnemyGroup": [{"enemy": "Prefabs/Test/Mole", "rate": [0, 99]}]}]}]})");
        // A broken template gives nothing and breaks nothing.
        WriteAsset("Data/Stage/area9/9-5.json", R"({"name": "9-5", "components": [)");
        // Comes after the writes, so each test's first lookup starts from a reset helper with the
        // area 9 files already in place.
        StageDropHelper::Reset();
    }
    void TearDown() override {
        StageDropHelper::Reset();
        GameManager::Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(StageDropHelperTest, EveryStageTemplateIsReadForWhatItGives) {
    // 9-10 gives the ore as a first-win reward, 9-4 only through the rewards of its Crate prefab.
    // The order is by stage number: compared as text, "9-10" would come before "9-4".
    EXPECT_EQ(StageDropHelper::StagesDropping("TestOre"), (std::vector<std::string>{"9-4", "9-10"}));
    // The claw is reached in two steps: the stage's enemy group names the Mole prefab, whose
    // Rewards name the claw.
    EXPECT_EQ(StageDropHelper::StagesDropping("TestClaw"), std::vector<std::string>{"9-4"});
    EXPECT_TRUE(StageDropHelper::StagesDropping("Nothing").empty());
    EXPECT_EQ(StageDropHelper::DropLine("TestOre"), "掉落关卡：9-4、9-10");
    EXPECT_EQ(StageDropHelper::DropLine("Nothing"), "暂无关卡掉落");
}

TEST_F(StageDropHelperTest, AShortCostLineSaysWhereTheMaterialDrops) {
    auto tpl = eng::Resources::LoadTemplate("Prefabs/Camp/Material");
    ASSERT_TRUE(tpl) << eng::Resources::LastError();
    auto* line = eng::Component::Instantiate<materialScript>(*tpl);
    ASSERT_NE(line, nullptr);
    MakeMaterial cost;
    cost.material.path = "Data/Item/Material/Wood";
    cost.material.tpl = eng::Resources::LoadTemplate(cost.material.path);
    cost.num = 3;
    // Init answers whether the cost is covered. Three wood are not available in the freshly reset
    // game state, so it returns false and the drop text appears.
    ASSERT_FALSE(line->Init(cost));
    ASSERT_TRUE(line->dropText);
    EXPECT_TRUE(line->dropText->activeSelf());
    // The helper is asked by the last part of the item path: Data/Item/Material/Wood becomes Wood.
    EXPECT_EQ(line->dropText->GetText(), StageDropHelper::DropLine("Wood"));
    EXPECT_FALSE(StageDropHelper::StagesDropping("Wood").empty()) << "the game's own stages give wood";

    // The same line object is filled again, so Init has to hide the text it showed before, not
    // merely leave it alone.
    cost.num = 0;
    ASSERT_TRUE(line->Init(cost));
    EXPECT_FALSE(line->dropText->activeSelf());
}

}  // namespace
