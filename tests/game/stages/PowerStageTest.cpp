/*
 * Goal counting, the finish test, gem rewards and monster waves are checked directly on stage
 * objects, without a battle around them. Each test writes a small stage template, creates the
 * stage from it, feeds it power with AddPower and then asks CheckStageFinish or GetGemReward for
 * the outcome. SinglePowerStage keeps one running total in Powers, while MultPowerStage keeps a
 * number per colour with a goal for each. The wave test drives the round, birth and kill totals by
 * hand, because CheckEnemy decides from them.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "tests/game/stages/StageFixture.h"

class PowerStageTest : public StageFixture {
protected:
    // Every call overwrites the same template, so tests that loop over different goals or reward
    // numbers depend on the stage being built from the text just written. The result is null if
    // creation fails or gives another type, which is why callers assert on it first.
    SinglePowerStage* Single(int goal, int normalRewardNum = 10) {
        WriteStage("area1", "1-1", "SinglePowerStage",
                   Gems() + R"(, "powersMax": [)" + std::to_string(goal) + R"(], "normalRewardNum": )" +
                       std::to_string(normalRewardNum));
        return Create<SinglePowerStage>("1-1");
    }
    // The goals are given in the order blue, red, yellow, green, the same order in which
    // PowersMax() returns them.
    MultPowerStage* Mult(int blue, int red, int yellow, int green) {
        WriteStage("area1", "1-2", "MultPowerStage",
                   Gems() + R"(, "BlueMax": )" + std::to_string(blue) + R"(, "RedMax": )" + std::to_string(red) +
                       R"(, "YellowMax": )" + std::to_string(yellow) + R"(, "GreenMax": )" + std::to_string(green));
        return Create<MultPowerStage>("1-2");
    }
    // A reward entry may have no item, as white does; it is shown as an empty key so that expected
    // lists can name it.
    static std::string Key(const RewardItemModel& r) { return r.Item ? r.Item->ItemKey : ""; }
    // Left empty: these tests look only at the amount, the colour and the position given to
    // AddPower.
    eng::TemplateRef<PowerBallBase> ball;
};

// White counts like any gem colour here, and the total may pass the goal: 29 + 12 gives 41 against
// a goal of 30.
TEST_F(PowerStageTest, SinglePowerCountsEveryColourWithoutLimit) {
    auto* stage = Single(30);
    ASSERT_NE(stage, nullptr);
    stage->AddPower(ball, 29, CollectPowerColor::White, {});
    stage->AddPower(ball, 12, CollectPowerColor::Red, {});
    EXPECT_EQ(stage->Powers, std::vector<std::int32_t>{41});
}

// Hit points are weighed before the goal: at 0 or below the battle is finished and lost, even with
// 41 power against a goal of 30.
TEST_F(PowerStageTest, SinglePowerFinishTest) {
    struct Case {
        int power, hp;
        bool finished, won;
    } cases[] = {
        {29, 3, false, false},                        // below the goal: the battle goes on
        {30, 3, true, true},                          // reaching the goal wins
        {41, 1, true, true},   {41, 0, true, false},  // the goal and the last hit point in one round: lost
        {0, -2, true, false},
    };
    for (auto& c : cases) {
        auto* stage = Single(30);
        ASSERT_NE(stage, nullptr);
        stage->AddPower(ball, c.power, CollectPowerColor::Blue, {});
        // Starting from the opposite of the expected value proves that CheckStageFinish writes
        // isWin in every row, including the one where the battle goes on.
        bool isWin = !c.won;
        EXPECT_EQ(stage->CheckStageFinish(c.hp, isWin), c.finished) << c.power << " " << c.hp;
        EXPECT_EQ(isWin, c.won) << c.power << " " << c.hp;
    }
}

// Whether a colour is full is decided before adding. With a blue goal of 2, 1 is below it, so 3
// more are added whole and give 4; the next 1 finds 4 >= 2, is dropped and raises OnPowerFull with
// its position.
TEST_F(PowerStageTest, PerColourCountsOnlyGemColoursBelowTheirGoal) {
    auto* stage = Mult(2, 5, 0, 1);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->PowersMax(), (std::vector<std::int32_t>{2, 5, 0, 1}));
    EXPECT_EQ(stage->Powers, (std::vector<std::int32_t>{0, 0, 0, 0}));
    std::vector<std::pair<CollectPowerColor, eng::Vec3>> full;
    eng::Object listener;
    stage->OnPowerFull.Subscribe(
        &listener, [&](StageBase*, eng::Vec3 pos, CollectPowerColor color) { full.emplace_back(color, pos); });
    stage->AddPower(ball, 1, CollectPowerColor::Blue, {1, 0, 0});
    stage->AddPower(ball, 3, CollectPowerColor::Blue, {2, 0, 0});  // passes the goal: no clamp
    stage->AddPower(ball, 1, CollectPowerColor::Blue, {3, 0, 0});  // already full: not added, raised
    stage->AddPower(ball, 4, CollectPowerColor::White, {4, 0, 0});
    stage->AddPower(ball, 4, CollectPowerColor::None, {4, 0, 0});
    stage->AddPower(ball, 1, CollectPowerColor::Yellow, {5, 0, 0});  // goal 0: full from the start
    stage->AddPower(ball, 2, CollectPowerColor::Red, {6, 0, 0});
    EXPECT_EQ(stage->blueNum, 4);
    EXPECT_EQ(stage->redNum, 2);
    EXPECT_EQ(stage->yellowNum, 0);
    EXPECT_EQ(stage->greenNum, 0);
    // The per-colour stage counts in its four colour fields and leaves the inherited Powers at
    // zero, so code that needs its progress can't read Powers.
    EXPECT_EQ(stage->Powers, (std::vector<std::int32_t>{0, 0, 0, 0}));
    ASSERT_EQ(full.size(), 2u) << "white and none are neither counted nor raised";
    EXPECT_EQ(full[0].first, CollectPowerColor::Blue);
    EXPECT_EQ(full[0].second, eng::Vec3(3, 0, 0));
    EXPECT_EQ(full[1].first, CollectPowerColor::Yellow);
}

// A goal of 0 counts as reached, so with goals 3, 0, 0, 0 three blue are enough. Something must
// have been collected, though: when all goals are 0, every colour is full from the start, nothing
// can be added and the stage is never won by power.
TEST_F(PowerStageTest, PerColourWinsWhenEveryColourReachesItsGoal) {
    struct Case {
        int maxB, maxR, maxY, maxG;
        std::vector<std::pair<CollectPowerColor, int>> collected;
        int hp;
        bool finished, won;
    } cases[] = {
        {0, 0, 0, 0, {}, 3, false, false},  // nothing collected: never won by power
        {0, 0, 0, 0, {{CollectPowerColor::White, 5}}, 3, false, false},
        {0, 0, 0, 0, {{CollectPowerColor::Green, 1}}, 3, false, false},  // goal 0 is full: nothing is added
        {3, 0, 0, 0, {{CollectPowerColor::Blue, 3}}, 3, true, true},
        {3, 2, 0, 0, {{CollectPowerColor::Blue, 3}}, 3, false, false},
        {3, 2, 0, 0, {{CollectPowerColor::Blue, 5}, {CollectPowerColor::Red, 2}}, 3, true, true},
        {3,
         2,
         1,
         1,
         {{CollectPowerColor::Blue, 3}, {CollectPowerColor::Red, 2}, {CollectPowerColor::Yellow, 1}},
         3,
         false,
         false},
        {3, 0, 0, 0, {{CollectPowerColor::Blue, 3}}, 0, true, false},
    };
    for (auto& c : cases) {
        auto* stage = Mult(c.maxB, c.maxR, c.maxY, c.maxG);
        ASSERT_NE(stage, nullptr);
        for (auto& [color, power] : c.collected) stage->AddPower(ball, power, color, {});
        bool isWin = !c.won;
        // The pointer difference prints the index of the row that failed, as the rows have no
        // names.
        EXPECT_EQ(stage->CheckStageFinish(c.hp, isWin), c.finished) << &c - cases;
        EXPECT_EQ(isWin, c.won) << &c - cases;
    }
}

// The expected numbers agree with a share of all collected gems, white included, rounded up: 10 *
// 6 / 11 is 5.45 and gives 6, 10 * 3 / 11 is 2.73 and gives 3. Rounding up can hand out more than
// normalRewardNum, as 1 shared by two equal colours gives 1 each. White keeps its place in the
// list, with no item and 0 gems, and an empty list gives an empty reward.
TEST_F(PowerStageTest, SinglePowerWinSharesTheRewardByColour) {
    struct Case {
        int normalRewardNum;
        StageColorCounts colors;
        std::vector<std::pair<std::string, int>> expected;
    } cases[] = {
        {10,
         {{CollectPowerColor::Blue, 6}, {CollectPowerColor::Red, 3}, {CollectPowerColor::White, 2}},
         {{"BlueGem", 6}, {"RedGem", 3}, {"", 0}}},
        {1, {{CollectPowerColor::Green, 5}, {CollectPowerColor::Yellow, 5}}, {{"GreenGem", 1}, {"YellowGem", 1}}},
        {30, {{CollectPowerColor::Yellow, 1}, {CollectPowerColor::Blue, 2}}, {{"YellowGem", 10}, {"BlueGem", 20}}},
        {10, {{CollectPowerColor::White, 4}}, {{"", 0}}},
        {10, {}, {}},
    };
    for (auto& c : cases) {
        auto* stage = Single(30, c.normalRewardNum);
        ASSERT_NE(stage, nullptr);
        auto reward = stage->GetGemReward(true, c.colors);
        ASSERT_EQ(reward.size(), c.expected.size()) << &c - cases;
        for (size_t i = 0; i < reward.size(); ++i) {
            // Entries are compared by position, because the reward follows the order of the colour
            // list passed in, not a fixed colour order.
            EXPECT_EQ(Key(reward[i]), c.expected[i].first) << &c - cases << " entry " << i;
            EXPECT_EQ(reward[i].Num, c.expected[i].second) << &c - cases << " entry " << i;
        }
    }
}

// The first two entries are taken by position, not by size: green has the highest count, 9, but
// stands third and gets nothing. White still uses up an entry without an item, here with Num 1,
// where a win gives it 0.
TEST_F(PowerStageTest, SinglePowerLossGivesOneOfEachOfTheFirstTwoColours) {
    auto* stage = Single(30);
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->GetGemReward(false, {}).empty());
    auto reward = stage->GetGemReward(
        false, {{CollectPowerColor::Red, 4}, {CollectPowerColor::Blue, 1}, {CollectPowerColor::Green, 9}});
    ASSERT_EQ(reward.size(), 2u);
    EXPECT_EQ(Key(reward[0]), "RedGem");
    EXPECT_EQ(Key(reward[1]), "BlueGem");
    EXPECT_EQ(reward[0].Num, 1);
    EXPECT_EQ(reward[1].Num, 1);
    auto white = stage->GetGemReward(false, {{CollectPowerColor::White, 4}});
    ASSERT_EQ(white.size(), 1u);
    EXPECT_FALSE(white[0].Item);
    EXPECT_EQ(white[0].Num, 1);
}

// This stage works from its own counters, so no colour list is passed. A win gives an entry for
// each collected colour, a loss gives one gem each of two different collected colours.
TEST_F(PowerStageTest, PerColourRewards) {
    auto* stage = Mult(9, 9, 9, 9);
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->GetGemReward(true).empty()) << "nothing collected";
    EXPECT_TRUE(stage->GetGemReward(false).empty());
    // The colours are added out of order, and red is left out, to show that the reward order is
    // fixed and that a colour with nothing collected is skipped.
    stage->AddPower(ball, 1, CollectPowerColor::Green, {});
    stage->AddPower(ball, 1, CollectPowerColor::Blue, {});
    stage->AddPower(ball, 1, CollectPowerColor::Yellow, {});
    std::set<int> nums;
    std::set<std::string> lossPairs;
    // Amounts and loss pairs are drawn at random, so the calls are repeated until every possible
    // value is practically certain to have turned up.
    for (int i = 0; i < 200; ++i) {
        auto win = stage->GetGemReward(true);
        ASSERT_EQ(win.size(), 3u);
        EXPECT_EQ(Key(win[0]), "BlueGem") << "blue, red, yellow, green order";
        EXPECT_EQ(Key(win[1]), "YellowGem");
        EXPECT_EQ(Key(win[2]), "GreenGem");
        for (auto& r : win) nums.insert(r.Num);
        auto loss = stage->GetGemReward(false);
        ASSERT_EQ(loss.size(), 2u);
        EXPECT_NE(Key(loss[0]), Key(loss[1]));
        for (auto& r : loss) EXPECT_EQ(r.Num, 1);
        // Sorting the two keys makes blue with green the same pair as green with blue; three
        // colours then give exactly three pairs.
        lossPairs.insert(std::min(Key(loss[0]), Key(loss[1])) + "+" + std::max(Key(loss[0]), Key(loss[1])));
    }
    EXPECT_EQ(nums, (std::set<int>{2, 3}));
    EXPECT_EQ(lossPairs.size(), 3u) << "any two of the three colours";
}

TEST_F(PowerStageTest, WavesGiveMonstersWithinTheCap) {
    WriteAsset("Prefabs/Test/Slime.json", R"({"name": "Slime", "components": [{"type": "NormalSlimManager"}]})");
    WriteAsset("Prefabs/Test/Bat.json", R"({"name": "Bat", "components": [{"type": "CaveBatManager"}]})");
    // Conditions hold only when a total is greater than its number: wave 1 starts once the round
    // passes 0 and ends once births pass 2; wave 2 starts once kills pass 1. The bat's range of 0
    // to 49 leaves half of the draws without a match.
    WriteStage("area1", "1-3", "MultPowerStage", Gems() + R"(, "BlueMax": 5, "enemies": [
        {"bornCondition": "AfterRound", "bornConditionNum": 0, "overCondition": "AfterBorn", "overConditionNum": 2,
         "EnemyGroup": [{"enemy": "Prefabs/Test/Slime", "rate": [0, 99]}]},
        {"bornCondition": "AfterAllKill", "bornConditionNum": 1, "overCondition": "AfterRound",
         "overConditionNum": 1000, "EnemyGroup": [{"enemy": "Prefabs/Test/Bat", "rate": [0, 49]}]}])");
    auto* stage = Create<MultPowerStage>("1-3");
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->CheckEnemy(5, 0).empty()) << "round 0: no wave has started";
    EXPECT_EQ(stage->enemies[0].Status, EnemyContentStatus::Wait);
    stage->AddRound();
    EXPECT_TRUE(stage->CheckEnemy(5, 3).empty()) << "three alive fill the cap";
    EXPECT_TRUE(stage->CheckEnemy(0, 0).empty()) << "no free cell";
    EXPECT_EQ(stage->enemies[0].Status, EnemyContentStatus::Wait) << "no wave is looked at without room";
    eng::Log::Clear();
    // One monster is alive under a cap of 3, so there is room for two, although five cells are
    // free.
    auto born = stage->CheckEnemy(5, 1);
    ASSERT_EQ(born.size(), 2u) << "room for two";
    for (auto& b : born) EXPECT_EQ(b.path, "Prefabs/Test/Slime");
    EXPECT_EQ(std::count_if(eng::Log::Lines().begin(), eng::Log::Lines().end(),
                            [](auto& l) { return l.rfind("random:", 0) == 0; }),
              2);
    // CheckEnemy only hands out templates; births are reported separately. Three of them pass the
    // end number of 2.
    for (int i = 0; i < 3; ++i) stage->AddEnemyBorn(nullptr);
    EXPECT_TRUE(stage->CheckEnemy(5, 0).empty()) << "wave 1 ends, wave 2 waits for two kills";
    EXPECT_EQ(stage->enemies[0].Status, EnemyContentStatus::Finish);
    stage->AddEnemykill(nullptr);
    stage->AddEnemykill(nullptr);
    int bats = 0, empty = 0;
    // One free cell and two alive give one entry per call, so 100 draws are made. About 50 bats
    // are expected, and the bound of 25 leaves a wide margin for chance.
    for (int i = 0; i < 100; ++i)
        for (auto& b : stage->CheckEnemy(1, 2)) (b ? bats : empty)++;
    EXPECT_GT(bats, 25);
    EXPECT_GT(empty, 25) << "draws of 50 to 99 match no kind";
}
