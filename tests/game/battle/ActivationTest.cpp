/*
 * Plays out confirmed links on small boards and checks the strike, the walk, the collected gems
 * and the steps of a round. A test draws its board with Build(), links cells from the player's
 * outwards, sets the step to PlayerLink, confirms, and runs the engine until the walk and the
 * following steps are done. Other tests skip the link and call the board or the step machine
 * directly, after setting by hand the step and the names it waits for. In a picture the last
 * string is row y = 0.
 */
#include "tests/game/battle/BattleTestKit.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace {

using Step = BattleManager::Step;

class ActivationFixture : public BattleFixture {
protected:
    // Builds a one-row board, links every cell after the player's and confirms.
    void ConfirmRow(const std::string& row) {
        Build({row});
        // A failed ASSERT leaves only this helper, not the test that called it. Link() answers 2
        // for the first cell and 3 for the ones after it.
        for (int x = 1; x < static_cast<int>(row.size()); ++x) ASSERT_EQ(Link(x, 0), x == 1 ? 2 : 3) << x;
        bm->CurrentStep = Step::PlayerLink;
        ASSERT_EQ(bm->ConfirmLink(), 1);
    }
    BattleIntPair PlayerCell() const { return board->Player->BattlePos; }
};

// The first three fields after the name's place in the report are split in two: hp and
// unChangeable prepare the monster, dead and playerX are what the walk must lead to.
struct StrikeCase {
    const char* name;
    int hp;
    bool unChangeable;
    bool dead;
    int playerX;
};

class StrikeTest : public ActivationFixture, public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(StrikeTest, TheDamageOnOfferDecidesTheStrikeAndWhereThePieceEnds) {
    const StrikeCase& c = GetParam();
    Build({"PBBE"});
    // A handle: a killed monster is destroyed while the round runs.
    eng::Ref<TestEnemy> enemy = AtAs<TestEnemy>(3, 0);
    enemy->hp = c.hp;
    if (c.unChangeable) enemy->attrs.push_back(ObjectAttr::UnChangeable);
    for (int x = 1; x <= 3; ++x) Link(x, 0);
    bm->CurrentStep = Step::PlayerLink;
    ASSERT_EQ(bm->ConfirmLink(), 1);
    // The strike is worth 3: attack 1 plus one for each of the two gems. With hp 3 the monster
    // dies and the player steps onto its cell 3; with hp 5 it keeps 2 and the player stops at cell
    // 2. An UnChangeable monster dies too, but its cell is not entered.
    Run(12);
    if (c.dead) {
        EXPECT_FALSE(enemy) << "a killed monster leaves the board";
    } else {
        ASSERT_TRUE(enemy);
        EXPECT_FALSE(enemy->isDead);
        EXPECT_EQ(enemy->hp, c.hp - 3) << "piece 1 + two gems";
    }
    EXPECT_EQ(PlayerCell(), (BattleIntPair{c.playerX, 0}));
    EXPECT_TRUE(board->LinkList().empty());
    EXPECT_EQ(bm->CurrentStep, Step::PlayerLink) << "the round went on to the next player turn";
    EXPECT_EQ(stage->Round, 1);
    EXPECT_EQ(stage->EnemyKill, c.dead ? 1 : 0);
    // The gems count whatever becomes of the monster; the white point comes only with a kill.
    EXPECT_EQ(bridge->ColorCount(CollectPowerColor::Blue), 2);
    EXPECT_EQ(bridge->ColorCount(CollectPowerColor::White), c.dead ? 1 : 0);
}

