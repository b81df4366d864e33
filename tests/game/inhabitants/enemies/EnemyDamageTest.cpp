/*
 * Checks what a hit does to a monster: whether it counts, how much it reports, and how the
 * preview, the hit point display and the dying body follow. WoundTest strikes a fresh monster
 * directly through DirectDamage, so the rule is tested apart from the battle flow. The chain tests
 * draw a board, link cells in walking order, set the step to PlayerLink, confirm, and then let
 * simulated time pass before they read results.
 */
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/ObjStatusScript.h"
#include "tests/game/inhabitants/enemies/EnemyKit.h"

namespace {

// One hit on a monster at (1, 5) with the piece in column 0. expectedDamage is both the damage
// reported and the hit points lost, so it is capped by what the monster has left.
struct WoundCase {
    const char* name;
    const char* key;
    ObjectTypeEnum linkType;
    int pieceRow;
    int damage;
    int expectedDamage;
    bool dead;
};

class WoundTest : public EnemyFixture, public ::testing::WithParamInterface<WoundCase> {};

// The monster stands in row 5 of a one-column-wide pair; the piece in `pieceRow`.
TEST_P(WoundTest, WoundKindAndWeakSideDecideWhetherAHitCounts) {
    const WoundCase& c = GetParam();
    auto rows = Grid(2, 9);
    Put(rows, 0, c.pieceRow, 'P');
    BuildWith(rows, {});
    EnemyBase* e = Born(c.key, 1, 5);
    // Taken before the hit, because HP() already shows the loss when the checks run.
    int hp = e->HP();
    // There is no real chain here, so the board's link type is set by hand to agree with the type
    // passed to DirectDamage.
    board->currentLinkType = c.linkType;
    BattleActiveResult ar;
    ar.Damage = c.damage;
    AttackResult r = e->DirectDamage(board->Player.Get(), c.linkType, ar, false);
    EXPECT_EQ(r.Damage, c.expectedDamage);
    EXPECT_EQ(r.IsDead, c.dead);
    EXPECT_EQ(e->IsDead(), c.dead);
    EXPECT_EQ(e->HP(), hp - c.expectedDamage);
    EXPECT_EQ(r.AnimStatus, LiveAnimStatus::NormalAttack);
    // IgnoreSource passes every test.
    if (c.expectedDamage == 0 && !c.dead) {
        // The first hit took nothing, so hp is still the current value and the forced hit can be
        // checked against it.
        AttackResult forced = e->DirectDamage(nullptr, ObjectTypeEnum::None, ar, true);
        EXPECT_EQ(forced.Damage, std::min(c.damage, hp));
    }
}

// NormalSlime has 3 hit points: 3 damage kills, and 9 damage also reports 3. The monster stands in
// row 5, so WhiteSlime is hurt from row 4 but not from rows 5 or 7, and BigSquareSlime is hurt
// from row 6 but not from row 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, WoundTest,
    ::testing::Values(WoundCase{"RedChainHurtsRedWound", "RedSlime", ObjectTypeEnum::RedGem, 0, 2, 2, false},
                      WoundCase{"BlueChainMissesRedWound", "RedSlime", ObjectTypeEnum::BlueGem, 0, 2, 0, false},
                      WoundCase{"NoColourYetMissesRedWound", "RedSlime", ObjectTypeEnum::None, 0, 2, 0, false},
                      WoundCase{"AnyChainHurtsNoWound", "NormalSlime", ObjectTypeEnum::GreenGem, 0, 1, 1, false},
                      WoundCase{"EqualDamageKills", "NormalSlime", ObjectTypeEnum::BlueGem, 0, 3, 3, true},
                      WoundCase{"MoreDamageReportsOnlyTheHp", "NormalSlime", ObjectTypeEnum::BlueGem, 0, 9, 3, true},
                      WoundCase{"WeakDownPieceBelow", "WhiteSlime", ObjectTypeEnum::BlueGem, 4, 1, 1, false},
                      WoundCase{"WeakDownPieceLevel", "WhiteSlime", ObjectTypeEnum::BlueGem, 5, 1, 0, false},
                      WoundCase{"WeakDownPieceAbove", "WhiteSlime", ObjectTypeEnum::BlueGem, 7, 1, 0, false},
                      WoundCase{"WeakUpPieceAbove", "BigSquareSlime", ObjectTypeEnum::BlueGem, 6, 1, 1, false},
                      WoundCase{"WeakUpPieceBelow", "BigSquareSlime", ObjectTypeEnum::BlueGem, 0, 1, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyFixture, AHitThatDoesNotCountUsesUpNoneOfTheChain) {
    BuildWith({"PBBr"}, {{'r', "RedSlime"}});
    EnemyBase* slime = Monster(3, 0);
    // The slime's own cell, x = 3, is the last link, so the chain does reach it.
    for (int x = 1; x <= 3; ++x) Link(x, 0);
    bm->CurrentStep = BattleManager::Step::PlayerLink;
    ASSERT_EQ(bm->ConfirmLink(), 1);
    Run(12);
    EXPECT_EQ(slime->HP(), 4) << "a blue chain cannot hurt a red wound";
    EXPECT_EQ(board->Player->BattlePos, (BattleIntPair{2, 0}));
}

// The slime has 3 hit points. An offer of 2 previews as -2 and stays so when the offer rises to 7;
// after FinishLink the 7 is read and capped to -3, which kills.
TEST_F(EnemyFixture, ThePreviewRemembersTheChainsDamageUntilTheChainEnds) {
    BuildWith({"PBBBBn"}, {{'n', "NormalSlime"}});
    EnemyBase* slime = Monster(5, 0);
    for (int x = 1; x <= 2; ++x) Link(x, 0);
    // Starts as true so that the first test shows ActiveTest clearing the flag, not merely leaving
    // it alone.
    bool kill = true;
    board->activeResult.Damage = 2;
    EXPECT_EQ(slime->ActiveTest(ObjectTypeEnum::None, kill).Damage, -2);
    EXPECT_FALSE(kill);
    board->activeResult.Damage = 7;
    EXPECT_EQ(slime->ActiveTest(ObjectTypeEnum::None, kill).Damage, -2) << "the first test's damage is kept";
    slime->FinishLink();
    EXPECT_EQ(slime->ActiveTest(ObjectTypeEnum::None, kill).Damage, -3);
    EXPECT_TRUE(kill);
}

TEST_F(EnemyFixture, TheHitPointDisplayChangesOnlyWhenRefreshed) {
    BuildWith({"Pn"}, {{'n', "NormalSlime"}});
    EnemyBase* slime = Monster(1, 0);
    std::vector<int> changed, viewed;
    eng::Object listener;
    slime->OnHpChanged.Subscribe(&listener, [&](int v) { changed.push_back(v); });
    slime->OnHpViewChanged.Subscribe(&listener, [&](int v) { viewed.push_back(v); });
    BattleActiveResult ar;
    ar.Damage = 1;
    slime->DirectDamage(nullptr, ObjectTypeEnum::None, ar, false);
    EXPECT_EQ(changed, std::vector<int>{2});
    EXPECT_TRUE(viewed.empty());
    // The mark is switched on first; otherwise finding it hidden after the refresh would prove
    // nothing.
    slime->ShowKillStatus(true);
    slime->RefreshStatusShow();
    EXPECT_EQ(viewed, std::vector<int>{2});
    auto* plate = dynamic_cast<ObjStatusScript*>(slime->Status.Get());
    ASSERT_NE(plate, nullptr);
    ASSERT_TRUE(plate->xmark);
    EXPECT_FALSE(plate->xmark->activeSelf()) << "refresh hides the kill mark";
}

TEST_F(EnemyFixture, AKilledMonsterFliesOffAndIsGoneAfterFiveSeconds) {
    BuildWith({"PBn"}, {{'n', "NormalSlime"}});
    // Held by Ref because the monster is destroyed during the test: the Ref then turns false,
    // where a raw pointer would dangle.
    eng::Ref<EnemyBase> slime = Monster(2, 0);
    board->Player->attack = 5;
    for (int x = 1; x <= 2; ++x) Link(x, 0);
    bm->CurrentStep = BattleManager::Step::PlayerLink;
    ASSERT_EQ(bm->ConfirmLink(), 1);
    // Long enough for the flight and the fade, but short of the removal, so the dead monster can
    // still be inspected. The later 6 seconds carry it past that point.
    Run(2.5);
    ASSERT_TRUE(slime);
    EXPECT_TRUE(slime->IsDead());
    EXPECT_TRUE(slime->WaitDestory);
    eng::Vec3 sprite = slime->ShowSprite()->transform().position();
    EXPECT_GT(std::abs(sprite.x - slime->transform().position().x), 1.5f) << "the sprite flew aside";
    EXPECT_LT(slime->ShowSprite()->color.a, 0.05f) << "and faded out";
    EXPECT_EQ(stage->EnemyKill, 1);
    Run(6);
    EXPECT_FALSE(slime);
}

}  // namespace
