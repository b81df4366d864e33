/*
 * Plays the versus banner from start to end and checks pictures, mask, sign and music at chosen
 * moments. Init places the two given objects off to the sides and returns the banner's length;
 * after that only the clock drives it. The RunFor steps add up, so each check depends on the ones
 * before it.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/common/Global.h"
#include "game/presentation/VsShowScript.h"
#include "game/presentation/mainback/MainBackGroundManager.h"
#include "game/presentation/mainback/MainBackHelper.h"
#include "tests/support/EngineFixture.h"

namespace {

class VsShowTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Global::ResetToDefaults();
    }
    void TearDown() override {
        Global::ResetToDefaults();
        EngineFixture::TearDown();
    }
    void RunFor(double seconds) { RunUntil(eng::Time::time() + seconds); }
    static eng::Vec3 At(const eng::Ref<eng::GameObject>& g) { return g->transform().position(); }
};

TEST_F(VsShowTest, PicturesSlideInUnderTheSignAndTheMusicTurnsToTheBoss) {
    MainBackGroundManager* back = MainBackHelper::GetMainBack();
    ASSERT_NE(back, nullptr);
    auto tpl = eng::Resources::LoadTemplate("Prefabs/Battle/VsShow");
    ASSERT_TRUE(tpl) << eng::Resources::LastError();
    eng::Ref<VsShowScript> vs = eng::Component::Instantiate<VsShowScript>(*tpl);
    ASSERT_TRUE(vs);
    // References are held instead of raw pointers because the banner destroys both pictures; a
    // reference then tests false and does not dangle.
    eng::Ref<eng::GameObject> one = eng::GameObject::Create("hero");
    eng::Ref<eng::GameObject> other = eng::GameObject::Create("boss");

    EXPECT_FLOAT_EQ(vs->Init(one.Get(), other.Get()), 4.5f);
    EXPECT_EQ(At(one), eng::Vec3(-9, 3, 0));
    EXPECT_EQ(At(other), eng::Vec3(9, -3, 0));
    EXPECT_FLOAT_EQ(vs->ShowObjectMaterial, 0);

    RunFor(0.6);
    EXPECT_EQ(back->audio->clip, back->BossReadyClip);
    RunFor(0.6);
    EXPECT_NEAR(vs->mask->color.a, 0.75f, 0.01f);
    EXPECT_FLOAT_EQ(vs->vsImg->color.a, 1);
    EXPECT_NEAR(vs->vsImg->transform().localScale().x, 0.6f, 1e-4);
    EXPECT_NEAR(At(one).x, -2, 1e-3);
    EXPECT_NEAR(At(other).x, 2, 1e-3);

    // At 3.6 s the sign dissolves, the pictures leave and the boss music starts.
    RunFor(2.3);
    // 3.5 s have passed, just before the dissolve.
    EXPECT_TRUE(one);
    EXPECT_FLOAT_EQ(vs->ShowObjectMaterial, 0);
    RunFor(0.7);
    // At 4.2 s the banner may be gone already, which counts as fully dissolved.
    EXPECT_NEAR(vs ? vs->ShowObjectMaterial : 1.f, 1.f, 1e-4);
    EXPECT_FALSE(one);
    EXPECT_FALSE(other);
    RunFor(0.5);
    // The steps add up to 4.7 s, just past the 4.5 s that Init returned.
    EXPECT_FALSE(vs) << "the banner is gone before the refill stops waiting";
    EXPECT_EQ(back->audio->clip, back->BossClip);
}

}  // namespace
