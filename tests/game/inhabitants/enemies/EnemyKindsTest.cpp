/*
 * Plays the monsters that have turn rules of their own: a bat that chooses by where the piece
 * lies, a cave that hatches slimes at intervals, and a boss with two lives and a final blast. Each
 * test draws a board, runs whole turns and reads positions, counters and hit points afterwards;
 * the bat's log text tells which branch it took. Where the skipped first turn of a newborn would
 * be in the way, ActiveRound is set to 1 before the turn.
 */
#include <set>

#include "engine/platform/Log.h"
#include "game/inhabitants/enemies/AncientSlimManager.h"
#include "game/inhabitants/enemies/SlimCaveManager.h"
#include "game/inhabitants/enemies/SlimManager.h"
#include "tests/game/inhabitants/enemies/EnemyKit.h"

namespace {

using Cell = BattleIntPair;

// ---- black bat ---------------------------------------------------------------------

struct BatCase {
    const char* name;
    Cell bat;
    Cell piece;
    // Text logged for the branch the bat should take. The same text followed by " fail" must not
    // appear, so the chosen move must also have worked.
    const char* log;
    // Cells the bat may end on. Several are listed where the choice is random, and a trial passes
    // on any one of them.
    std::set<std::pair<int, int>> allowed;
    int hpLost;
};

class BlackBatTest : public EnemyFixture, public ::testing::WithParamInterface<BatCase> {};

TEST_P(BlackBatTest, TheBlackBatHoversAboveThePieceAndDives) {
    const BatCase& c = GetParam();
    // Repeated because the moves are partly random. The trials need not reach every allowed cell;
    // they only must not leave the set.
    for (int trial = 0; trial < 6; ++trial) {
        for (auto& r : board->ObjList())
            if (r) eng::Component::DestroyImmediate(r->gameObject());
        // The fixture's board is reused by each trial, so the old objects and their list entries
        // must go before the next picture is built. The log is cleared too, or text from an
        // earlier trial could satisfy this one.
        board->objList.clear();
        eng::Log::Clear();
        auto rows = Grid(9, 9);
        Put(rows, c.piece.x, c.piece.y, 'P');
        Put(rows, c.bat.x, c.bat.y, 'k');
        BuildWith(rows, {{'k', "BlackBat"}});
        EnemyBase* bat = Monster(c.bat.x, c.bat.y);
        bat->ActiveRound = 1;
        bat->ActionPoint = 1;  // one decision at a time
        ASSERT_TRUE(Turn());
        EXPECT_TRUE(eng::Log::Contains(c.log)) << c.log;
        EXPECT_FALSE(eng::Log::Contains(std::string(c.log) + " fail"));
        EXPECT_TRUE(c.allowed.count({bat->BattlePos.x, bat->BattlePos.y}))
            << bat->BattlePos.x << "," << bat->BattlePos.y;
        EXPECT_EQ(PieceHp(), 5 - c.hpLost);
    }
}

// With the piece at (4, 1), a bat at (4, 4) is three rows above and strikes, while one at (4, 6)
// is five rows above and first drops to row 5. From (6, 2) it closes to column 5. In the top row,
// 8, the five allowed cells are the neighbours that still lie on the board.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlackBatTest,
    ::testing::Values(BatCase{"ThreeRowsAboveStrikes", {4, 4}, {4, 1}, "attack", {{4, 4}}, 1},
                      BatCase{"FiveRowsAboveGoesDown", {4, 6}, {4, 1}, "down move", {{3, 5}, {4, 5}, {5, 5}}, 0},
                      BatCase{"RightOfThePieceClosesLeft", {6, 2}, {4, 1}, "up close <0", {{5, 1}, {5, 2}}, 0},
                      BatCase{"LeftOfThePieceClosesRight", {2, 2}, {4, 1}, "up close >0", {{3, 1}, {3, 2}}, 0},
                      BatCase{"BelowThePieceGoesUp", {4, 1}, {4, 3}, "up move", {{3, 2}, {4, 2}, {5, 2}}, 0},
                      BatCase{
                          "TopRowWanders", {4, 8}, {2, 8}, "top random", {{3, 8}, {5, 8}, {3, 7}, {4, 7}, {5, 7}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- slime cave --------------------------------------------------------------------

bool IsSmallSlime(const ObjectBase* o) {
    // The type name narrows the cast to the small kind. A null pointer gives false, since
    // dynamic_cast of null is null.
    return dynamic_cast<const SlimManager*>(o) && o->TypeName() == "SmallSlimManager";
}

int SmallSlimes(const BattleGemManager* board) {
    int n = 0;
    for (auto& r : board->ObjList())
        if (IsSmallSlime(r.Get())) ++n;
    return n;
}

// The cave is born with ActiveRound 1, so its first turn counts. Hatching in turns 2, 5 and 8
// gives the totals 0, 1, 1, 1, 2, 2, 2, 3.
TEST_F(EnemyFixture, TheCaveHatchesInItsSecondTurnAndEveryThirdAfter) {
    auto rows = Grid(9, 9);
    Put(rows, 8, 8, 'P');
    Put(rows, 1, 1, 'v');
    BuildWith(rows, {{'v', "SlimeCave"}});
    auto* cave = Monster<SlimCaveManager>(1, 1);
    ASSERT_TRUE(cave);
    std::vector<int> counts;
    eng::Ref<ObjectBase> firstHatch;
    Cell hatchedAt;
    for (int turn = 1; turn <= 8; ++turn) {
        ASSERT_TRUE(Turn()) << turn;
        counts.push_back(SmallSlimes(board));
        // After turn 2 there is one small slime, so the scan can only find the first hatch. Its
        // cell is stored as a value because the slime's own BattlePos changes when it moves.
        if (turn == 2)
            for (auto& r : board->ObjList())
                if (IsSmallSlime(r.Get())) firstHatch = r, hatchedAt = r->BattlePos;
        if (turn == 3) {
            ASSERT_TRUE(firstHatch);
            EXPECT_NE(firstHatch->BattlePos, hatchedAt) << "a hatched slime acts in the very next turn";
        }
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 1, 1, 2, 2, 2, 3}));
    EXPECT_EQ(stage->EnemyBorn, 0) << "neither the cave nor its slimes count as living monsters";
    EXPECT_EQ(cave->BattlePos, (Cell{1, 1})) << "the cave never moves";
}

// currentCD counts up: 3 means ready to hatch, and it is back at 1 after hatching. While no gem is
// free it holds at 3, so the cave hatches in the first turn that offers one.
TEST_F(EnemyFixture, ABoxedInCaveWaitsReadyUntilAGemIsFree) {
    auto rows = Grid(7, 7, 'F');
    Put(rows, 0, 6, 'P');
    Put(rows, 3, 3, 'v');
    Put(rows, 2, 2, 'B');
    BuildWith(rows, {{'v', "SlimeCave"}});
    auto* cave = Monster<SlimCaveManager>(3, 3);
    // A filled LockFrom marks a gem claimed by some monster's move. It makes the only gem beside
    // the cave unusable.
    At(2, 2)->LockFrom = "another monster";
    for (int turn = 1; turn <= 3; ++turn) {
        ASSERT_TRUE(Turn());
        EXPECT_EQ(cave->currentCD, 3) << turn;
    }
    EXPECT_EQ(SmallSlimes(board), 0);
    ObjectBase* wall = At(4, 4);
    // The wall leaves the board's list before it is destroyed, and a gem then takes its place at
    // (4, 4), a diagonal neighbour of the cave at (3, 3).
    board->RemoveFromList(wall);
    eng::Component::DestroyImmediate(wall->gameObject());
    board->genrateObj(*Tpl("Test/BlueGem").tpl, 4, 4);
    ASSERT_TRUE(Turn());
    EXPECT_EQ(cave->currentCD, 1);
    ASSERT_TRUE(IsSmallSlime(At(4, 4))) << "hatched onto the free gem";
    EXPECT_EQ(Kind(2, 2), 'B') << "the locked gem is left alone";
}

// ---- ancient slime -----------------------------------------------------------------

class BossFixture : public EnemyFixture {
protected:
    // The template says hpMax 1 but Hps 5 and 5, so a newborn boss that shows 5 must have taken it
    // from the first entry of Hps.
    void SetUp() override {
        EnemyFixture::SetUp();
        WriteAsset("Test/Boss.json", R"({"name": "Boss", "components": [{"type": "AncientSlimManager",
            "objectType": "Enemy", "templateKey": "Boss", "hpMax": 1, "Hps": [5, 5], "Level": "Boss",
            "CollectPower": 10}]})");
    }
    AncientSlimManager* boss = nullptr;
    // The stage's colours must be set before Born, because the boss builds its gem list from them
    // at birth. The list and the wound colour are then overwritten, so that a test knows which
    // colour comes first and which second.
    void PlaceBoss(int x, int y, ObjectTypeEnum first, ObjectTypeEnum second) {
        stage->baseGem = {Tpl("Test/BlueGem"), Tpl("Test/RedGem")};
        boss = dynamic_cast<AncientSlimManager*>(Born("Test/Boss", x, y));
        ASSERT_TRUE(boss);
        auto gem = [this](ObjectTypeEnum t) {
            return Tpl(t == ObjectTypeEnum::BlueGem ? "Test/BlueGem" : "Test/RedGem");
        };
        boss->gemlist = {gem(first), gem(second)};
        boss->woundType = first;
    }
};

