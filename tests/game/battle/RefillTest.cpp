/*
 * Checks how the board closes its gaps after a collection and how it is first filled. The refill
 * tests remove objects, start the board's routine and look at the cells before the clock moves,
 * since objects get their new cells at once and only slide there later. Free cells end up at the
 * top of their column and take monsters from the stage's answer or gems from its list. When the
 * slides are over, the board reports and the battle goes on to the player's turn.
 */
#include <algorithm>
#include <set>

#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "tests/game/battle/BattleTestKit.h"

namespace {

using Rows = std::vector<std::string>;

// Removes the objects at the given cells as a collection would, runs the
// refill and waits for its report.
class RefillFixture : public BattleFixture {
protected:
    // Nothing falls until Refill runs, so the cells in the list all refer to the board as drawn,
    // in whatever order they are given.
    std::vector<ObjectBase*> Remove(const std::vector<std::pair<int, int>>& cells) {
        std::vector<ObjectBase*> gone;
        for (auto [x, y] : cells) {
            ObjectBase* o = At(x, y);
            gone.push_back(o);
            o->DestorySelf(true, 0);
        }
        return gone;
    }
    void Refill() {
        bm->CurrentStep = BattleManager::Step::ObjSet;
        bm->PrevStep = BattleManager::Step::PlayerReady;  // then the player's turn, which waits
        // The step waits for the parts named here. With the board as the only one, its report
        // alone ends the step.
        bm->StepSubList = {"BattleGemManager"};
        board->StartRoutine(board->StartSetBlock());
    }
};

TEST_F(RefillFixture, ObjectsAboveAHoleFallInOrderAndTheTopCellGetsAGemOfTheStageList) {
    Build({"R", "G", "B", "P"}, "Y");
    // Objects are picked up before the removal, because At finds them by cell and the refill
    // changes the cells.
    ObjectBase* green = At(0, 2);
    ObjectBase* red = At(0, 3);
    Remove({{0, 1}});
    Refill();
    // Falling objects take their new cells at once; the slide is animated.
    EXPECT_EQ(green->BattlePos, (BattleIntPair{0, 1}));
    EXPECT_EQ(red->BattlePos, (BattleIntPair{0, 2}));
    EXPECT_EQ(Picture(), (Rows{"Y", "R", "G", "P"}));
    ASSERT_EQ(board->NeedSetPos.size(), 1u);
    EXPECT_EQ(board->NeedSetPos[0], (BattleIntPair{0, 3}));
    EXPECT_EQ(bm->CurrentStep, BattleManager::Step::ObjSet) << "waits for the slides and appear animations";
    Run(0.6);
    EXPECT_EQ(bm->CurrentStep, BattleManager::Step::PlayerLink);
    float cell1 = Global::CellPosition(0, 1).y;
    EXPECT_NEAR(green->transform().localPosition().y, cell1, 1e-3);
}

// The stone at y = 2 does not hold up the column: blue drops from 3 to 1 past it, and red from 4
// to 3. The free top cell gets a blue gem, the default list of Build.
TEST_F(RefillFixture, ObjectsFallPastFixedCellsWhichStay) {
    Build({"R", "B", "F", "G", "P"});
    ObjectBase* stone = At(0, 2);
    ObjectBase* blue = At(0, 3);
    ObjectBase* red = At(0, 4);
    Remove({{0, 1}});
    Refill();
    EXPECT_EQ(Picture(), (Rows{"B", "R", "F", "B", "P"}));
    EXPECT_EQ(stone->BattlePos, (BattleIntPair{0, 2}));
    EXPECT_EQ(blue->BattlePos, (BattleIntPair{0, 1}));
    EXPECT_EQ(red->BattlePos, (BattleIntPair{0, 3}));
}

// Column 1 loses its two lower gems, so its green one falls from y = 2 to 0 and two yellow ones
// come in above; column 2 only lost its top.
TEST_F(RefillFixture, EveryColumnFillsItsOwnTopCells) {
    Build({"BGR", "GRB", "PBG"}, "Y");
    Remove({{1, 0}, {1, 1}, {2, 2}});
    Refill();
    EXPECT_EQ(Picture(), (Rows{"BYY", "GYB", "PGG"}));
}

TEST_F(RefillFixture, TheStageAnswerBornsMonstersIntoShuffledFreeCellsAndGemsElsewhere) {
    Build({"BB", "PB"}, "Y");
    // The stage is asked once for both free cells. The empty reference stands for no monster, so
    // that cell gets a gem; which cell gets which is random, hence the sorting below.
    stage->enemies = {Tpl("Test/Enemy"), eng::TemplateRef<ObjectBase>{}};
    Remove({{0, 1}, {1, 1}});
    Refill();
    ASSERT_EQ(stage->askedSlots, (std::vector<int>{2}));
    std::string top = Picture()[0];
    std::sort(top.begin(), top.end());
    EXPECT_EQ(top, "EY");
    EXPECT_EQ(stage->EnemyBorn, 1);
    EXPECT_TRUE(eng::Log::Contains("enemy:0"));
}

// If both columns are equally likely, twelve rounds all landing in the same one have a chance of 2
// / 2^12, about 1 in 2000. Each round clears the whole top row, the last monster included.
TEST_F(RefillFixture, BornMonstersLandInEitherCellOverManyShuffles) {
    std::set<int> columns;
    Build({"BB", "PB"}, "Y");
    stage->enemies = {Tpl("Test/Enemy")};
    for (int round = 0; round < 12; ++round) {
        Remove({{0, 1}, {1, 1}});
        Refill();
        for (int x = 0; x < 2; ++x)
            if (Kind(x, 1) == 'E') columns.insert(x);
        Run(1);
    }
    EXPECT_EQ(columns, (std::set<int>{0, 1}));
}

TEST_F(RefillFixture, LivingMonstersAreCountedForTheStage) {
    Build({"EB", "PE"});
    // The dead monster still stands on the board but must not be counted, so only the one at (0,
    // 1) is left.
    AtAs<TestEnemy>(1, 0)->isDead = true;
    Remove({{1, 1}});
    Refill();
    EXPECT_EQ(board->enemyLive, 1);
    EXPECT_TRUE(eng::Log::Contains("enemy:1"));
}

TEST_F(RefillFixture, NothingRemovedReportsAtOnce) {
    Build({"BB", "PB"});
    int before = static_cast<int>(board->ObjList().size());
    Refill();
    // No time has passed since Refill, so with nothing to fill the routine must report before its
    // first wait.
    EXPECT_EQ(bm->CurrentStep, BattleManager::Step::PlayerLink);
    EXPECT_EQ(board->enemyLive, 0);
    EXPECT_FALSE(eng::Log::Contains("enemy:"));
    EXPECT_EQ(static_cast<int>(board->ObjList().size()), before);
}

TEST_F(RefillFixture, ObjectsDestroyedWithoutLeavingTheBoardArePurged) {
    Build({"BB", "PB"});
    // This bypasses DestorySelf, so the board is not told and its list keeps an entry for a dead
    // object. The refill must drop it: 4 - 1 = 3, with no new gem made.
    eng::Component::DestroyImmediate(At(1, 1)->gameObject());
    Refill();
    EXPECT_EQ(board->ObjList().size(), 3u);
}

TEST_F(BattleFixture, BoardSetUpUsesStartRecordsAndSkipsThePlayerCell) {
    Global::BattleXNum = Global::BattleYNum = 3;
    Global::PlayerBornX = 1;
    bridge->ObjPrefabs = {Tpl("Test/YellowGem")};
    StageBase::ObjectBornSet onPlayer, first, second;
    onPlayer.BattlePos = {1, 0};
    onPlayer.ObjectPrefab = Tpl("Test/Enemy");
    first.BattlePos = {2, 2};
    first.ObjectPrefab = Tpl("Test/RedGem");
    second.BattlePos = {2, 2};
    second.ObjectPrefab = Tpl("Test/Enemy");
    // The record on the player's cell is skipped, and of the two for (2, 2) the first wins.
    // Neither monster is made, so EnemyBorn stays 0.
    stage->InitObjs = {onPlayer, first, second};
    ASSERT_TRUE(board->InitGem());
    EXPECT_EQ(Picture(), (Rows{"YYR", "YYY", "YPY"}));
    EXPECT_EQ(board->Player.Get(), At(1, 0));
    EXPECT_EQ(stage->EnemyBorn, 0);
    // Made column by column, bottom to top.
    EXPECT_EQ(board->ObjList()[1].Get(), At(0, 1));
    // With three cells to a column, index 3 is the bottom of column 1, where the player stands.
    EXPECT_EQ(board->ObjList()[3].Get(), At(1, 0));
}

// The set-up must fail as a whole: it returns false and leaves no object behind, not even the
// player.
TEST_F(BattleFixture, AnEmptyGemListCannotFillTheBoard) {
    bridge->ObjPrefabs.clear();
    EXPECT_FALSE(board->InitGem());
    EXPECT_TRUE(board->ObjList().empty());
    EXPECT_TRUE(eng::Log::Contains("gem list is empty"));
}

}  // namespace
