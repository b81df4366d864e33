#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "tests/game/stages/StageFixture.h"

class StageBaseTest : public StageFixture {};

TEST_F(StageBaseTest, StageKeysAreTwoDecimalNumbersJoinedByAHyphen) {
    struct Case {
        const char* key;
        bool ok;
        // Expected numbers; they are compared only when the key parses, so the zeros of rejected
        // keys say nothing about the outputs.
        int area, stage;
    } cases[] = {{"1-10", true, 1, 10},  {"12-3", true, 12, 3}, {"1-", false, 0, 0},  {"-1", false, 0, 0},
                 {"1-2-3", false, 0, 0}, {"a-1", false, 0, 0},  {"110", false, 0, 0}, {"1-1x", false, 0, 0}};
    for (auto& c : cases) {
        std::int32_t area = 0, stage = 0;
        EXPECT_EQ(StageHelper::ParseStageKey(c.key, area, stage), c.ok) << c.key;
        if (c.ok) {
            EXPECT_EQ(area, c.area) << c.key;
            EXPECT_EQ(stage, c.stage) << c.key;
        }
    }
}

TEST_F(StageBaseTest, StageIsFoundUnderItsAreaAndInitialisedFromItsName) {
    // The folder must match the number before the hyphen, since the loader derives the path
    // Data/Stage/area2/2-7 from the key.
    WriteStage("area2", "2-7", "SinglePowerStage", Gems() + R"(, "powersMax": [30], "MapSize": 8)");
    auto* stage = Create<SinglePowerStage>("2-7", "gate");
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->StageName, "2-7");
    EXPECT_EQ(stage->StageAreaNum, 2);
    EXPECT_EQ(stage->StageNum, 7);
    EXPECT_EQ(stage->StageTag, "gate");
    // One power goal gives one counter, starting at zero.
    EXPECT_EQ(stage->Powers, std::vector<std::int32_t>{0});
    // A single sum checks that all three counters start at zero.
    EXPECT_EQ(stage->Round + stage->EnemyBorn + stage->EnemyKill, 0);
    EXPECT_EQ(Global::BattleXNum, 8) << "OnInit sets the board size";
}

TEST_F(StageBaseTest, BadStagesAreLoggedAndNeverStart) {
    // The good stage. Each other template here has one defect that must stop it: a wrong name, an
    // empty or absent gem list, no stage component, a gem that cannot be loaded or no power goal.
    WriteStage("area1", "1-2", "SinglePowerStage", Gems() + R"(, "powersMax": [5])");
    // A template whose object name is not its key.
    WriteAsset("Data/Stage/area1/1-3.json",
               R"({"name": "FirstCave", "components": [{"type": "SinglePowerStage", "baseGem": ["Prefabs/Test/Gem"],
                   "powersMax": [5]}]})");
    WriteStage("area1", "1-4", "SinglePowerStage", R"("baseGem": [], "powersMax": [5])");
    WriteStage("area1", "1-5", "MultPowerStage", R"("BlueMax": 3)");
    WriteAsset("Data/Stage/area1/1-6.json", R"({"name": "1-6", "components": []})");
    WriteStage("area1", "1-7", "SinglePowerStage", R"("baseGem": ["Prefabs/Test/Nothing"], "powersMax": [5])");
    WriteStage("area1", "1-8", "SinglePowerStage", Gems());
    struct Case {
        const char* key;
        const char* logged;
    } cases[] = {
        {"1-99", "cannot load stage template Data/Stage/area1/1-99"},
        {"19", "key '19' is not area-stage"},
        {"1-2-3", "key '1-2-3' is not area-stage"},
        {"../1-2", "key '../1-2' is not area-stage"},
        {"1-3", "template name 'FirstCave' is not area-stage"},
        {"1-4", "1-4 has an empty gem list"},
        {"1-5", "1-5 has an empty gem list"},
        {"1-6", "has no stage component"},
        {"1-7", "cannot load stage template Data/Stage/area1/1-7"},
        {"1-8", "1-8 has no power goal"},
    };
    for (auto& c : cases) {
        // Cleared for each case, so that a message from an earlier key cannot satisfy the check.
        eng::Log::Clear();
        // A marker value: a stage that got as far as setting the board size would replace it.
        Global::BattleXNum = 5;
        EXPECT_EQ(StageHelper::CreateStage(c.key, nullptr, ""), nullptr) << c.key;
        EXPECT_TRUE(eng::Log::Contains(c.logged)) << c.key << " should log: " << c.logged;
        EXPECT_EQ(Global::BattleXNum, 5) << c.key << ": a stage that cannot start leaves the board alone";
    }
    ASSERT_NE(Create<SinglePowerStage>("1-2"), nullptr) << "the good stage beside them still loads";
}