TEST_F(BossFixture, BirthTakesTheFirstLifeAndAColourOfTheStage) {
    Build({"PB"});
    stage->baseGem = {Tpl("Test/BlueGem"), Tpl("Test/RedGem")};
    auto* b = dynamic_cast<AncientSlimManager*>(Born("Test/Boss", 1, 0));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->HP(), 5);
    EXPECT_EQ(b->HPMax(), 5);
    EXPECT_EQ(b->ActionPoint, 1);
    EXPECT_TRUE(b->WaitWoundAnimation());
    ASSERT_EQ(b->gemlist.size(), 2u);
    EXPECT_EQ(b->WoundType(), AncientSlimManager::GemKind(b->gemlist[0]));
    EXPECT_TRUE(eng::Log::Contains("BlueGem"));
    EXPECT_TRUE(eng::Log::Contains("RedGem"));
}

// The boss at x = 7 ends the chain. Its first life takes 5 of the 7 damage and leaves 2; at zero
// it is stunned, not dead, and needChangeGem stays set until a turn of its own lets it recover.
TEST_F(BossFixture, AChainOfSevenStunsAFiveFiveBossWhichRecoversInsteadOfActing) {
    Build({"PBBBBBB."});
    PlaceBoss(7, 0, ObjectTypeEnum::BlueGem, ObjectTypeEnum::RedGem);
    for (int x = 1; x <= 7; ++x) ASSERT_NE(Link(x, 0), 0) << x;
    EXPECT_EQ(board->activeResult.Damage, 2) << "7 on offer, 5 used up by the boss";
    bm->CurrentStep = BattleManager::Step::PlayerLink;
    ASSERT_EQ(bm->ConfirmLink(), 1);
    // Covers the walk, the hit and the monsters' turn that follows. In that turn the boss is still
    // a newborn, so it only raises ActiveRound to 1.
    Run(20);
    ASSERT_EQ(bm->CurrentStep, BattleManager::Step::PlayerLink) << "the round ran through its monsters' turn";
    EXPECT_EQ(boss->HP(), 0);
    EXPECT_FALSE(boss->IsDead());
    EXPECT_TRUE(boss->needChangeGem);
    EXPECT_EQ(board->Player->BattlePos, (Cell{6, 0})) << "the walk ends at the stunned boss";
    EXPECT_EQ(stage->EnemyKill, 0);
    EXPECT_EQ(boss->ActiveRound, 1) << "its first turn was skipped, still stunned";

    // Hits the stunned boss with the right colour, so the zero damage comes from its empty hit
    // points and not from the wound rule.
    BattleActiveResult poke;
    poke.Damage = 3;
    board->currentLinkType = ObjectTypeEnum::BlueGem;
    AttackResult r = boss->DirectDamage(board->Player.Get(), ObjectTypeEnum::BlueGem, poke, false);
    EXPECT_EQ(r.Damage, 0) << "a stunned boss has nothing left to lose";
    EXPECT_FALSE(r.IsDead);

    // This turn brings the second life: hpIndex goes from 0 to 1, the hit points are full again
    // and the wound turns from blue to red.
    ASSERT_TRUE(Turn());
    EXPECT_FALSE(boss->needChangeGem);
    EXPECT_EQ(boss->HP(), 5);
    EXPECT_EQ(boss->HPMax(), 5);
    EXPECT_EQ(boss->WoundType(), ObjectTypeEnum::RedGem);
    EXPECT_EQ(boss->hpIndex, 1);
    EXPECT_EQ(PieceHp(), 5) << "recovering takes the whole turn, even next to the piece";
    EXPECT_EQ(boss->BattlePos, (Cell{7, 0}));

    ASSERT_TRUE(Turn());
    EXPECT_EQ(PieceHp(), 4) << "now it strikes";
}

