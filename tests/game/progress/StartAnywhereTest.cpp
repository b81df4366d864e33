// Progress is loaded whichever scene the game opens first, so a battle's end
// never writes defaults over the player's own saves; records set by hand (a
// measured battle's hero) are never saved at all.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/World.h"

#include "game/GameRegistration.h"
#include "game/automation/Replay.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattlePlayerBase.h"
#include "game/items/RewardItemModel.h"
#include "tests/support/GameFlowFixture.h"

namespace {

// Builds an earlier run on disk and then forgets it in memory, so each test begins like a newly
// started game that has progress to lose.
class StartAnywhereTest : public GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        ResetGlobals();
        game::RegisterGame();
        // An earlier run got this far: 1-1 and 1-2 won, HPMax 5, four wood.
        auto& gm = GameManager::Instance();
        // Loads the records first: without that, the saves below would be refused, as the last
        // test shows.
        gm.Init();
        gm.PlayerBasic.HPMax = 5;
        std::vector<RewardItemModel> wood{{UserData::LoadSingleItemData("Wood", ItemType::Material), 4, 0}};
        ASSERT_TRUE(wood[0].Item);
        // Goes through the same call as a won battle, so the files look as the game writes them.
        // The second win brings no items, which keeps the wood at 4.
        ASSERT_TRUE(gm.SavePlayerAfterBattle(true, {5, 0, 1, 1, ""}, &wood, nullptr, nullptr));
        ASSERT_TRUE(gm.SavePlayerAfterBattle(true, {5, 0, 1, 2, ""}, nullptr, nullptr, nullptr));
        NewProcess();
    }
    // What a fresh start of the game knows: nothing but the files.
    static void NewProcess() {
        GameManager::Reset();
        UserData::Reset();
        NoticeBoard::Reset();
    }
    // Joins the raw bytes of the six files for a before and after comparison. The line feed after
    // each keeps content from shifting unnoticed between neighbours, and a missing file adds just
    // that line feed.
    static std::string Files() {
        std::string all;
        for (auto* f : {"/main1.mm", "/main2.mm", "/main3.mm", "/main4.mm", "/main5.mm", "/main6.mm"}) {
            std::ifstream in(UserData::DirPath() + f, std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            all += ss.str() + "\n";
        }
        return all;
    }
    // Starts over from the files before checking, so a record that is right only in memory does
    // not pass. HPMax 5 and four wood are expected each time; only the number of finished stages
    // varies.
    static void ExpectEarlierProgress(int stagesFinished) {
        NewProcess();
        auto& gm = GameManager::Instance();
        gm.Init();
        EXPECT_EQ(gm.PlayerBasic.HPMax, 5);
        ASSERT_EQ(gm.StagesRecord.AreaList().size(), 1u);
        int finished = 0;
        // Each comparison adds 1 or 0, so stages that are merely unlocked do not count.
        for (auto& s : gm.StagesRecord.AreaList()[0].StageList()) finished += s.Status == StageStatus::Finished;
        EXPECT_EQ(finished, stagesFinished);
        ASSERT_EQ(gm.PlayerItems.size(), 1u);
        EXPECT_EQ(gm.PlayerItems[0].Num, 4);
    }
    // Needs an active scene, so a script has to have opened one first.
    static BattleManager* Battle() { return eng::World::ActiveScene()->FindObjectOfType<BattleManager>(); }
};

TEST_F(StartAnywhereTest, EveryFirstSceneLoadsTheSavesBeforeShowingThem) {
    for (const char* scene : {"Battle", "Stage", "Camp"}) {
        SCOPED_TRACE(scene);
        // Forgets the records again for each scene, otherwise the first one would have loaded them
        // for the others.
        NewProcess();
        Run(std::string("stage 1-3\nscene ") + scene + "\nwait 0.3");
        EXPECT_TRUE(GameManager::Instance().Loaded());
        EXPECT_EQ(GameManager::Instance().PlayerBasic.HPMax, 5);
        EXPECT_EQ(GameManager::Instance().StagesRecord.AreaList().size(), 1u);
    }
}

TEST_F(StartAnywhereTest, ABattleOpenedWithoutTheStartScreenSavesOverNothing) {
    Run("stage 1-3\nscene Battle\nwait 0.5");
    auto* battle = Battle();
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(battle->Player(), nullptr);
    // The default is 3, so 5 shows that the saves were loaded before the hero was made.
    EXPECT_EQ(battle->Player()->HPMax(), 5) << "the hero is the player's own";
    // What the win screen does at the battle's end.
    ASSERT_TRUE(GameManager::Instance().SavePlayerAfterBattle(true, {4, 0, 1, 3, ""}, nullptr, nullptr, nullptr));
    // The two earlier wins and 1-3 make three, with the hit points and the wood as they were.
    ExpectEarlierProgress(3);
}

TEST_F(StartAnywhereTest, RecordsNeverLoadedOrSetByHandAreNeverWritten) {
    const std::string before = Files();
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*prepare)();
    };
    const Case cases[] = {
        {"never loaded", [] {}},
        {"a measured hero", [] { HeroRecord{}.Apply(); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewProcess();
        c.prepare();
        auto& gm = GameManager::Instance();
        errors_.Expect("progress not saved");
        // This and the four calls below are separate ways to store progress, and each has to
        // refuse by itself.
        EXPECT_FALSE(gm.SavePlayerAfterBattle(true, {3, 0, 1, 3, ""}, nullptr, nullptr, nullptr));
        EXPECT_FALSE(gm.Build("Cabin"));
        EXPECT_FALSE(gm.HealPlayer(1));
        EXPECT_FALSE(gm.ConsumeMaterial("Wood", 1));
        EXPECT_FALSE(gm.SaveEquipments());
        EXPECT_EQ(Files(), before);
    }
    // Still two finished stages: the win of 1-3 claimed in each case has left no trace.
    ExpectEarlierProgress(2);
}

}  // namespace