TEST_F(StageBaseTest, LoadSizeSetsTheBoardFromTheMapSize) {
    struct Case {
        int mapSize;
        int startX, startY;
        int bornXBefore, bornYBefore;
        int cells;
        // The origin centres the grid on zero: -(cells - 1) / 2 * split. For 9 cells that is -4 *
        // 1.15 = -4.6, for 8 it is -3.5 * 1.3 = -4.55.
        float split, scale, origin;
        int bornX, bornY;
    } cases[] = {
        {9, 99, 99, 3, 0, 9, 1.15f, 0.87f, -4.6f, 4, 0}, {9, 2, 99, 3, 5, 9, 1.15f, 0.87f, -4.6f, 2, 5},
        {8, 99, 99, 6, 0, 8, 1.3f, 0.92f, -4.55f, 3, 0}, {7, 99, 4, 6, 0, 7, 1.5f, 1.f, -4.5f, 3, 4},
        {5, 99, 99, 6, 1, 7, 1.5f, 1.f, -4.5f, 6, 1},  // unknown size: 7 x 7, start column kept
    };
    for (auto& c : cases) {
        // The start cell is global and may be left as it is, so each case sets the earlier values
        // that its expected result builds on.
        Global::PlayerBornX = c.bornXBefore;
        Global::PlayerBornY = c.bornYBefore;
        WriteStage("area1", "1-1", "SinglePowerStage",
                   Gems() + R"(, "powersMax": [5], "MapSize": )" + std::to_string(c.mapSize) +
                       R"(, "PlayerStartPos": [)" + std::to_string(c.startX) + ", " + std::to_string(c.startY) + "]");
        ASSERT_NE(Create<SinglePowerStage>("1-1"), nullptr);
        EXPECT_EQ(Global::BattleXNum, c.cells) << c.mapSize;
        EXPECT_EQ(Global::BattleYNum, c.cells) << c.mapSize;
        EXPECT_FLOAT_EQ(Global::BattleBlockSplit, c.split) << c.mapSize;
        EXPECT_FLOAT_EQ(Global::BattleObjScale.x, c.scale) << c.mapSize;
        EXPECT_FLOAT_EQ(Global::BattleObjScale.y, c.scale) << c.mapSize;
        EXPECT_FLOAT_EQ(Global::StartX, c.origin) << c.mapSize;
        EXPECT_FLOAT_EQ(Global::StartY, c.origin) << c.mapSize;
        EXPECT_EQ(Global::PlayerBornX, c.bornX) << c.mapSize << " start " << c.startX;
        EXPECT_EQ(Global::PlayerBornY, c.bornY) << c.mapSize << " start " << c.startY;
    }
}

TEST_F(StageBaseTest, CountersAndStartRecords) {
    WriteStage("area1", "1-1", "SinglePowerStage", Gems() + R"(, "powersMax": [5], "InitObjs": [
                   {"BattlePos": [2, 3], "ObjectPrefab": "Prefabs/Test/Gem", "Tags": [3, 1]},
                   {"BattlePos": [0, 6], "ObjectPrefab": "Prefabs/Test/Gem"}])");
    auto* stage = Create<SinglePowerStage>("1-1");
    ASSERT_NE(stage, nullptr);
    stage->AddRound();
    stage->AddRound();
    // The counters go up even without an object.
    stage->AddEnemyBorn(nullptr);
    stage->AddEnemykill(nullptr);
    stage->AddEnemykill(nullptr);
    EXPECT_EQ(stage->Round, 2);
    EXPECT_EQ(stage->EnemyBorn, 1);
    EXPECT_EQ(stage->EnemyKill, 2);
    const auto& born = stage->InitSetBorn();
    ASSERT_EQ(born.size(), 2u);
    EXPECT_EQ(born[0].BattlePos, (BattleIntPair{2, 3}));
    EXPECT_EQ(born[0].Tags, (std::vector<std::int32_t>{3, 1}));
    EXPECT_TRUE(born[1].Tags.empty());
    EXPECT_TRUE(born[1].ObjectPrefab);
    // This stage has no act of its own, so nothing is shown and the act counts as finished at
    // once.
    EXPECT_FALSE(stage->ShowStageAct());
    EXPECT_TRUE(stage->StageActFinished());
    EXPECT_TRUE(stage->GetNormalReward().empty()) << "nothing dropped";
}

