/*
 * Follows monsters through their turn: the skipped first turn, the choice of a step, the spending
 * of action points, the strike and the locking of gems. Most tests draw a board, set ActiveRound
 * to 1 to pass over the skipped turn, and call Turn, which returns once the actors have reported.
 * Tests that look at a moment in mid-turn start it with ObjRunning and advance time in small
 * pieces. The last two groups ask a monster directly for its reach and its flight time, without a
 * turn.
 */
#include <set>

#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/inhabitants/enemies/EnemyKit.h"

namespace {

using Cell = BattleIntPair;

// The first turn only raises ActiveRound from 0 to 1. In the second the slime changes places with
// the gem at (2, 0), and that gem must end up unlocked or it would stay closed to later moves.
TEST_F(EnemyFixture, ANewbornMonsterSkipsItsFirstTurnAndActsFromTheSecond) {
    BuildWith({"PBBn"}, {{'n', "NormalSlime"}});
    EnemyBase* slime = Monster(3, 0);
    ASSERT_TRUE(Turn());
    EXPECT_EQ(slime->BattlePos, (Cell{3, 0})) << "first turn skipped";
    EXPECT_EQ(slime->ActiveRound, 1);
    ASSERT_TRUE(Turn());
    EXPECT_EQ(slime->BattlePos, (Cell{2, 0}));
    EXPECT_EQ(Kind(3, 0), 'B') << "the gem took the cell it left";
    EXPECT_TRUE(At(3, 0)->LockFrom.empty());
}

TEST_F(EnemyFixture, AMonsterBornBeforeThePieceStillHuntsIt) {
    // The board creates the start records column by column, so a monster in
    // column 0 exists before the piece in column 3.
    Global::BattleXNum = 5;
    Global::BattleYNum = 1;
    Global::PlayerBornX = 3;
    Global::PlayerBornY = 0;
    // A single gem prefab, so each cell without a start record becomes a blue gem the slime can
    // step onto.
    bridge->ObjPrefabs = {Tpl("Test/BlueGem")};
    StageBase::ObjectBornSet rec;
    rec.BattlePos = {0, 0};
    rec.ObjectPrefab = Tpl("Prefabs/Battle/Enemies/NormalSlime");
    stage->InitObjs = {rec};
    // Goes through the board's own creation, because the kit's BuildWith places monsters after the
    // rest of the board and could not give this order.
    ASSERT_TRUE(board->InitGem());
    auto* slime = Monster(0, 0);
    ASSERT_TRUE(slime);
    ASSERT_TRUE(board->Player);
    ASSERT_TRUE(Turn());
    ASSERT_TRUE(Turn());
    // At birth there was no piece to aim at, so the target must have been found later.
    EXPECT_EQ(slime->AttackTarget.Get(), board->Player.Get());
    EXPECT_EQ(slime->BattlePos, (Cell{1, 0})) << "it stepped towards the piece";
}

struct StepCase {
    const char* name;
    // Cell of the piece the monster hunts; the monster itself stands at (4, 4).
    Cell target;
    std::vector<Cell> walls;
    // Without `free`, every neighbour that is no wall is a free gem.
    std::vector<Cell> free;
    // Must match the cells seen over the trials exactly: a missing cell fails the test just as an
    // extra one does.
    std::set<std::pair<int, int>> expected;
};

class StepTest : public EnemyFixture, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepTest, AMonsterAtFourFourStepsAsTheRulesSay) {
    const StepCase& c = GetParam();
    // Gathers the end cells of the 12 boards. If two steps were equally likely, one of them would
    // fail to appear in about 1 run of 2048.
    std::set<std::pair<int, int>> seen;
    // Random choices show up over a few boards.
    for (int trial = 0; trial < 12; ++trial) {
        auto rows = Grid(9, 9);
        // The order of the Put calls matters, since later ones overwrite earlier ones: first a
        // ring of walls, then the free cells opened in it, then the piece, and the monster last,
        // on the centre that the loop also walled.
        if (!c.free.empty())
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) Put(rows, 4 + dx, 4 + dy, 'F');
        for (auto w : c.walls) Put(rows, w.x, w.y, 'F');
        for (auto f : c.free) Put(rows, f.x, f.y, 'B');
        Put(rows, c.target.x, c.target.y, 'P');
        Put(rows, 4, 4, 'w');
        for (auto& r : board->ObjList())
            if (r) eng::Component::DestroyImmediate(r->gameObject());
        // The board is reused by the next trial, so its list is emptied after the old objects are
        // destroyed.
        board->objList.clear();
        BuildWith(rows, {{'w', "WhiteSlime"}});
        EnemyBase* e = Monster(4, 4);
        ASSERT_TRUE(e);
        e->ActiveRound = 1;
        ASSERT_TRUE(Turn());
        seen.insert({e->BattlePos.x, e->BattlePos.y});
        EXPECT_EQ(Kind(4, 4), 'B') << "the gem it passed took its cell";
        // WhiteSlime has one action point, and the step spends it.
        EXPECT_EQ(e->CurrentAP, 0);
    }
    EXPECT_EQ(seen, c.expected);
}