// The last argument turns the case's name into the test's suffix, so names must be unique and
// consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Strikes, StrikeTest,
                         ::testing::Values(StrikeCase{"KillStepsIn", 3, false, true, 3},
                                           StrikeCase{"SurvivorStopsTheWalk", 5, false, false, 2},
                                           StrikeCase{"UnChangeableKillStops", 3, true, true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActivationFixture, AfterAKillTheWalkGoesOnWithTheDamageLeft) {
    Build({"PBEBB"});
    AtAs<TestEnemy>(2, 0)->hp = 1;
    for (int x = 1; x <= 4; ++x) Link(x, 0);
    bm->CurrentStep = Step::PlayerLink;
    bm->ConfirmLink();
    Run(12);
    EXPECT_EQ(PlayerCell(), (BattleIntPair{4, 0}));
    EXPECT_EQ(board->ActiveResult().Damage, 3) << "2 at the monster, 1 used, +1 per further gem";
    // The order follows the walk: the gem before the monster, the kill as White, then the two gems
    // behind it.
    EXPECT_EQ(stage->powerColors, (std::vector<CollectPowerColor>{CollectPowerColor::Blue, CollectPowerColor::White,
                                                                  CollectPowerColor::Blue, CollectPowerColor::Blue}));
}

TEST_F(ActivationFixture, AMonsterOfAnotherWoundKindTakesNothingAndEndsTheWalk) {
    Build({"PBBE"});
    auto* enemy = AtAs<TestEnemy>(3, 0);
    // The link is blue, so a monster that only red can wound answers with an empty result and no
    // kill. The walk ends on cell 2, the last gem before it.
    enemy->woundType = ObjectTypeEnum::RedGem;
    for (int x = 1; x <= 3; ++x) Link(x, 0);
    bm->CurrentStep = Step::PlayerLink;
    bm->ConfirmLink();
    Run(12);
    EXPECT_EQ(enemy->hp, 3);
    EXPECT_EQ(PlayerCell(), (BattleIntPair{2, 0}));
}

TEST_F(ActivationFixture, TheWalkWaitsForAWoundAnimation) {
    Build({"PBE"});
    auto* enemy = AtAs<TestEnemy>(2, 0);
    enemy->waitWound = true;
    enemy->woundDone = false;
    // The strike is worth 2, so the monster survives with 3 and the plain pointer stays valid
    // through the runs below.
    enemy->hp = 5;
    Link(1, 0);
    Link(2, 0);
    bm->CurrentStep = Step::PlayerLink;
    bm->ConfirmLink();
    Run(10);
    EXPECT_EQ(bm->CurrentStep, Step::LinkActive);
    enemy->woundDone = true;
    Run(5);
    EXPECT_EQ(bm->CurrentStep, Step::PlayerLink);
}

TEST_F(ActivationFixture, CollectedGemsLeaveTheBoardAtOnceAndTheSceneTwoSecondsLater) {
    Build({"PBB"});
    ObjectBase* gem = At(1, 0);
    // The handle turns false once the object is destroyed, whereas the plain pointer could no
    // longer be used.
    eng::Ref<ObjectBase> ref(gem);
    Link(1, 0);
    Link(2, 0);
    bm->CurrentStep = Step::PlayerLink;
    bm->ConfirmLink();
    double start = eng::Time::time();
    RunUntil(start + 1.0);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(ref->WaitDestory);
    EXPECT_FALSE(ref->Coll->Touchable());
    // Four seconds leave room for the walk itself and the two seconds of waiting after it.
    RunUntil(start + 4.0);
    EXPECT_FALSE(ref);
}

TEST_F(BattleFixture, TheObjectsTurnWaitsForEveryActorInAnyOrder) {
    Build({"EEE", "PBE"});
    std::vector<TestEnemy*> actors = {AtAs<TestEnemy>(2, 0), AtAs<TestEnemy>(0, 1), AtAs<TestEnemy>(2, 1)};
    for (auto* a : actors) a->running = true;
    bm->CurrentStep = Step::ObjRunning;
    // The step moves on once each name in this list has reported. The board is the only one
    // listed, so its report alone decides.
    bm->StepSubList = {"BattleGemManager"};
    board->ObjRunning(ObjectTypeEnum::Enemy);
    // Indices count the actors in board-list order.
    EXPECT_EQ(actors[0]->runningIndex, 0);
    EXPECT_EQ(actors[1]->runningIndex, 1);
    EXPECT_EQ(actors[2]->runningIndex, 2);
    // This monster is not running, so it gets no index and the next actor's index has no gap.
    EXPECT_EQ(AtAs<TestEnemy>(1, 1)->runningIndex, -1);
    board->FinishRunning(actors[2]->InstanceID);
    board->FinishRunning(actors[0]->InstanceID);
    // An unknown id must not count as the third report, or the turn would end with one actor still
    // busy.
    board->FinishRunning("not-acting");
    EXPECT_EQ(bm->CurrentStep, Step::ObjRunning);
    board->FinishRunning(actors[1]->InstanceID);
    EXPECT_EQ(bm->CurrentStep, Step::PlayerLink);
}

TEST_F(BattleFixture, AnObjectsTurnWithNobodyActingReportsAtOnce) {
    Build({"PE"});
    bm->CurrentStep = Step::ObjReady;
    bm->StepSubList = {"BattleGemManager"};
    board->ObjRunning(ObjectTypeEnum::NatureObject);
    EXPECT_FALSE(board->needRunning);
    // With nobody to wait for, the remaining steps pass within the same call, up to the player's
    // next turn.
    EXPECT_EQ(bm->CurrentStep, Step::PlayerLink);
}

TEST_F(BattleFixture, DirectDamageOutsideAChainHitsOnlyLivingObjects) {
    Build({"PBE"});
    BattleActiveResult ar;
    ar.Damage = 5;
    EXPECT_FALSE(board->DirectDamage(nullptr, At(1, 0), ar).has_value());
    auto hit = board->DirectDamage(nullptr, At(2, 0), ar);
    ASSERT_TRUE(hit.has_value());
    EXPECT_TRUE(hit->IsDead);
    // The offer of 5 is cut to the 3 hp the monster had.
    EXPECT_EQ(hit->Damage, 3);
    EXPECT_EQ(At(2, 0), nullptr);
    EXPECT_EQ(stage->EnemyKill, 1);
    EXPECT_EQ(bridge->ColorCount(CollectPowerColor::White), 1);
}

// ---- the step machine ----------------------------------------------------------

TEST_F(BattleFixture, TheStepTableHasExactlyItsFiveRows) {
    struct Row {
        Step current, next;
        bool refill;
    };
    const std::vector<Row> rows = {{Step::PlayerReady, Step::PlayerLink, true},
                                   {Step::PlayerLink, Step::LinkActive, false},
                                   {Step::LinkActive, Step::ObjReady, true},
                                   {Step::ObjReady, Step::ObjRunning, true},
                                   {Step::ObjRunning, Step::PlayerReady, true}};
    ASSERT_EQ(bm->StepList.size(), rows.size());
    for (const auto& r : rows) {
        // at() throws for a missing step, so together with the size check above no row can be
        // missing or extra.
        const auto& m = bm->StepList.at(r.current);
        EXPECT_EQ(m.NextStep, r.next) << eng::EnumName(r.current);
        EXPECT_EQ(m.NeedBlockSet, r.refill) << eng::EnumName(r.current);
    }
}

TEST_F(BattleFixture, TheBattleBeginsInThePlayersTurnWithRoundOne) {
    Build({"PB"});
    bm->NextStep();
    EXPECT_EQ(bm->CurrentStep, Step::PlayerLink);
    EXPECT_EQ(stage->Round, 1);
    bm->FinishSubStep("BattleGemManager");
    EXPECT_EQ(bm->CurrentStep, Step::PlayerLink) << "a report nobody waits for is ignored";
}

TEST_F(ActivationFixture, AFinishedStageShowsItsResultAfterTheMonstersTurn) {
    stage->finished = true;
    stage->win = false;
    WriteAsset("Test/Lose.json",
               R"({"name": "Lose", "tag": "LoseScreen", "components": [{"type": "TestResultScreen"}]})");
    bm->losePrefab = Tpl("Test/Lose");
    ConfirmRow("PB");
    // Stepping one frame at a time catches the entry into Result to within 0.02 seconds, which the
    // timing below relies on. The bound of 1000 frames, 20 seconds, keeps a battle that never gets
    // there from hanging the test.
    for (int frame = 0; frame < 1000 && bm->CurrentStep != Step::Result; ++frame) eng::Engine::Instance().Frame(0.02);
    ASSERT_EQ(bm->CurrentStep, Step::Result);
    EXPECT_EQ(stage->Round, 0) << "no new player turn";
    double shown = eng::Time::time() + 2;
    // The screen must be absent shortly before the two seconds are over and present shortly after;
    // 0.1 seconds is five frames of the loop above.
    RunUntil(shown - 0.1);
    EXPECT_EQ(eng::World::ActiveScene()->FindObjectOfType<TestResultScreen>(true), nullptr);
    RunUntil(shown + 0.1);
    EXPECT_NE(eng::World::ActiveScene()->FindObjectOfType<TestResultScreen>(true), nullptr);
    Run(3);
    EXPECT_EQ(bm->CurrentStep, Step::Result);
}

}  // namespace
