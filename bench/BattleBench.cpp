// One battle frame while the hero walks a chain on a 9 x 9 board, headless:
// the board, the player's moves, gem bursts, power balls, the chain line and
// the canvas, built into a render list each frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "bench/AllocCounter.h"
#include "engine/app/Engine.h"
#include "engine/app/ScriptRunner.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/FrameBuilder.h"
#include "game/GameRegistration.h"
#include "game/battle/BattleManager.h"
#include "game/common/Global.h"
#include "game/state/GameManager.h"

namespace {

BattleManager* ActiveBattle() { return eng::World::ActiveScene()->FindObjectOfType<BattleManager>(); }

// Opens stage 1-3 (9 x 9, a red chain of three in front of the hero) and
// confirms the chain; returns the battle, now in link activation.
BattleManager* StartActivation() {
    auto& engine = eng::Engine::Instance();
    engine.Reset();
    eng::Random::Seed(3);
    Global::ResetToDefaults();
    GameManager::Reset();
    GameManager::Instance().CurrentBattleStage = "1-3";
    eng::ScriptRunner runner;
    if (!runner.RunText("scene Battle\nwait 0.5\ncells 4,0 4,1 3,2 4,3\nconfirm", "bench")) return nullptr;
    BattleManager* battle = ActiveBattle();
    return battle && battle->CurrentStep == BattleManager::Step::LinkActive ? battle : nullptr;
}

// Runs `frame` once an iteration over the frames of the walk, starting the
// next walk outside the measurement each time one ends.
template <class Frame>
void OverWalks(benchmark::State& state, Frame frame) {
    eng::Log::SetEcho(false);
    game::RegisterGame();
    auto& engine = eng::Engine::Instance();
    engine.SetBackend(std::make_unique<eng::HeadlessBackend>());
    BattleManager* battle = StartActivation();
    if (!battle) {
        state.SkipWithError("the battle did not reach link activation");
        return;
    }
    for (auto _ : state) {
        frame(engine);
        if (battle->CurrentStep != BattleManager::Step::LinkActive) {
            state.PauseTiming();
            battle = StartActivation();
            state.ResumeTiming();
            if (!battle) {
                state.SkipWithError("the battle did not reach link activation");
                break;
            }
        }
    }
    engine.SetBackend(nullptr);
    engine.Reset();
}

void BM_BattleLinkActiveFrame(benchmark::State& state) {
    OverWalks(state, [](eng::Engine& engine) { engine.Frame(1.0 / 60); });
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BattleLinkActiveFrame)->Unit(benchmark::kMicrosecond);

// The same frames of the walk with the render list a window draws, and the
// heap allocations a frame makes (allocs, per frame over whole walks).
void BM_LinkActivationFrame(benchmark::State& state) {
    eng::RenderList list;
    uint64_t allocs = 0;
    OverWalks(state, [&](eng::Engine& engine) {
        uint64_t before = bench::AllocationCount();
        engine.Frame(1.0 / 60);
        eng::FrameBuilder::Build(list);
        allocs += bench::AllocationCount() - before;
    });
    state.counters["allocs"] =
        static_cast<double>(allocs) / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BM_LinkActivationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