TEST_F(BossFixture, AOneColourStageKeepsTheBossInThatColour) {
    Build({"PB."});
    PlaceBoss(2, 0, ObjectTypeEnum::BlueGem, ObjectTypeEnum::BlueGem);
    // With a single colour in the list the next index comes back to 0, while hpIndex still moves
    // on to 1.
    boss->gemlist.resize(1);
    BattleActiveResult ar;
    ar.Damage = 9;
    // A forced hit of 9 empties the first life of 5 without needing a chain or a matching colour.
    boss->DirectDamage(nullptr, ObjectTypeEnum::None, ar, true);
    boss->ActiveRound = 1;
    ASSERT_TRUE(Turn());
    EXPECT_EQ(boss->hpIndex, 1);
    EXPECT_EQ(boss->gemIndex, 0);
    EXPECT_EQ(boss->WoundType(), ObjectTypeEnum::BlueGem);
}

TEST_F(BossFixture, TheLastLifeEndsInABlastThatHurtsWhatTheChainCouldHurt) {
    auto rows = Grid(5, 3);
    Put(rows, 0, 0, 'P');
    Put(rows, 2, 1, '.');
    Put(rows, 4, 2, 'n');
    Put(rows, 4, 0, 'b');
    Put(rows, 0, 2, 'r');
    BuildWith(rows, {{'n', "NormalSlime"}, {'b', "BlueSlime"}, {'r', "RedSlime"}});
    PlaceBoss(2, 1, ObjectTypeEnum::BlueGem, ObjectTypeEnum::RedGem);
    // Puts the boss on its last life while it keeps its 5 hit points, so the next emptying hit
    // kills instead of stunning.
    boss->hpIndex = 1;
    // Refs rather than raw pointers, as the blast kills two of the three and dead monsters are
    // later destroyed.
    eng::Ref<ObjectBase> normal = At(4, 2), blue = At(4, 0), red = At(0, 2);
    int deaths = 0;
    eng::Object listener;
    boss->OnDead.Subscribe(&listener, [&] { ++deaths; });
    // The blast follows the chain's colour, so blue here spares the red slime.
    board->currentLinkType = ObjectTypeEnum::BlueGem;
    BattleActiveResult ar;
    ar.Damage = 6;
    AttackResult r = boss->DirectDamage(board->Player.Get(), ObjectTypeEnum::BlueGem, ar, false);
    EXPECT_EQ(r.Damage, 5);
    EXPECT_TRUE(r.IsDead);
    EXPECT_EQ(r.AnimStatus, LiveAnimStatus::BigAttack);
    EXPECT_EQ(deaths, 0) << "the boss raises no OnDead";
    // No striker is at work, so the test starts the death animation itself. It is still running
    // after 0.6 seconds and over by 1.1.
    boss->PlayWoundAnimation(r);
    EXPECT_FALSE(boss->WoundAnimationFinished());
    Run(0.6);
    EXPECT_FALSE(boss->WoundAnimationFinished()) << "the striker waits for the whole blast";
    Run(0.5);
    EXPECT_TRUE(boss->WoundAnimationFinished());
    EXPECT_TRUE(dynamic_cast<EnemyBase*>(normal.Get())->IsDead());
    EXPECT_TRUE(dynamic_cast<EnemyBase*>(blue.Get())->IsDead());
    EXPECT_FALSE(dynamic_cast<EnemyBase*>(red.Get())->IsDead()) << "a blue blast cannot hurt a red wound";
    // Three monsters are dead but two are counted, which fits the boss raising no OnDead.
    EXPECT_EQ(stage->EnemyKill, 2);
}

}  // namespace
