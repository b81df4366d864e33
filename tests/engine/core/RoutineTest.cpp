/*
 * Steps coroutine routines through engine frames with chosen time steps and checks when they
 * resume and what ends them. Small components supply the coroutines; a test starts one with
 * StartRoutine, advances time with Frame or RunUntil, then reads the counters and marks the
 * routine left behind. The first group covers waits, nesting and stopping from outside. The second
 * covers conditions given to Until that capture state, start further routines or stop them all.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {
struct Recorder : Component {
    std::vector<double> marks;
    Routine TwoHalves() {
        co_await Wait(0.5f);
        marks.push_back(Scheduler::Now());
        co_await Wait(0.5f);
        marks.push_back(Scheduler::Now());
    }
    // The coroutine keeps a reference, not a copy, so the caller's counter must outlive the
    // routine.
    Routine Child(int& steps) {
        co_await Wait(0.1f);
        ++steps;
    }
    Routine Parent(int& steps) {
        co_await Child(steps);
        co_await Child(steps);
        marks.push_back(Scheduler::Now());
    }
    Routine Frames(int& n) {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            ++n;
        }
    }
    // Has no end of its own: only a stop from outside finishes it, which is what the stopping
    // tests need.
    Routine Forever(int& n) {
        for (;;) {
            co_await Wait(0.1f);
            ++n;
        }
    }
};
}  // namespace

class RoutineTest : public EngineFixture {};

// Steps are 0.003 s, so the first wait ends on the frame at 0.501, yet Now() must report its
// deadline, 0.5. The second wait counts from there and is due at 1.0; counted from the frame it
// would be due at 1.001 and miss the 1e-9 tolerance.
TEST_F(RoutineTest, ConsecutiveWaitsCarryExactDeadlines) {
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    r->StartRoutine(r->TwoHalves());
    // Frames of 0.03 s do not divide 0.5: leftover must be handed on, not lost.
    auto& e = Engine::Instance();
    while (Time::time() < 0.999 - 1e-9) e.Frame(0.001 * 3);
    // The clock stands at about 0.999 here, one frame short of the second deadline; the next frame
    // reaches 1.002.
    EXPECT_EQ(r->marks.size(), 1u);
    e.Frame(0.001 * 3);
    ASSERT_EQ(r->marks.size(), 2u);
    EXPECT_DOUBLE_EQ(r->marks[0], 0.5);
    EXPECT_NEAR(r->marks[1], 1.0, 1e-9);
}

TEST_F(RoutineTest, WaitResumesOnTheFirstFrameAtOrPastItsDeadline) {
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    r->StartRoutine(r->TwoHalves());
    auto& e = Engine::Instance();
    e.Frame(0.499);
    EXPECT_TRUE(r->marks.empty());
    e.Frame(0.002);  // 0.501
    EXPECT_EQ(r->marks.size(), 1u);
    e.Frame(0.498);  // 0.999
    EXPECT_EQ(r->marks.size(), 1u);
    e.Frame(0.002);  // 1.001
    EXPECT_EQ(r->marks.size(), 2u);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItToItsEnd) {
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    int steps = 0;
    r->StartRoutine(r->Parent(steps));
    RunUntil(0.1);
    EXPECT_EQ(steps, 1);
    RunUntil(0.3);
    EXPECT_EQ(steps, 2);
    ASSERT_EQ(r->marks.size(), 1u);
    // Two waits of 0.1f follow each other. The tolerance is wider than for 0.5f because 0.1 has no
    // exact float value.
    EXPECT_NEAR(r->marks[0], 0.2, 1e-6);
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    int n = 0;
    r->StartRoutine(r->Frames(n));
    EXPECT_EQ(n, 0);
    Engine::Instance().Frame(0.02);
    EXPECT_EQ(n, 1);
    Engine::Instance().Frame(0.02);
    Engine::Instance().Frame(0.02);
    // The fourth frame finds the routine finished after its three steps, so n must stay at 3.
    Engine::Instance().Frame(0.02);
    EXPECT_EQ(n, 3);
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDestroyedOrDeactivated) {
    for (bool destroy : {true, false}) {
        // Each pass needs a fresh clock and scheduler, since the times below count from zero and
        // Count() must see this pass's routine alone.
        Engine::Instance().Reset();
        GameObject* g = GameObject::Create("r");
        auto* r = g->AddComponent<Recorder>();
        int n = 0;
        r->StartRoutine(r->Forever(n));
        RunUntil(0.35);
        EXPECT_EQ(n, 3);
        if (destroy)
            GameObject::Destroy(g);
        else
            g->SetActive(false);
        RunUntil(1.0);
        // By 0.35 the waits due at 0.1, 0.2 and 0.3 have ended. One further step is tolerated; a
        // routine still running would reach about 10 by 1.0.
        EXPECT_LE(n, 4) << (destroy ? "destroyed" : "deactivated");
        EXPECT_EQ(Scheduler::Instance().Count(), 0u);
        if (!destroy) {
            g->SetActive(true);
            RunUntil(1.5);
            EXPECT_LE(n, 4) << "a stopped routine does not come back with its object";
        }
    }
}

TEST_F(RoutineTest, HandleStopsOneRoutine) {
    auto* r = GameObject::Create("r")->AddComponent<Recorder>();
    int a = 0, b = 0;
    auto ha = r->StartRoutine(r->Forever(a));
    r->StartRoutine(r->Forever(b));
    RunUntil(0.25);
    ha.Stop();
    EXPECT_FALSE(ha.Running());
    RunUntil(0.55);
    // a stops at 0.25 after its steps at 0.1 and 0.2, while b goes on through 0.5.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 5);
}

namespace {
struct Waiter : Component {
    std::vector<int> seen;
    // Takes the pointer by value so that the coroutine owns a share of the flag for as long as it
    // waits.
    Routine WaitOn(std::shared_ptr<int> flag) {
        // Named first: g++ 12 destroys a capturing lambda written inside the
        // co_await expression twice (tools/check_sources.py rejects that form).
        auto ready = Until([flag] { return *flag != 0; });
        co_await ready;
        seen.push_back(*flag);
    }
};
// Starts routines from its condition and from its own run, many more than
// the scheduler had room for.
struct Spawner : Component {
    int conditionsAsked = 0, started = 0, finished = 0;
    Routine Short() {
        co_await Wait(0.01f);
        ++finished;
    }
    Routine Crowd() {
        // False on the first asking and true on the second, so the condition starts 100 routines
        // while it is being evaluated. The 50 started after the wait bring the total to 150, and
        // Crowd itself makes 151 finished.
        auto ready = Until([this] {
            for (int i = 0; i < 50; ++i, ++started) StartRoutine(Short());
            return ++conditionsAsked == 2;
        });
        co_await ready;
        for (int i = 0; i < 50; ++i, ++started) StartRoutine(Short());
        co_await Wait(0.05f);
        ++finished;
    }
};
// Its condition ends every routine, itself too.
struct Stopper : Component {
    int asked = 0;
    bool passed = false;
    Routine StopEverything() {
        // The condition still uses its captured pointer after StopAll returns, so the stop must
        // not free the closure while it runs. It then returns true, which means only the stop can
        // keep passed false.
        auto ready = Until([this] {
            Scheduler::Instance().StopAll();
            return ++asked > 0;
        });
        co_await ready;
        passed = true;
    }
};
}  // namespace

TEST_F(RoutineTest, AConditionThatStopsEveryRoutineEndsItsOwnToo) {
    auto* s = GameObject::Create("s")->AddComponent<Stopper>();
    s->StartRoutine(s->StopEverything());
    RunUntil(0.1);
    EXPECT_EQ(s->asked, 1);
    EXPECT_FALSE(s->passed) << "stopped while its condition was asked";
}

TEST_F(RoutineTest, RoutinesStartedByAConditionOrARoutineRunBesideIt) {
    auto* s = GameObject::Create("s")->AddComponent<Spawner>();
    s->StartRoutine(s->Crowd());
    RunUntil(0.3);
    EXPECT_EQ(s->conditionsAsked, 2);
    EXPECT_EQ(s->started, 150);
    EXPECT_EQ(s->finished, 151) << "every short one and the crowd itself";
}

TEST_F(RoutineTest, UntilWithACapturingPredicateKeepsItsCaptureAlive) {
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    auto flag = std::make_shared<int>(0);
    w->StartRoutine(w->WaitOn(flag));
    Engine::Instance().Frame(0.02);
    EXPECT_TRUE(w->seen.empty());
    EXPECT_EQ(flag.use_count(), 3) << "the routine's parameter and the waiting predicate";
    *flag = 7;
    Engine::Instance().Frame(0.02);
    EXPECT_EQ(w->seen, std::vector<int>{7});
    // Back to the test's own pointer: a finished routine must release both its parameter and its
    // predicate.
    EXPECT_EQ(flag.use_count(), 1);
}
