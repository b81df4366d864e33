/*
 * Checks the authored player template rather than a piece built in code: it is loaded and
 * instantiated, and the references that battle code follows are tested on the copy. Fatal
 * assertions guard each pointer before the lines that use it. The same copy then shows its trail
 * and produces a banner with VsShowObject, which is measured against the figure's root.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/Global.h"
#include "game/inhabitants/player/PlayerAnimatorScript.h"
#include "game/inhabitants/player/PlayerBattleManager.h"
#include "game/state/GameManager.h"
#include "tests/support/EngineFixture.h"

class PlayerTemplateTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameManager::Reset();
        Global::ResetToDefaults();
    }
    void TearDown() override {
        GameManager::Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(PlayerTemplateTest, TheHeroTemplateWiresItsFigure) {
    auto tpl = eng::Resources::LoadTemplate("Prefabs/Battle/Player/Player");
    ASSERT_TRUE(tpl) << eng::Resources::LastError();
    auto* copy = eng::GameObject::Instantiate(*tpl);
    auto* player = copy->GetComponent<PlayerBattleManager>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->objectType, ObjectTypeEnum::Player);
    EXPECT_FLOAT_EQ(player->MoveSpeed(), 0.5f);
    ASSERT_TRUE(player->_anim);
    ASSERT_TRUE(player->unit);
    ASSERT_TRUE(player->root);
    ASSERT_TRUE(player->moveSmoke);
    EXPECT_FALSE(player->moveSmoke->isPlaying()) << "the puff waits for the first step";
    ASSERT_TRUE(player->WeaponIcon);
    ASSERT_TRUE(player->ShieldIcon);
    EXPECT_TRUE(player->WeaponIcon->sprite);
    EXPECT_TRUE(player->ShieldIcon->sprite);
    // Animator parameters are looked up by string, so a renamed one would still compile; this list
    // is what catches it in the template's controller.
    for (auto* p : {"RunState", "AttackState", "NormalState", "AttackSpeed", "Attack", "Die", "EditChk"})
        EXPECT_TRUE(player->_anim->HasParameter(p)) << p;
    auto* trail = player->unit->GetComponent<PlayerAnimatorScript>();
    ASSERT_NE(trail, nullptr);
    ASSERT_TRUE(trail->trail);
    EXPECT_FALSE(trail->trail->activeSelf()) << "the trail starts hidden";
    trail->ShowTrail();
    EXPECT_TRUE(trail->trail->activeSelf());

    auto* banner = player->VsShowObject("Effect", 10);
    ASSERT_NE(banner, nullptr);
    auto s = banner->transform().localScale();
    // Width is compared with the root's own scale, not a fixed number, so resizing the figure in
    // the template keeps the test valid. Depth is flattened to 0.
    EXPECT_FLOAT_EQ(s.x, 2 * player->root->transform().localScale().x);
    EXPECT_FLOAT_EQ(s.z, 0);
    auto parts = banner->GetComponentsInChildren<eng::SpriteRenderer>(true);
    ASSERT_FALSE(parts.empty());
    for (auto* r : parts) {
        EXPECT_EQ(r->sortingLayer, "Effect");
        // The order passed in, 10, is a lower bound: parts may be stacked above it, but none may
        // fall below.
        EXPECT_GE(r->sortingOrder, 10);
    }
}
