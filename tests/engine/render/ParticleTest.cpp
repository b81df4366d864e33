/*
 * Checks how many particles live at a given time, how they start and move, and what geometry they
 * submit. Some tests let the engine's clock run with RunUntil, others call Emit and Simulate
 * directly to control the count and the steps. Start values come from the shared random source, so
 * tests that compare runs reset the engine and seed it first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

class ParticleTest : public EngineFixture {
protected:
    ParticleSystem* Make(Vec3 at = {0, 0, 0}) {
        GameObject* g = GameObject::Create("effect");
        g->transform().SetLocalPosition(at);
        auto* ps = g->AddComponent<ParticleSystem>();
        // A system plays on awake by default; stopping it lets a test set the fields before
        // anything is emitted.
        ps->Stop(true);
        return ps;
    }
};

TEST_F(ParticleTest, BurstEmitsItsCountAndTheParticlesDieAfterTheirLifetime) {
    ParticleSystem* ps = Make();
    ps->duration = 0.5f;
    ps->startLifetime = 1;
    // Twelve particles at the start and three more at 0.3 s, both within the duration of 0.5 s.
    ps->bursts = {{0, 12}, {0.3f, 3}};
    ps->Play();
    RunUntil(0.02);
    EXPECT_EQ(ps->particleCount(), 12);
    RunUntil(0.32);
    EXPECT_EQ(ps->particleCount(), 15);
    RunUntil(0.98);
    EXPECT_EQ(ps->particleCount(), 15);
    EXPECT_FALSE(ps->isPlaying()) << "emission ended with the duration";
    EXPECT_TRUE(ps->IsAlive());
    // The first twelve reach their lifetime of 1 s here, while the three from 0.3 s last until
    // about 1.3 s and are gone at the final check.
    RunUntil(1.02);
    EXPECT_EQ(ps->particleCount(), 3) << "the first burst lived exactly its lifetime";
    RunUntil(1.4);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, LoopingBurstRepeatsEachCycleAndRateIsExact) {
    ParticleSystem* ps = Make();
    ps->duration = 1;
    ps->loop = true;
    ps->startLifetime = 0.3f;
    ps->bursts = {{0.5f, 5}};
    ps->Play();
    // A burst comes 0.5 s into each cycle of 1 s and lives 0.3 s, so particles exist from 0.5 to
    // 0.8 s of a cycle: 5 at 0.6 s, none at 0.9 s, and 5 again at 1.6 and 2.6 s.
    struct At {
        double t;
        int count;
    } at[] = {{0.4, 0}, {0.6, 5}, {0.9, 0}, {1.6, 5}, {2.6, 5}};
    for (auto& a : at) {
        RunUntil(a.t);
        EXPECT_EQ(ps->particleCount(), a.count) << "at " << a.t;
    }

    ParticleSystem* rate = Make({5, 0, 0});
    rate->duration = 1;
    // Longer than the whole simulation, so no particle dies and the count equals the number
    // emitted.
    rate->startLifetime = 10;
    rate->rateOverTime = 50;
    rate->Play();
    // 100 steps of 0.02 s make 2 s, twice the duration; the second half must add nothing.
    for (int i = 0; i < 100; ++i) rate->Simulate(0.02f);
    EXPECT_EQ(rate->particleCount(), 50) << "50 a second for one second, then no more";
}

TEST_F(ParticleTest, StartValuesStayInTheirRangesAndRepeatWithTheSeed) {
    // Resets before seeding and creates the system afterwards, so each run starts from the same
    // point. The returned x positions stand for the run when runs are compared.
    auto run = [&](uint64_t seed) {
        Engine::Instance().Reset();
        Random::Seed(seed);
        ParticleSystem* ps = Make({1, 2, 0});
        ps->startSpeed = {2, 3};
        ps->startSize = {0.1f, 0.2f};
        ps->startLifetime = {1, 2};
        ps->startColor = ColorRange(Color(1, 0, 0, 1), Color(1, 1, 0, 1));
        ps->shape = ParticleShape::Circle;
        ps->radius = 0.5f;
        ps->Emit(40);
        std::vector<float> xs;
        for (auto& p : ps->Particles()) {
            float speed = p.vel.Length();
            EXPECT_GE(speed, 2 - 1e-4f);
            EXPECT_LE(speed, 3 + 1e-4f);
            EXPECT_GE(p.size, 0.1f);
            EXPECT_LE(p.size, 0.2f);
            EXPECT_GE(p.life, 1);
            EXPECT_LE(p.life, 2);
            // Both ends of the colour range share red 1 and blue 0, so only green may vary.
            EXPECT_FLOAT_EQ(p.color.r, 1);
            EXPECT_FLOAT_EQ(p.color.b, 0);
            EXPECT_LE((p.pos - Vec2{1, 2}).Length(), 0.5f + 1e-4f) << "starts inside the circle";
            // Circle emission flies outwards from the centre.
            Vec2 out = p.pos - Vec2{1, 2};
            // A dot product that is not negative means the velocity does not point back towards
            // the centre.
            EXPECT_GE(out.x * p.vel.x + out.y * p.vel.y, -1e-4f);
            xs.push_back(p.pos.x);
        }
        return xs;
    };
    auto a = run(5), b = run(5), c = run(6);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ParticleTest, ColourOverLifetimeAndGravity) {
    ParticleSystem* ps = Make();
    // Without a start speed, gravity alone moves the particle.
    ps->startSpeed = 0;
    ps->startLifetime = 1;
    ps->startColor = Color(1, 0.5f, 1, 1);
    ps->colorOverLifetime = {{0, Color(1, 1, 1, 1)}, {1, Color(1, 1, 1, 0)}};
    ps->gravity = 10;
    ps->Emit(1);
    // 50 steps of 0.01 s bring it to half its lifetime, where the lifetime colour has alpha 0.5.
    // That colour multiplies the start colour, so green stays at 0.5 * 1.
    for (int i = 0; i < 50; ++i) ps->Simulate(0.01f);
    ASSERT_EQ(ps->particleCount(), 1);
    Color c = ps->ColorOf(ps->Particles()[0]);
    EXPECT_NEAR(c.a, 0.5f, 1e-4);
    EXPECT_NEAR(c.g, 0.5f, 1e-6);
    // Falls about g t^2 / 2 = 1.25 in half a second.
    EXPECT_NEAR(ps->Particles()[0].pos.y, -1.25f, 0.05f);
    EXPECT_FLOAT_EQ(ps->Particles()[0].pos.x, 0);
}

// Motion is worked out only when someone looks; looking every step or only
// at the end must give the very same particles and leave the random source
// where it was, while emitters grow, shrink, fall and run into their cap.
TEST_F(ParticleTest, ParticlesSeenLateAreThoseSeenEveryStep) {
    struct Case {
        const char* name;
        ParticleShape shape;
        float gravity, rate;
        int burst, maxParticles;
        bool loop;
        float duration;
    } cases[] = {
        {"falling bursts", ParticleShape::Point, 9.8f, 0, 30, 500, false, 3},
        {"looping rate at its cap", ParticleShape::Circle, 2, 120, 0, 25, true, 0.7f},
        {"rate and bursts, no gravity", ParticleShape::Point, 0, 40, 12, 500, true, 0.7f},
    };
    // Uneven steps, used in turn, so that motion worked out late has to follow the real step
    // sequence and not an average.
    const float steps[] = {0.02f, 1 / 60.f, 0.013f, 0.05f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With lookEachStep false, lookAt names the one step that reads the particles midway; -1
        // leaves only the reading at the end.
        auto run = [&](bool lookEachStep, int lookAt) {
            Engine::Instance().Reset();
            Random::Seed(77);
            ParticleSystem* ps = Make({1, -2, 0});
            ps->shape = c.shape;
            ps->gravity = c.gravity;
            ps->rateOverTime = c.rate;
            // The 120 steps add up to about 2.99 s. The burst at 2.6 s leaves particles in the air
            // at the end of the case that does not loop; in a cycle of 0.7 s it lies beyond the
            // end.
            if (c.burst > 0) ps->bursts = {{0, c.burst}, {0.4f, c.burst}, {2.6f, c.burst}};
            ps->maxParticles = c.maxParticles;
            ps->loop = c.loop;
            ps->duration = c.duration;
            ps->startLifetime = {0.2f, 0.9f};
            ps->startSpeed = {1, 4};
            ps->Play();
            std::vector<int> counts;
            for (int i = 0; i < 120; ++i) {
                // The emitter grows half-way: its scale enters speed and gravity.
                if (i == 50) ps->transform().SetLocalScale({1.5f, 1.5f, 1});
                ps->Simulate(steps[i % 4]);
                // Called only for its effect of bringing the motion up to date. The count below is
                // read in both kinds of run, so it is not what sets them apart.
                if (lookEachStep || i == lookAt) (void)ps->Particles();
                counts.push_back(ps->particleCount());
            }
            std::vector<float> seen;
            for (auto& p : ps->Particles()) seen.insert(seen.end(), {p.pos.x, p.pos.y, p.vel.x, p.vel.y, p.age});
            // The tuple keeps a copy of the random engine; two equal engines will go on to give
            // the same draws.
            return std::make_tuple(counts, seen, Random::Engine());
        };
        auto every = run(true, -1);
        EXPECT_FALSE(std::get<1>(every).empty()) << "something is still flying at the end";
        // Step 37 lies before the change of scale at step 50 and step 90 after it, so motion is
        // caught up on either side of the change as well as across it.
        for (int lookAt : {-1, 37, 90}) {
            auto late = run(false, lookAt);
            EXPECT_EQ(std::get<0>(late), std::get<0>(every)) << "looked at step " << lookAt;
            EXPECT_EQ(std::get<1>(late), std::get<1>(every)) << "looked at step " << lookAt;
            EXPECT_TRUE(std::get<2>(late) == std::get<2>(every)) << "the random source moved differently";
        }
    }
}

TEST_F(ParticleTest, StopEndsEmissionAndClearRemovesParticles) {
    ParticleSystem* ps = Make();
    ps->loop = true;
    ps->rateOverTime = 100;
    // Outlasts the test, so an unchanged count after Stop means that nothing was emitted, not that
    // births and deaths balanced.
    ps->startLifetime = 5;
    ps->Play();
    RunUntil(0.2);
    int n = ps->particleCount();
    EXPECT_GT(n, 0);
    ps->Stop();
    RunUntil(0.4);
    EXPECT_EQ(ps->particleCount(), n);
    // A stopped system counts as alive while particles remain; Clear then removes those.
    EXPECT_TRUE(ps->IsAlive());
    ps->Clear();
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, SubmitsOneTexturedQuadPerParticle) {
    // The layer names are shared by the whole process, so they are put back at the end for the
    // tests that follow.
    auto savedLayers = SortingLayers::Names();
    SortingLayers::Set({"Default", "Effect"});
    ParticleSystem* ps = Make();
    ps->sortingLayer = "Effect";
    ps->sortingOrder = 4;
    ps->startSize = 0.5f;
    ps->startSpeed = 0;
    ps->startColor = Color(0, 1, 0, 0.5f);
    ps->Emit(3);
    RenderList list;
    ps->Submit(list);
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCmd& cmd = list.commands[0];
    EXPECT_EQ(cmd.kind, DrawCmd::Kind::Geometry);
    EXPECT_FALSE(cmd.canvas);
    EXPECT_EQ(cmd.sortingLayer, SortingLayers::IndexOf("Effect"));
    EXPECT_EQ(cmd.order, 4);
    // Three particles give 3 * 4 vertices and 3 * 6 indices, two triangles a quad, all in one
    // command.
    ASSERT_EQ(cmd.vertices.size(), 12u);
    ASSERT_EQ(cmd.indices.size(), 18u);
    // A particle of size 0.5 at the origin reaches 0.25 to each side.
    EXPECT_FLOAT_EQ(cmd.vertices[0].pos.x, -0.25f);
    EXPECT_FLOAT_EQ(cmd.vertices[2].pos.y, 0.25f);
    EXPECT_EQ(cmd.vertices[5].color, Color(0, 1, 0, 0.5f));
    ps->Clear();
    RenderList empty;
    // With no particles there is no command at all, not an empty one.
    ps->Submit(empty);
    EXPECT_TRUE(empty.commands.empty());
    SortingLayers::Set(savedLayers);
}

TEST_F(ParticleTest, ReadFromATemplate) {
    // A pair of values gives the two ends of a range, and a colour may be a hex text or a list of
    // channels from 0 to 255.
    WriteAsset("Prefabs/Test/Sparks.json", R"({"name": "Sparks", "components": [{"type": "ParticleSystem",
        "duration": 0.2, "startLifetime": [0.5, 0.8], "startSpeed": [1, 2], "startColor": ["#ffffff", [255, 200, 0]],
        "colorOverLifetime": [{"time": 0, "color": "#ffffffff"}, {"time": 1, "color": "#ffffff00"}],
        "bursts": [{"time": 0, "count": 8}], "shape": "Circle", "radius": 0.2, "gravity": 3}]})");
    auto tpl = Resources::LoadTemplate("Prefabs/Test/Sparks");
    ASSERT_TRUE(tpl) << Resources::LastError();
    auto* ps = GameObject::Instantiate(*tpl)->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_TRUE(ps->isPlaying()) << "plays on awake by default";
    EXPECT_FLOAT_EQ(ps->startLifetime.min, 0.5f);
    EXPECT_FLOAT_EQ(ps->startColor.max.g, 200 / 255.f);
    RunUntil(0.02);
    EXPECT_EQ(ps->particleCount(), 8);

    WriteAsset("Prefabs/Test/BadSparks.json",
               R"({"name": "BadSparks", "components": [{"type": "ParticleSystem", "shape": "Square"}]})");
    // A single bad field refuses the whole template, and the error names that field.
    EXPECT_FALSE(Resources::LoadTemplate("Prefabs/Test/BadSparks"));
    EXPECT_NE(Resources::LastError().find("shape"), std::string::npos);
}
