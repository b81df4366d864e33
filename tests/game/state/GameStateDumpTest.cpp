/*
 * Fills the GameManager singleton by hand, takes a ScriptRunner dump and checks that its
 * "gameState" section shows the same records as JSON.
 */
#include "engine/app/ScriptRunner.h"
#include "game/automation/ProgressCommands.h"
#include "game/state/GameManager.h"
#include "tests/game/progress/SaveFixture.h"

class GameStateDumpTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        GameManager::Reset();
        RegisterProgressCommands();
    }
    void TearDown() override {
        // The hook is removed before the state it reports on is reset; registered by name with
        // ScriptRunner, it would otherwise outlast this test.
        eng::ScriptRunner::UnregisterDumpHook("gameState");
        GameManager::Reset();
        SaveFixture::TearDown();
    }
};

TEST_F(GameStateDumpTest, ADumpCarriesTheRecordsAsTheGameStateHoldsThem) {
    auto& gm = GameManager::Instance();
    gm.Init();
    gm.PlayerBasic.HP = 2;
    gm.CurrentBattleStage = "1-3";
    AreaRecordModel area;
    area.Area = 1;
    area.StageList().push_back({StageStatus::Finished, 1, "t"});
    gm.StagesRecord.AreaList().push_back(area);
    gm.PlayerItems.push_back({UserData::LoadSingleItemData("Wood", ItemType::Material), 4});
    // An item without a template must still be listed: the dump has two entries, and this one
    // reports HasTemplate as false.
    gm.PlayerItems.push_back({nullptr, 1});

    auto state = eng::ScriptRunner::Dump().at("gameState");
    EXPECT_EQ(state["PlayerBasic"]["HP"], 2);
    EXPECT_EQ(state["CurrentBattleStage"], "1-3");
    // The status is dumped as the enum's number, so Finished reads 3.
    EXPECT_EQ(state["StagesRecord"]["areaList"][0]["stageList"][0]["Status"], 3);
    ASSERT_EQ(state["PlayerItems"].size(), 2u);
    EXPECT_EQ(state["PlayerItems"][0]["ItemName"], "Wood");
    EXPECT_EQ(state["PlayerItems"][0]["ItemNum"], 4);
    EXPECT_EQ(state["PlayerItems"][1]["HasTemplate"], false);
    EXPECT_TRUE(state["Equipments"].contains("Weapon"));
}
