/*
 * Plays countdown bombs and colour-triggered bombs on a 5 by 5 board of gems with the player's
 * piece in a corner. The tests put a bomb with its tag list, drive it with ObjectsTurn or
 * NotifyPowerFull, move the engine clock on, and then read the cells by their template keys.
 * ObjectsTurn only starts a blast, which unfolds over simulated time, so the cells, the hit points
 * and TurnOver have to be read after the clock has run. The ring helpers measure from cell (2, 2),
 * where most of the bombs stand.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/ui/Text.h"
#include "game/inhabitants/nature/BombManager.h"
#include "game/inhabitants/nature/ColorBombManager.h"
#include "tests/game/inhabitants/nature/NatureKit.h"

namespace {

class BombFixture : public NatureFixture {
protected:
    // The last string is row y = 0, so the piece P stands at (0, 0). B is a blue gem and the dot
    // is the free centre cell for the bomb.
    const std::vector<std::string> kFiveByFive = {"BBBBB", "BBBBB", "BB.BB", "BBBBB", "PBBBB"};

    // The larger of the two axis distances, so diagonal neighbours belong to the inner ring: (3,
    // 3) gives 1 and (4, 3) gives 2.
    static int Ring(int x, int y) { return std::max(std::abs(x - 2), std::abs(y - 2)); }
    // Template key of every cell at distance `ring` from the centre ("" for none).
    std::vector<std::string> KeysAt(int ring) const {
        std::vector<std::string> keys;
        // Cell (0, 0) is left out because it holds the piece, which a blast does not remove. Ring
        // 1 thus yields 8 keys and ring 2 yields 15 of its 16.
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 5; ++y)
                if (Ring(x, y) == ring && !(x == 0 && y == 0)) keys.push_back(At(x, y) ? At(x, y)->templateKey : "");
        return keys;
    }
    static bool All(const std::vector<std::string>& keys, const std::string& key) {
        return std::all_of(keys.begin(), keys.end(), [&](auto& k) { return k == key; });
    }
};

TEST_F(BombFixture, CountsDownOncePerRoundThenBlastsRingByRingAndLeavesHiddenObjects) {
    Build(kFiveByFive);
    // The first tag is the countdown and the second the radius: three rounds, then a blast two
    // rings wide.
    auto* bomb = Put<BombManager>("Bomb", 2, 2, {3, 2, 0});
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->CDText->GetText(), "3");
    // The number drops as soon as the turn starts, but the turn itself stays open for a while:
    // still running after 0.9 s, over after 1.1 s.
    for (const char* shown : {"2", "1"}) {
        ObjectsTurn();
        EXPECT_EQ(bomb->CDText->GetText(), shown);
        Run(0.9);
        EXPECT_FALSE(TurnOver());
        Run(0.2);
        EXPECT_TRUE(TurnOver()) << "a tick ends the bomb's turn after 1 s";
    }
    // All blast times count from this one moment, so an overshoot in one wait does not shift the
    // later checks.
    const double t0 = eng::Time::time();
    ObjectsTurn();
    EXPECT_EQ(bomb->CDText->GetText(), "0");
    RunUntil(t0 + 1.75);
    EXPECT_TRUE(All(KeysAt(1), "BlueGem")) << "nothing goes before the blast picture";
    RunUntil(t0 + 1.9);
    EXPECT_TRUE(All(KeysAt(1), "")) << "the 8 nearer cells go first";
    EXPECT_TRUE(All(KeysAt(2), "BlueGem"));
    RunUntil(t0 + 2.1);
    EXPECT_TRUE(All(KeysAt(2), "")) << "the outer ring 0.25 s later";
    EXPECT_EQ(At(0, 0), board->Player.Get()) << "the piece stays";
    RunUntil(t0 + 2.35);
    EXPECT_EQ(At(2, 2)->templateKey, "Hidden");
    EXPECT_TRUE(All(KeysAt(1), "Hidden"));
    EXPECT_TRUE(All(KeysAt(2), "Hidden"));
    // The inner ring gives 8 hidden objects, the outer ring 15 and the bomb's own cell 1.
    EXPECT_EQ(board->ObjList().size(), 25u) << "24 hidden objects and the piece";
    EXPECT_FALSE(TurnOver());
    RunUntil(t0 + 2.7);
    EXPECT_TRUE(TurnOver()) << "the turn ends 0.3 s after the last ring";
    EXPECT_EQ(stage->EnemyKill, 0);
    EXPECT_FALSE(board->HasRemoved) << "the hidden objects take the cells, no refill";
}

// Block rates of 0 and 1 make the random roll certain. The piece starts with 5 hit points, so 99
// damage must stop at 0 and not go negative.
struct PlayerHitCase {
    const char* name;
    float blockRate;
    int hpAfter;
};

class BombPlayerHitTest : public BombFixture, public ::testing::WithParamInterface<PlayerHitCase> {};

TEST_P(BombPlayerHitTest, ThePieceInTheBlastTakes99UnlessItBlocks) {
    Build(kFiveByFive);
    Put<BombManager>("Bomb", 2, 2, {1, 2, 0});
    board->Player->blockRate = GetParam().blockRate;
    ObjectsTurn();
    Run(3);
    EXPECT_TRUE(TurnOver());
    // The line is expected in both cases, so a blocked blast still has to reach the piece.
    EXPECT_TRUE(Logged("player bomb"));
    EXPECT_EQ(board->Player->hp, GetParam().hpAfter);
}

INSTANTIATE_TEST_SUITE_P(Blast, BombPlayerHitTest,
                         ::testing::Values(PlayerHitCase{"Struck", 0.f, 0}, PlayerHitCase{"Blocked", 1.f, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BombFixture, TagsOfAnyLengthButThreeKeepTheDefaults) {
    Build(kFiveByFive);
    for (const std::vector<std::int32_t>& tags : std::vector<std::vector<std::int32_t>>{{3, 2}, {3, 2, 0, 1}}) {
        auto* bomb = Put<BombManager>("Bomb", 2, 2, tags);
        EXPECT_EQ(bomb->time, 10) << tags.size();
        EXPECT_EQ(bomb->range, 9) << tags.size();
        EXPECT_EQ(bomb->CDText->GetText(), "10");
        // Frees the centre cell for the bomb of the next pass.
        bomb->DestorySelf(false, 0);
    }
}

class BombRadiusTest : public BombFixture, public ::testing::WithParamInterface<int> {};

// Zero and a negative radius must behave alike: there is no ring to wait for, yet the turn has to
// close and the bomb's own cell still becomes a hidden object.
TEST_P(BombRadiusTest, ABombWithoutRadiusStillEndsItsTurn) {
    Build(kFiveByFive);
    Put<BombManager>("Bomb", 2, 2, {1, GetParam(), 0});
    ObjectsTurn();
    Run(3);
    EXPECT_TRUE(TurnOver());
    EXPECT_EQ(At(2, 2)->templateKey, "Hidden");
    EXPECT_TRUE(All(KeysAt(1), "BlueGem")) << "no ring, nothing else removed";
    EXPECT_EQ(board->Player->hp, 5);
}

INSTANTIATE_TEST_SUITE_P(Radius, BombRadiusTest, ::testing::Values(0, -2));

TEST_F(BombFixture, ABombCaughtInAnotherBlastGoesWithoutBlastingAndTheTurnEnds) {
    Build({"BBBBB", "BBBBB", "B..BB", "BBBBB", "PBBBB"});
    // The first bomb reaches x = 0 to 2 and so takes the second one at (2, 2). Only the second
    // could reach (3, 2), which makes the gem there the proof that it never went off.
    Put<BombManager>("Bomb", 1, 2, {1, 1, 0});
    Put<BombManager>("Bomb", 2, 2, {1, 1, 0});
    ObjectsTurn();
    Run(4);
    EXPECT_TRUE(TurnOver()) << "the second bomb's turn is reported although it was removed";
    EXPECT_EQ(At(2, 2)->templateKey, "Hidden");
    EXPECT_EQ(At(3, 2)->templateKey, "BlueGem") << "the second bomb never blasted";
}

// Starts each test with a red bomb that has a count of 2 and a radius of 1. A fatal failure in
// SetUp makes googletest skip the test body, so the tests can use the pointer without checking it
// again.
class ColorBombFixture : public BombFixture {
protected:
    ColorBombManager* bomb = nullptr;
    void SetUp() override {
        BombFixture::SetUp();
        Build(kFiveByFive);
        bomb = Put<ColorBombManager>("ColorBombRed", 2, 2, {2, 1, 0});
        ASSERT_NE(bomb, nullptr);
    }
};

TEST_F(ColorBombFixture, TicksOnlyOnItsOwnColoursPowerFullEvents) {
    stage->NotifyPowerFull({0, 0, 0}, CollectPowerColor::Blue);
    EXPECT_EQ(bomb->time, 2);
    stage->NotifyPowerFull({0, 0, 0}, CollectPowerColor::Red);
    EXPECT_EQ(bomb->time, 1);
    EXPECT_EQ(bomb->CDText->GetText(), "1");
    ObjectsTurn();
    Run(0.1);
    EXPECT_TRUE(TurnOver()) << "counting on, its turn ends at once";
    EXPECT_EQ(bomb->time, 1) << "rounds do not count";
    // Two events on a count of 1: the second would take it to -1 if there were no lower limit.
    stage->NotifyPowerFull({0, 0, 0}, CollectPowerColor::Red);
    stage->NotifyPowerFull({0, 0, 0}, CollectPowerColor::Red);
    EXPECT_EQ(bomb->time, 0) << "never below 0";
}

TEST_F(ColorBombFixture, IsDeafOnceItIsBeingDestroyed) {
    // Taken while the bomb is still subscribed, so exactly one listener fewer is expected once it
    // is gone.
    const size_t listeners = stage->OnPowerFull.Count();
    // The 5 s delay keeps the object and its subscription alive for a while; an event in that time
    // must not change the count.
    bomb->DestorySelf(true, 5);
    stage->NotifyPowerFull({0, 0, 0}, CollectPowerColor::Red);
    EXPECT_EQ(bomb->time, 2);
    Run(5.1);
    EXPECT_EQ(stage->OnPowerFull.Count(), listeners - 1) << "the connection ends with the bomb";
    // Sent after the bomb has gone: the event must not reach a destroyed object.
    stage->NotifyPowerFull({0, 0, 0}, CollectPowerColor::Red);
}

TEST_F(ColorBombFixture, WithNothingElseInReachItsOwnCellIsStillRefilled) {
    // With a count of 1 and a radius of 0, one red event readies the bomb and its blast has no
    // neighbour to remove.
    bomb->SetTag({1, 0, 0});
    stage->NotifyPowerFull({0, 0, 0}, CollectPowerColor::Red);
    ASSERT_EQ(bomb->time, 0);
    eng::Ref<ColorBombManager> gone(bomb);
    const double t0 = eng::Time::time();
    ObjectsTurn();
    RunUntil(t0 + 3.5);
    ASSERT_TRUE(TurnOver());
    EXPECT_TRUE(gone->WaitDestory);
    // The turn's end ran the refill: the bomb's own cell got a gem.
    EXPECT_EQ(Kind(2, 2), 'B') << "no hole left in the board";
}

TEST_F(ColorBombFixture, ItsBlastSparesBombsWoundsElitesAndLeavesTheHolesToTheRefill) {
    // Makes room for the elite, the normal enemy and the second bomb, which all stand in the inner
    // ring.
    for (auto* cell : {At(1, 1), At(3, 3), At(1, 3)}) cell->DestorySelf(false, 0);
    auto* elite = dynamic_cast<TestEnemy*>(board->genrateObj(*Tpl("Test/Enemy").tpl, 1, 1));
    elite->Level = EnemyLevel::Elite;
    elite->hp = 12;
    // Held as a Ref because this enemy dies in the blast, and the check below must be able to tell
    // whether the object still exists.
    eng::Ref<TestEnemy> normal = dynamic_cast<TestEnemy*>(board->genrateObj(*Tpl("Test/Enemy").tpl, 3, 3));
    auto* other = Put<BombManager>("Bomb", 1, 3, {5, 1, 0});
    // Two red events take the count from 2 to 0; the blast itself waits for the objects' turn.
    stage->NotifyPowerFull({0, 0, 0}, CollectPowerColor::Red);
    stage->NotifyPowerFull({0, 0, 0}, CollectPowerColor::Red);
    const double t0 = eng::Time::time();
    ObjectsTurn();
    RunUntil(t0 + 2.1);
    EXPECT_EQ(elite->hp, 2) << "an elite takes 10, whatever its wound kind";
    EXPECT_EQ(At(1, 1), elite);
    EXPECT_EQ(At(1, 3), other) << "bombs are spared";
    EXPECT_EQ(At(3, 3), nullptr);
    EXPECT_TRUE(normal && normal->WaitDestory);
    EXPECT_EQ(At(2, 1), nullptr) << "gems removed, no hidden objects";
    EXPECT_EQ(stage->EnemyKill, 1) << "the normal monster counts as killed";
    // The opposite of the countdown bomb: no hidden objects fill these cells, so the board has to
    // know that it needs a refill.
    EXPECT_TRUE(board->HasRemoved);
    RunUntil(t0 + 3);
    EXPECT_TRUE(TurnOver());
}

}  // namespace