TEST_F(StageBaseTest, AdvanceRewardIsTheFirstWinListUntilTheStageIsFinished) {
    WriteStage("area1", "1-4", "SinglePowerStage", Gems() + R"(, "powersMax": [5],
                   "firstWinRewards": [{"Item": "Data/Item/Material/Wood", "Num": 2, "Rate": 0},
                                       {"Item": "Data/Item/Material/Stone", "Num": 1, "Rate": 0}],
                   "stageWinRewards": [{"Item": "Data/Item/Material/Coin", "Num": 3, "Rate": 100},
                                       {"Item": "Data/Item/Material/Mucus", "Num": 1, "Rate": 0}])");
    auto* stage = Create<SinglePowerStage>("1-4");
    ASSERT_NE(stage, nullptr);

    // A reference into the live records: the edits below change what CheckFirstWin sees without a
    // save or reload.
    auto& areas = GameManager::Instance().StagesRecord.AreaList();
    // Four states are tried in turn: no area, an area without the stage, the stage unlocked and
    // the stage finished. Only the last one ends the first win.
    EXPECT_TRUE(stage->CheckFirstWin()) << "no record at all";
    areas.push_back({});
    areas.back().Area = 1;
    EXPECT_TRUE(stage->CheckFirstWin()) << "no record of the stage";
    StageRecordModel rec;
    rec.Stage = 4;
    rec.Status = StageStatus::Unlocked;
    areas.back().StageList().push_back(rec);
    EXPECT_TRUE(stage->CheckFirstWin());
    auto first = stage->GetAdvanceReward();
    ASSERT_EQ(first.size(), 2u) << "every first-win entry, whatever its rate";
    EXPECT_EQ(first[0].Num, 2);
    EXPECT_EQ(first[1].Num, 1);

    areas.back().StageList().back().Status = StageStatus::Finished;
    EXPECT_FALSE(stage->CheckFirstWin());
    int always = 0, rare = 0;
    // A draw from 0 to 100 has 101 outcomes, so a rate of 0 succeeds once in 101 and 2020 wins
    // give 20 on average.
    const int wins = 2020;
    for (int i = 0; i < wins; ++i) {
        auto r = stage->GetAdvanceReward();
        ASSERT_EQ(r.size(), 2u) << "entries keep their places";
        if (r[0].Item && r[0].Num == 3) ++always;
        // An entry that fails its draw stays in the list with no item and a count of 0, so the
        // index still matches the stage's own list.
        if (r[1].Item) {
            ++rare;
            EXPECT_EQ(r[1].Num, 1);
        } else {
            EXPECT_EQ(r[1].Num, 0);
        }
    }
    EXPECT_EQ(always, wins);
    // A draw of 0 out of 0..100 still gives a rate-0 entry: about 20 in 2020.
    EXPECT_GT(rare, 5);
    // The standard deviation is about 4.5, so the limits lie more than three deviations below the
    // mean and more than five above it.
    EXPECT_LT(rare, 45);
}

TEST_F(StageBaseTest, PowerFullReachesOnlyLiveSubscribers) {
    WriteStage("area1", "1-1", "MultPowerStage", Gems() + R"(, "BlueMax": 1)");
    auto* stage = Create<MultPowerStage>("1-1");
    ASSERT_NE(stage, nullptr);
    stage->NotifyPowerFull({1, 2, 0}, CollectPowerColor::Blue);  // nobody listens: nothing happens
    int heard = 0;
    {
        eng::Object listener;
        stage->OnPowerFull.Subscribe(&listener, [&](StageBase* s, eng::Vec3 pos, CollectPowerColor color) {
            EXPECT_EQ(s, stage);
            EXPECT_EQ(pos, eng::Vec3(1, 2, 0));
            EXPECT_EQ(color, CollectPowerColor::Red);
            ++heard;
        });
        stage->NotifyPowerFull({1, 2, 0}, CollectPowerColor::Red);
    }
    stage->NotifyPowerFull({1, 2, 0}, CollectPowerColor::Red);
    EXPECT_EQ(heard, 1);
}
