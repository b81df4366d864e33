/*
 * Tests two particle effects shown when something is collected: a gem burst sized by its step, and
 * a power ball coloured by its type. The objects and their particle systems are built by hand and
 * assigned to the scripts before Init, which writes the settings that the tests read back. The
 * burst's own removal is checked by running the clock.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/BattleEnums.h"
#include "game/presentation/CollectPowerBallScript.h"
#include "game/presentation/GemCollectScript.h"
#include "tests/support/EngineFixture.h"

namespace {

class CollectEffectsTest : public EngineFixture {};

TEST_F(CollectEffectsTest, GemBurstGrowsWithItsStep) {
    struct Case {
        GemCollectScript::Step step;
        int burst;
        float minSpeed, maxSpeed;
    };
    const Case cases[] = {{GemCollectScript::Step::Small, 10, 0.5f, 1.5f},
                          {GemCollectScript::Step::Middle, 20, 1.f, 2.5f},
                          {GemCollectScript::Step::Big, 30, 1.5f, 4.f}};
    for (auto& c : cases) {
        auto* go = eng::GameObject::Create("burst");
        auto* script = go->AddComponent<GemCollectScript>();
        auto* main = eng::GameObject::Create("main", go)->AddComponent<eng::ParticleSystem>();
        auto* second = eng::GameObject::Create("second", go)->AddComponent<eng::ParticleSystem>();
        // The script works on the systems it is handed, so both must be assigned before Init
        // writes to them.
        script->psmain = main;
        script->pssecond = second;
        eng::Color bright(1, 0.5f, 0), dark(0.5f, 0, 0);
        script->Init(c.step, bright, dark);
        ASSERT_EQ(main->bursts.size(), 1u);
        EXPECT_EQ(main->bursts[0].count, c.burst);
        EXPECT_FLOAT_EQ(main->startSpeed.min, c.minSpeed);
        EXPECT_FLOAT_EQ(main->startSpeed.max, c.maxSpeed);
        // The colour range from dark to bright goes to both systems, whereas count and speed are
        // checked on the main one alone.
        for (auto* ps : {main, second}) {
            EXPECT_EQ(ps->startColor.min, dark);
            EXPECT_EQ(ps->startColor.max, bright);
        }
    }
}

// Play returns 1 s although the object lives for 3 s, so the returned time does not tell when the
// object is gone. No particle systems are assigned here, and Play must cope with that.
TEST_F(CollectEffectsTest, GemBurstDestroysItselfThreeSecondsAfterPlay) {
    auto* go = eng::GameObject::Create("burst");
    auto* script = go->AddComponent<GemCollectScript>();
    eng::Ref<eng::GameObject> ref(go);
    EXPECT_FLOAT_EQ(script->Play(), 1.f);
    RunUntil(2.9);
    EXPECT_TRUE(ref);
    RunUntil(3.1);
    EXPECT_FALSE(ref);
}

// Colour a is used for the middle of the nova and for the glow, and b for the end of the nova.
// None is coloured like White.
TEST_F(CollectEffectsTest, PowerBallColoursItsNovaAndGlow) {
    struct Case {
        CollectPowerColor color;
        eng::Color a, b;
    };
    const Case cases[] = {
        {CollectPowerColor::Blue, eng::Color::FromBytes(0, 186, 255), eng::Color::FromBytes(0, 117, 255)},
        {CollectPowerColor::Red, eng::Color::FromBytes(255, 31, 0), eng::Color::FromBytes(255, 0, 0)},
        {CollectPowerColor::Yellow, eng::Color::FromBytes(240, 255, 0), eng::Color::FromBytes(255, 222, 0)},
        {CollectPowerColor::Green, eng::Color::FromBytes(0, 255, 44), eng::Color::FromBytes(19, 210, 60)},
        {CollectPowerColor::White, eng::Color::White(), eng::Color::White()},
        {CollectPowerColor::None, eng::Color::White(), eng::Color::White()},
    };
    for (auto& c : cases) {
        auto* go = eng::GameObject::Create("ball");
        auto* ball = go->AddComponent<CollectPowerBallScript>();
        auto make = [&](const char* n) {
            auto* ps = eng::GameObject::Create(n, go)->AddComponent<eng::ParticleSystem>();
            // Keeps the systems from starting by themselves, so that the main one playing at the
            // end is the work of Init.
            ps->playOnAwake = false;
            return ps;
        };
        ball->psMain = make("main");
        ball->psNova = make("nova");
        ball->psGlow = make("glow");
        ball->Init(c.color);
        auto& g = ball->psNova->colorOverLifetime;
        // The nova fades from white through a at half its life to b; the size is asserted first
        // because the keys are then read by index.
        ASSERT_EQ(g.size(), 3u);
        EXPECT_EQ(g[0].color, eng::Color::White());
        EXPECT_FLOAT_EQ(g[1].time, 0.5f);
        EXPECT_EQ(g[1].color, c.a);
        EXPECT_EQ(g[2].color, c.b);
        EXPECT_EQ(ball->psGlow->startColor.min, c.a);
        // Equal minimum and maximum make the glow one flat colour instead of a random range.
        EXPECT_EQ(ball->psGlow->startColor.max, c.a);
        EXPECT_TRUE(ball->psMain->isPlaying());
    }
}

}  // namespace
