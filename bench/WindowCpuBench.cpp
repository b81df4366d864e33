// What a window costs while nothing happens in it: the process's CPU share
// over ten seconds of a battle at 540 x 960 and 60 frames a second, on SDL's
// dummy video driver (SDL's software renderer drawing into memory), once
// waiting for the player's chain (the hero's idle animation moves) and once
// paused by the window losing the focus.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/backend/CreateBackend.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "game/GameRegistration.h"
#include "game/common/Global.h"
#include "game/state/GameManager.h"

namespace {

double ProcessSeconds() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

using Clock = std::chrono::steady_clock;

// Frames at the window's own pace for `seconds` of wall time.
void RunFor(eng::Engine& engine, double seconds) {
    auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < end && engine.Frame()) {}
}

void WindowCpu(benchmark::State& state, bool pauseByFocusLoss) {
    // SDL_VIDEODRIVER set by the caller (a real X display) wins.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    eng::Log::SetEcho(false);
    game::RegisterGame();
    auto dir = std::filesystem::temp_directory_path() / ("liuyan-window-cpu-bench-" + std::to_string(::getpid()));
    eng::DataFolder::SetDataOverride(dir / "data");
    eng::DataFolder::SetConfigOverride(dir / "config");
    eng::Settings::Reset();
    auto& engine = eng::Engine::Instance();
    engine.Reset();
    eng::BackendOptions options;
    options.audio = false;
    std::string why;
    auto backend = eng::CreateBackend(false, options, &why);
    if (!backend) {
        state.SkipWithError(("no window: " + why).c_str());
        return;
    }
    engine.SetBackend(std::move(backend));
    eng::Random::Seed(7);
    Global::ResetToDefaults();
    GameManager::Reset();
    GameManager::Instance().CurrentBattleStage = "1-3";
    eng::World::LoadScene("Battle");
    // The opening and the first refill, until the board waits for a chain.
    RunFor(engine, 4);
    if (pauseByFocusLoss) {
        eng::Input::FocusLost();
        RunFor(engine, 1.5);
    }
    double cpu = 0, wall = 0;
    long long drawn = 0;
    for (auto _ : state) {
        long long d0 = engine.GetBackend()->FramesDrawn();
        double c0 = ProcessSeconds();
        auto w0 = Clock::now();
        RunFor(engine, 10);
        cpu += ProcessSeconds() - c0;
        wall += std::chrono::duration<double>(Clock::now() - w0).count();
        drawn += engine.GetBackend()->FramesDrawn() - d0;
    }
    if (wall > 0) {
        state.counters["cpu_pct"] = 100 * cpu / wall;
        state.counters["drawn_per_s"] = static_cast<double>(drawn) / wall;
    }
    engine.Reset();
    engine.SetBackend(nullptr);
    eng::DataFolder::ClearOverrides();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void BM_IdleBattleWindowCpu(benchmark::State& state) { WindowCpu(state, false); }
BENCHMARK(BM_IdleBattleWindowCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PausedBattleWindowCpu(benchmark::State& state) { WindowCpu(state, true); }
BENCHMARK(BM_PausedBattleWindowCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
