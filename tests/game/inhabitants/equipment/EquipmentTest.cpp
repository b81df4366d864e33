/*
 * Checks that worn equipment reaches a battle piece: first the contents of the sword and buckler
 * templates, then the attack, block rate and icons of pieces built from the player template. Wear
 * puts templates into the equipment slots of the shared GameManager, and FreshPiece makes a piece
 * and lets EquipmentBase::LoadWorn apply those slots to it. Wear therefore has to come before
 * FreshPiece; by itself it changes only the slots.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "game/common/Global.h"
#include "game/inhabitants/equipment/BucklerScript.h"
#include "game/inhabitants/equipment/IronSwordScript.h"
#include "game/inhabitants/player/PlayerBattleManager.h"
#include "game/state/GameManager.h"
#include "tests/support/EngineFixture.h"

namespace {

class EquipmentFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameManager::Reset();
        Global::ResetToDefaults();
    }
    void TearDown() override {
        // Comes before the engine's own teardown, the reverse of SetUp, so the game state that
        // holds loaded templates is reset while the engine fixture is still up.
        GameManager::Reset();
        EngineFixture::TearDown();
    }
    static std::shared_ptr<const eng::Template> Load(const std::string& path) {
        auto t = eng::Resources::LoadTemplate(path);
        // EXPECT rather than ASSERT, because the fatal gtest macros only compile in functions
        // returning void. A failed load is recorded with the loader's message and the null pointer
        // is still returned.
        EXPECT_TRUE(t) << path << ": " << eng::Resources::LastError();
        return t;
    }
    // A freshly loaded piece, as a battle start makes it, with the worn equipment applied.
    PlayerBattleManager* FreshPiece() {
        auto tpl = Load("Prefabs/Battle/Player/Player");
        auto* piece = eng::Component::Instantiate<PlayerBattleManager>(*tpl);
        // Base values are assigned before LoadWorn adds the bonuses; in the other order these
        // assignments would wipe the equipment's effect.
        piece->attack = GameManager::Instance().PlayerBasic.Attack;
        piece->blockRate = 0;
        EquipmentBase::LoadWorn(*piece);
        return piece;
    }
    // Both slots are overwritten on every call and a null name empties its slot, so Wear(nullptr,
    // nullptr) takes everything off.
    void Wear(const char* weapon, const char* shield) {
        auto& e = GameManager::Instance().Equipments;
        e.WeaponModel = weapon ? Load(Global::WeaponDataPath + weapon) : nullptr;
        e.ShieldModel = shield ? Load(Global::ShieldDataPath + shield) : nullptr;
    }
};

TEST_F(EquipmentFixture, TheTemplatesCarryTheirKeysFamiliesAndTexts) {
    auto sword = Load(Global::WeaponDataPath + "IronSword");
    auto buckler = Load(Global::ShieldDataPath + "Buckler");
    const auto* s = EquipmentBase::Of<IronSwordScript>(sword);
    const auto* b = EquipmentBase::Of<BucklerScript>(buckler);
    ASSERT_TRUE(s && b);
    EXPECT_EQ(EquipmentBase::Of<ShieldBase>(sword), nullptr) << "a sword is no shield";
    EXPECT_EQ(s->EquipmentKey, "IronSword");
    EXPECT_EQ(s->EquipmentType, ItemType::Weapon);
    EXPECT_EQ(s->Name(), "铁片剑");
    EXPECT_EQ(s->GetBasicDesc(), "攻击力+1");
    EXPECT_EQ(s->GetAdvanceDesc(), "对普通怪物的攻击力+1");
    EXPECT_EQ(s->GetActiveDesc(), "下回合攻击力+2");
    EXPECT_FALSE(s->BasicMaterials.empty());
    for (auto& m : s->BasicMaterials) EXPECT_NE(m.Material(), nullptr);
    EXPECT_TRUE(s->ShowSprite);
    EXPECT_EQ(b->EquipmentKey, "Buckler");
    EXPECT_EQ(b->EquipmentType, ItemType::Shield);
    EXPECT_EQ(b->Name(), "小圆盾");
    EXPECT_EQ(b->GetBasicDesc(), "有一定几率格挡攻击");
    EXPECT_EQ(b->GetAdvanceDesc(), "提供格挡的几率");
    EXPECT_EQ(b->GetActiveDesc(), "下个回合格挡所有攻击");
    // Every placeholder has to be filled, not just the first: "{0}+{0}" with 12 becomes "12+12".
    EXPECT_EQ(EquipmentBase::FormatValue("{0}+{0}", 12), "12+12");
}

struct WornCase {
    const char* name;
    const char* weapon;
    const char* shield;
    int attack;
    float block;
};

class WornEquipmentTest : public EquipmentFixture, public ::testing::WithParamInterface<WornCase> {};

TEST_P(WornEquipmentTest, EachBattleAppliesTheWornEffectsOnceToAFreshPiece) {
    const WornCase& c = GetParam();
    GameManager::Instance().PlayerBasic.Attack = 0;
    Wear(c.weapon, c.shield);
    // Two battles with the same equipment catch a bonus that piles up in shared state: with the
    // sword, attack must be 0 + 1 = 1 both times, not 2 in the second round.
    for (int battle = 0; battle < 2; ++battle) {
        PlayerBattleManager* piece = FreshPiece();
        EXPECT_EQ(piece->Attack(), c.attack) << battle;
        EXPECT_FLOAT_EQ(piece->BlockRate(), c.block) << battle;
        EXPECT_EQ(piece->WeaponIcon->sprite->Path(), c.weapon ? "Sprites/Player/IronSword" : "Sprites/Player/Weapon")
            << "without a weapon the template picture stays";
        EXPECT_EQ(piece->ShieldIcon->sprite->Path(), c.shield ? "Sprites/Player/Buckler" : "Sprites/Player/Shield");
    }
}

INSTANTIATE_TEST_SUITE_P(Slots, WornEquipmentTest,
                         ::testing::Values(WornCase{"Nothing", nullptr, nullptr, 0, 0.f},
                                           WornCase{"Sword", "IronSword", nullptr, 1, 0.f},
                                           WornCase{"Buckler", nullptr, "Buckler", 0, 0.15f},
                                           WornCase{"Both", "IronSword", "Buckler", 1, 0.15f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EquipmentFixture, TheBucklerBlocksAboutOneHitInSeven) {
    Wear(nullptr, "Buckler");
    PlayerBattleManager* piece = FreshPiece();
    // Enough hit points to outlast the loop: even if none of the 2000 one-point hits were blocked,
    // 98000 would remain.
    piece->hp = 100000;
    BattleActiveResult hit;
    hit.Damage = 1;
    int blocked = 0;
    const int n = 2000;
    for (int i = 0; i < n; ++i)
        if (piece->DirectDamage(nullptr, ObjectTypeEnum::Enemy, hit, false).Resulttype ==
            AttackResult::ResultType::Block)
            ++blocked;
    // Accepts roughly 240 to 360 blocks out of 2000. The share's standard deviation at 0.15 is
    // about 0.008, so the margin is nearly four deviations and chance failures are rare.
    EXPECT_NEAR(static_cast<double>(blocked) / n, 0.15, 0.03);
    Wear(nullptr, nullptr);
    EXPECT_FLOAT_EQ(FreshPiece()->BlockRate(), 0.f) << "taken off, no block chance in the next battle";
}

}  // namespace