// With the piece at (2, 2) the straight way is (3, 3); a wall there leaves (3, 4) and (4, 3), and
// both must turn up. In the last two cases the piece is to the right and a single neighbour is
// free: the monster takes it, even when that is (3, 3), away from the piece.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepTest,
    ::testing::Values(StepCase{"Straight", {4, 1}, {}, {}, {{4, 3}}}, StepCase{"Diagonal", {2, 2}, {}, {}, {{3, 3}}},
                      StepCase{"DiagonalBlocked", {2, 2}, {{3, 3}}, {}, {{3, 4}, {4, 3}}},
                      StepCase{"LeftFilterKeepsTheLeftColumn", {1, 4}, {}, {{3, 3}, {5, 5}}, {{3, 3}}},
                      StepCase{"RightFilterKeepsEverything", {7, 4}, {}, {{5, 5}}, {{5, 5}}},
                      StepCase{"RightFilterMayStepAway", {7, 4}, {}, {{3, 3}}, {{3, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A bat walled in on all sides must still give up its points and report, or the monsters' turn
// would never end.
TEST_F(EnemyFixture, ABoxedInMonsterTriesThreeTimesAndStillSpendsItsPoints) {
    auto rows = Grid(7, 7, 'F');
    Put(rows, 0, 0, 'P');
    Put(rows, 3, 3, 'c');
    BuildWith(rows, {{'c', "CaveBat"}});
    EnemyBase* bat = Monster(3, 3);
    bat->ActiveRound = 1;
    double start = eng::Time::time();
    ASSERT_TRUE(Turn()) << "the turn ends although no step was found";
    EXPECT_EQ(bat->BattlePos, (Cell{3, 3}));
    EXPECT_EQ(bat->CurrentAP, 0);
    // Two points, three attempts 0.01 s apart each, 0.01 s after each point.
    EXPECT_GE(eng::Time::time() - start, 0.08);
}

// A bat with two action points in the single row, with the piece at column 0. The bat starts at
// startX and must finish at endX.
struct ReachCase {
    const char* name;
    int startX;
    int endX;
    int hpLost;
};

class ReachTest : public EnemyFixture, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ReachTest, TwoPointsStepTwiceOrStepThenStrike) {
    const ReachCase& c = GetParam();
    auto rows = Grid(6, 1);
    Put(rows, 0, 0, 'P');
    Put(rows, c.startX, 0, 'c');
    BuildWith(rows, {{'c', "CaveBat"}});
    EnemyBase* bat = Monster(c.startX, 0);
    bat->ActiveRound = 1;
    ASSERT_TRUE(Turn());
    EXPECT_EQ(bat->BattlePos.x, c.endX);
    EXPECT_EQ(PieceHp(), 5 - c.hpLost);
    EXPECT_EQ(bat->CurrentAP, 0);
}

// From column 1 the bat strikes once, and its second point is gone too. From 2 it steps to 1 and
// strikes; from 3 it needs both points to reach 1; from 5 it gets to 3.
INSTANTIATE_TEST_SUITE_P(Cases, ReachTest,
                         ::testing::Values(ReachCase{"InReachStrikesOnce", 1, 1, 1},
                                           ReachCase{"StepThenStrikeWithAPointLeft", 2, 1, 1},
                                           ReachCase{"TwoSteps", 3, 1, 0},
                                           ReachCase{"TwoStepsStillOutOfReach", 5, 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyFixture, AStrikeRestoresTheSpriteLayerAfterwards) {
    BuildWith({"Pn"}, {{'n', "NormalSlime"}});
    EnemyBase* slime = Monster(1, 0);
    slime->ActiveRound = 1;
    // Starts the turn without waiting for its end, so the sprite can be looked at 0.3 seconds into
    // the strike, while it is still on the attack layer.
    board->ObjRunning(ObjectTypeEnum::Enemy);
    Run(0.3);
    EXPECT_EQ(slime->ShowSprite()->sortingLayer, Global::EnemyAttackLayer);
    EXPECT_EQ(slime->ShowSprite()->sortingOrder, Global::EnemyAttackLayerOrder);
    Run(2);
    EXPECT_TRUE(board->runningObjList.empty());
    EXPECT_EQ(slime->ShowSprite()->sortingLayer, Global::EnemyNormalLayer);
    EXPECT_EQ(PieceHp(), 4);
    EXPECT_NEAR(slime->transform().position().x, Global::CellPosition(1, 0).x, 1e-3) << "back from the lunge";
}

// The picture is drawn top row first, so the slimes stand at (1, 1) and (3, 1) with the gem at (2,
// 1), and walls close all other ways. The lock on the gem must hide it from the slime that
// searches second.
TEST_F(EnemyFixture, TwoMonstersRacingForOneGemDoNotShareIt) {
    // Both want the gem between them; the second search no longer sees it.
    BuildWith({"FFPFF", "FFFFF", "FFFFF", "FnBnF", "FFFFF"}, {{'n', "NormalSlime"}});
    EnemyBase* left = Monster(1, 1);
    EnemyBase* right = Monster(3, 1);
    ObjectBase* gem = At(2, 1);
    left->ActiveRound = right->ActiveRound = 1;
    board->ObjRunning(ObjectTypeEnum::Enemy);
    Run(0.05);
    // The lock names its holder by InstanceID. The left slime was placed first and so searches
    // first.
    EXPECT_EQ(gem->LockFrom, left->InstanceID);
    double end = eng::Time::time() + 5;
    while (!board->runningObjList.empty() && eng::Time::time() < end) Run(0.02);
    Run(0.1);
    EXPECT_TRUE(board->runningObjList.empty());
    EXPECT_EQ(left->BattlePos, (Cell{2, 1}));
    // The right slime finds no free gem and stays, while the gem moves to the cell the left slime
    // came from.
    EXPECT_EQ(right->BattlePos, (Cell{3, 1}));
    EXPECT_EQ(gem->BattlePos, (Cell{1, 1}));
    EXPECT_TRUE(gem->LockFrom.empty()) << "unlocked once the move is over";
}

struct RangeCase {
    const char* name;
    const char* key;
    Cell monster;
    Cell piece;
    bool strikes;
};

class RangeTest : public EnemyFixture, public ::testing::WithParamInterface<RangeCase> {};

// Asks for the reach only, so no turn is run and the piece loses nothing.
TEST_P(RangeTest, EachKindStrikesOnlyInsideItsShape) {
    const RangeCase& c = GetParam();
    auto rows = Grid(9, 9);
    Put(rows, c.piece.x, c.piece.y, 'P');
    Build(rows);
    EnemyBase* e = Born(c.key, c.monster.x, c.monster.y);
    // Filled in by GetTargetRange: for each axis the distance and then the signed offset, in the
    // order CheckAttackRange expects.
    int xr, xd, yr, yd;
    e->GetTargetRange(xr, xd, yr, yd);
    EXPECT_EQ(e->CheckAttackRange(xr, xd, yr, yd), c.strikes);
}

// The black bat strikes down its own column: from row 5 to row 1 is four rows and still in reach,
// from row 6 is five and too far, and from below or from the next column it does not strike. The
// red slime reaches diagonally but not along the row, the normal slime the other way round.
INSTANTIATE_TEST_SUITE_P(Cases, RangeTest,
                         ::testing::Values(RangeCase{"RedSlimeSameRow", "RedSlime", {4, 4}, {3, 4}, false},
                                           RangeCase{"RedSlimeDiagonal", "RedSlime", {4, 4}, {3, 3}, true},
                                           RangeCase{"NormalSlimeColumn", "NormalSlime", {4, 4}, {4, 5}, true},
                                           RangeCase{"NormalSlimeDiagonal", "NormalSlime", {4, 4}, {5, 5}, false},
                                           RangeCase{"NormalSlimeTwoAway", "NormalSlime", {4, 4}, {4, 6}, false},
                                           RangeCase{"WhiteSlimeDiagonal", "WhiteSlime", {4, 4}, {5, 3}, true},
                                           RangeCase{"CaveBatDiagonal", "CaveBat", {4, 4}, {3, 5}, true},
                                           RangeCase{"CaveBatTwoAway", "CaveBat", {4, 4}, {2, 4}, false},
                                           RangeCase{"BlackBatThreeAbove", "BlackBat", {4, 4}, {4, 1}, true},
                                           RangeCase{"BlackBatFourAbove", "BlackBat", {4, 5}, {4, 1}, true},
                                           RangeCase{"BlackBatFiveAbove", "BlackBat", {4, 6}, {4, 1}, false},
                                           RangeCase{"BlackBatBelowThePiece", "BlackBat", {4, 1}, {4, 2}, false},
                                           RangeCase{"BlackBatAside", "BlackBat", {5, 4}, {4, 1}, false},
                                           RangeCase{"BossSameRow", "AncientSlime", {4, 4}, {5, 4}, true},
                                           RangeCase{"BossDiagonal", "AncientSlime", {4, 4}, {5, 5}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FlightCase {
    const char* name;
    std::vector<std::string> rows;
    Cell bat;
    // Expected for both the way there and the way back.
    float time;
};

class FlightTest : public EnemyFixture, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(FlightTest, ABatsStrikeLastsAnEighthOfASecondPerRowEachWay) {
    const FlightCase& c = GetParam();
    BuildWith(c.rows, {{'c', "CaveBat"}});
    // Preset to -1 because the first case expects 0: a value that was never written could
    // otherwise pass.
    float ready = -1, finish = -1;
    Monster(c.bat.x, c.bat.y)->StartAttack(ready, finish);
    EXPECT_FLOAT_EQ(ready, c.time);
    EXPECT_FLOAT_EQ(finish, c.time);
}

INSTANTIATE_TEST_SUITE_P(Cases, FlightTest,
                         ::testing::Values(FlightCase{"OwnRow", {"Pc"}, {1, 0}, 0.f},
                                           FlightCase{"ThreeRowsUp", {"c", "B", "B", "P"}, {0, 3}, 0.375f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
