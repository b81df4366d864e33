/*
 * Checks how the board notices that the player has no move worth making, and the two ways out of
 * it. HasUsefulMove is asked about small boards held in a table, Reshuffle deals the free gems
 * anew, and Crumble breaks the lifeless objects around the player. Both remedies change the cells
 * at once; after a reshuffle the objects still slide to their places.
 */
#include <algorithm>

#include "engine/core/Transform.h"
#include "game/inhabitants/player/PlayerBattleManager.h"
#include "tests/game/battle/BattleTestKit.h"

namespace {

using Rows = std::vector<std::string>;

struct MoveCase {
    const char* name;
    Rows rows;
    int attack;
    ObjectTypeEnum woundAt10;  // wound kind of the monster at (1, 0), if any
    bool useful;
};

class DeadEndTest : public BattleFixture, public ::testing::WithParamInterface<MoveCase> {};

// The monster at (1, 0) may need a matching colour. In the two blue monster cases only the cell
// (2, 1) is in reach behind it: red there is no use, blue is, and a blue gem one cell further does
// not help. A second monster at (2, 1) bridges that gap to the blue gem at (3, 1).
TEST_P(DeadEndTest, AMoveIsUsefulOnlyWhenItCollectsAGemOrHurtsSomething) {
    const MoveCase& c = GetParam();
    Build(c.rows);
    board->Player->attack = c.attack;
    if (auto* e = AtAs<TestEnemy>(1, 0)) e->woundType = c.woundAt10;
    EXPECT_EQ(board->HasUsefulMove(), c.useful);
}

// Rows top first; the piece stands at (0, 0), bottom left.
INSTANTIATE_TEST_SUITE_P(
    Boards, DeadEndTest,
    ::testing::Values(MoveCase{"AGemOnTheDiagonal", {"IB", "PI"}, 0, ObjectTypeEnum::None, true},
                      MoveCase{"WalledIn", {"II", "PI"}, 3, ObjectTypeEnum::None, false},
                      MoveCase{"AMonsterButNoAttack", {"II", "PE"}, 0, ObjectTypeEnum::None, false},
                      MoveCase{"AMonsterToStrike", {"II", "PE"}, 1, ObjectTypeEnum::None, true},
                      MoveCase{"AStoneButNoAttack", {"IF", "PI"}, 0, ObjectTypeEnum::None, false},
                      MoveCase{"AStoneToStrike", {"IF", "PI"}, 1, ObjectTypeEnum::None, true},
                      MoveCase{"ABlueMonsterWithOnlyRedBehindIt", {"IIRB", "PEII"}, 1, ObjectTypeEnum::BlueGem, false},
                      MoveCase{"ABlueMonsterWithBlueBehindIt", {"IIBR", "PEII"}, 1, ObjectTypeEnum::BlueGem, true},
                      MoveCase{"BlueBehindASecondMonster", {"IIEB", "PEII"}, 1, ObjectTypeEnum::BlueGem, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleFixture, ReshuffleMovesOnlyTheFreeGems) {
    Build({"BRGY", "RGYB", "PEFB"});
    ASSERT_TRUE(board->Reshuffle());
    Rows after = Picture();
    EXPECT_EQ(Kind(0, 0), 'P');
    EXPECT_EQ(Kind(1, 0), 'E');
    EXPECT_EQ(Kind(2, 0), 'F') << "fixed cells keep their object";
    // The deal is random, so the letters are sorted before comparing. Twelve letters with no dot
    // show that no gem was lost, doubled or left without a cell.
    std::string gems;
    for (auto& row : after) gems += row;
    std::sort(gems.begin(), gems.end());
    EXPECT_EQ(gems, "BBBEFGGPRRYY") << "every cell still holds one object, the same gems";
    Run(board->ShuffleTime + 0.1);
    for (auto& o : board->objList) {
        eng::Vec3 cell = Global::CellPosition(o->BattlePos.x, o->BattlePos.y);
        EXPECT_NEAR(o->transform().localPosition().x, cell.x, 1e-3);
        EXPECT_NEAR(o->transform().localPosition().y, cell.y, 1e-3);
    }
}

// The player stands at (0, 1), so the stones at (0, 2), (1, 2), (0, 0) and (1, 0) go, immortal
// ones included. Column 2 is two steps away and stays.
TEST_F(BattleFixture, CrumbleTakesTheLifelessObjectsAroundThePieceOnly) {
    Build({"IFBI", "PEII", "IIII"});
    ASSERT_TRUE(board->Crumble());
    EXPECT_EQ(Picture(), (Rows{"..BI", "PEII", "..II"})) << "monsters, gems and farther objects stay";
    EXPECT_TRUE(board->HasRemoved) << "the refill fills the cells";
}

}  // namespace
