/*
 * Runs tweens on the engine's simulated clock and checks values, callback counts and lifetimes at
 * exact times. RunUntil takes an absolute time and steps frames up to it, while the chaining test
 * calls Frame itself to choose uneven steps. A tween is created with its target, end value and
 * duration, and then chained calls set delay, ease, loop and callbacks before the first frame runs
 * it. Callbacks write to locals of the test, so those have to outlive the frames being run.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

class TweenTest : public EngineFixture {};

TEST_F(TweenTest, EasesArePinnedAtTheEnds) {
    // Walks the enum by number, so it relies on the values running from 0 without gaps and on
    // InOutElastic being the last; an ease placed after it would not be checked.
    for (int e = 0; e <= static_cast<int>(EaseType::InOutElastic); ++e) {
        EXPECT_FLOAT_EQ(Ease(static_cast<EaseType>(e), 0.f), 0.f) << e;
        EXPECT_FLOAT_EQ(Ease(static_cast<EaseType>(e), 1.f), 1.f) << e;
    }
    // OutQuad is 1 - (1 - t)^2, so 0.5 gives 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(Ease(EaseType::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Ease(EaseType::Linear, 0.25f), 0.25f);
    EXPECT_GT(Ease(EaseType::OutBack, 0.8f), 1.f);  // the overshoot
}

TEST_F(TweenTest, ValuesAtGivenTimesWithDelayAndEase) {
    struct Case {
        EaseType ease;
        double at;
        float expected;
    };
    // The move takes 0.4 s after a 0.2 s delay, so it ends at 0.6. At 0.4 it is (0.4 - 0.2) / 0.4
    // = 0.5 of the way: 5 of 10 when linear, 7.5 with OutQuad.
    const Case cases[] = {
        {EaseType::Linear, 0.1, 0.f},    // still in the delay
        {EaseType::Linear, 0.2, 0.f},    // delay just over
        {EaseType::Linear, 0.4, 5.f},    // halfway
        {EaseType::OutQuad, 0.4, 7.5f},  // halfway, eased
        {EaseType::Linear, 0.6, 10.f},   // done
        {EaseType::Linear, 0.9, 10.f},   // stays done
    };
    for (auto& c : cases) {
        // Each row's time is absolute, so the clock has to start again from zero; the object is
        // created after the reset for the same reason.
        Engine::Instance().Reset();
        GameObject* g = GameObject::Create("g");
        Tween::MoveLocal(g, {10, 0, 0}, 0.4f).SetDelay(0.2f).SetEase(c.ease);
        RunUntil(c.at);
        EXPECT_NEAR(g->transform().localPosition().x, c.expected, 1e-4) << "at " << c.at;
    }
}

TEST_F(TweenTest, CallbacksRunOnceAndOnTime) {
    GameObject* g = GameObject::Create("g");
    int completes = 0, updates = 0;
    double doneAt = -1;
    Tween::Scale(g, {2, 2, 2}, 0.1f).OnUpdate([&](float) { ++updates; }).OnComplete([&] {
        ++completes;
        doneAt = Time::time();
    });
    RunUntil(0.5);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(updates, 5);  // frames at 0.02 .. 0.10
    EXPECT_NEAR(doneAt, 0.1, 1e-9) << "a tween must not finish a frame late";
    EXPECT_EQ(g->transform().localScale(), Vec3(2, 2, 2));
}

TEST_F(TweenTest, ChainedTweenKeepsTheLeftoverTime) {
    GameObject* g = GameObject::Create("g");
    // 0.05 s then 0.05 s on 0.03 s frames: the second starts at exactly 0.05.
    Tween::MoveLocal(g, {1, 0, 0}, 0.05f).SetEase(EaseType::Linear).OnComplete([g] {
        // Starts from x = 1, where the first tween ended. g is captured by value because the
        // callback runs after this statement is over.
        Tween::MoveLocal(g, {2, 0, 0}, 0.05f).SetEase(EaseType::Linear);
    });
    Engine::Instance().Frame(0.03);
    Engine::Instance().Frame(0.03);  // 0.06: second tween is 0.01 in
    // The first tween ends 0.01 s before this frame does, and that rest goes to the second: 1 +
    // 0.01 / 0.05 = 1.2. Without the carry-over x would still be 1.
    EXPECT_NEAR(g->transform().localPosition().x, 1.2f, 1e-4);
    Engine::Instance().Frame(0.04);  // 0.10
    EXPECT_NEAR(g->transform().localPosition().x, 2.f, 1e-4);
}

// A setter or a completion that starts many tweens grows the list under the
// tween being run: each still runs to its end once.
TEST_F(TweenTest, TweensStartedFromCallbacksRunBesideTheirMaker) {
    GameObject* g = GameObject::Create("g");
    int made = 0, completes = 0;
    bool grown = false;
    auto more = [&] {
        for (int i = 0; i < 40; ++i, ++made) Tween::Value(g, 0, 1, 0.05f).OnComplete([&] { ++completes; });
    };
    Tween::Value(g, 0, 1, 0.06f).OnUpdate([&](float) {
        // The flag lets only the first update start more tweens; otherwise each frame would add
        // another 40.
        if (!std::exchange(grown, true)) more();
    });
    Tween::MoveLocal(g, {3, 0, 0}, 0.04f).SetEase(EaseType::Linear).OnComplete([&] {
        more();
        ++completes;
    });
    RunUntil(0.5);
    // Each tween from more() completes once, and the one extra is the move's own completion. A
    // lost or repeated callback would break the equality.
    EXPECT_EQ(completes, made + 1);
    // 40 from the first update and 40 from the move's completion.
    EXPECT_GE(made, 80);
    EXPECT_FLOAT_EQ(g->transform().localPosition().x, 3.f);
    EXPECT_EQ(Tween::Count(), 0u);
}

// A callback may end every tween, the one it belongs to too.
TEST_F(TweenTest, ACallbackThatCancelsEveryTweenEndsThemThere) {
    GameObject* g = GameObject::Create("g");
    int updates = 0, laterUpdates = 0;
    Tween::Value(g, 0, 1, 1.f).OnUpdate([&](float) {
        // The third update cancels while the list is being run. The second tween comes later in
        // that frame's order, so it has been updated only in the first two frames.
        if (++updates == 3) Tween::CancelAll();
    });
    Tween::Value(g, 0, 1, 1.f).OnUpdate([&](float) { ++laterUpdates; });
    RunUntil(0.5);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(laterUpdates, 2) << "the later one stops with the frame it was cancelled in";
    EXPECT_EQ(Tween::Count(), 0u);
}

TEST_F(TweenTest, DiesWithItsTarget) {
    GameObject* g = GameObject::Create("g");
    int completes = 0;
    Tween::Value(g, 0, 1, 1.f).OnComplete([&] { ++completes; });
    RunUntil(0.2);
    GameObject::Destroy(g);
    // Runs well past the 1 s the tween would have needed, so a completion that was merely late
    // would still be counted.
    RunUntil(2.0);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(Tween::Count(), 0u);
}

TEST_F(TweenTest, PingPongLoopsWithoutEnd) {
    GameObject* g = GameObject::Create("g");
    Tween::MoveLocal(g, {1, 0, 0}, 0.5f).SetEase(EaseType::Linear).SetLoopPingPong();
    RunUntil(0.5);
    EXPECT_NEAR(g->transform().localPosition().x, 1.f, 1e-3);
    RunUntil(1.0);
    EXPECT_NEAR(g->transform().localPosition().x, 0.f, 1e-3);
    RunUntil(10.24);
    // One way takes 0.5 s and a round trip 1 s. After ten round trips 0.24 s remain, and 0.24 /
    // 0.5 = 0.48 on the way out.
    EXPECT_NEAR(g->transform().localPosition().x, 0.48f, 1e-3);
    EXPECT_TRUE(Tween::IsTweening(g));
}

TEST_F(TweenTest, SplinePassesThroughItsPoints) {
    GameObject* g = GameObject::Create("g");
    // With a linear ease, half the time is half the path, which for three points is the middle
    // one, (1, 1, 0).
    Tween::MoveSpline(g, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 1.f).SetEase(EaseType::Linear);
    RunUntil(0.5);
    EXPECT_NEAR(g->transform().position().x, 1.f, 1e-4);
    EXPECT_NEAR(g->transform().position().y, 1.f, 1e-4);
    RunUntil(1.0);
    EXPECT_NEAR(g->transform().position().x, 2.f, 1e-4);
}
