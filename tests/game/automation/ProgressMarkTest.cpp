#include <gtest/gtest.h>

#include "game/automation/BattleSession.h"
#include "tests/game/battle/BattleTestKit.h"

namespace {

// The stuck rule's progress: a boss hurt below its lowest yet moves the
// battle on; the same boss healed, or hurt back only to that lowest, does not.
TEST_F(BattleFixture, ABossHurtBelowItsLowestYetIsProgressAndAHealIsNot) {
    Build({"PBE", "BBE"});
    auto* boss = AtAs<TestEnemy>(2, 0);
    auto* plain = AtAs<TestEnemy>(2, 1);
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(plain, nullptr);
    boss->Level = EnemyLevel::Boss;
    ProgressMark progress;
    const std::string start = progress.Of(*bm);
    EXPECT_EQ(progress.Of(*bm), start) << "nothing happened";

    plain->hp = 2;
    EXPECT_EQ(progress.Of(*bm), start) << "a plain monster's wound alone is no progress";

    boss->hp = 2;
    const std::string hurt = progress.Of(*bm);
    EXPECT_NE(hurt, start);
    boss->hp = 3;
    EXPECT_EQ(progress.Of(*bm), hurt) << "healed";
    boss->hp = 2;
    EXPECT_EQ(progress.Of(*bm), hurt) << "back to its lowest";
    boss->hp = 1;
    EXPECT_NE(progress.Of(*bm), hurt);
}

}  // namespace
