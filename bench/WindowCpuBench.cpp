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
#include "engine/app/ScriptRunner.h"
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

double ProcessCpuSeconds() {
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

// How a screen is reached before the ten seconds are measured.
struct Screen {
    const char* script;  // run in the window, frames at its pace
    bool fullscreen = false;
    bool focusLoss = false;  // then the window loses the focus
};

void WindowCpu(benchmark::State& state, const Screen& screen) {
    // SDL_VIDEODRIVER set by the caller (a real X display) wins.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    eng::Log::SetEcho(false);
    game::RegisterGame();
    auto dir = std::filesystem::temp_directory_path() / ("liuyan-window-cpu-bench-" + std::to_string(::getpid()));
    eng::DataFolder::SetDataOverride(dir / "data");
    eng::DataFolder::SetConfigOverride(dir / "config");
    eng::Settings::Reset();
    if (screen.fullscreen) eng::Settings::Set("fullscreen", true);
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
    eng::ScriptRunner runner;
    if (!runner.RunText(screen.script, "screen")) {
        state.SkipWithError(runner.Error().c_str());
    } else {
        if (screen.focusLoss) {
            eng::Input::FocusLost();
            RunFor(engine, 1.5);
        }
        double cpu = 0, wall = 0;
        long long drawn = 0;
        for (auto _ : state) {
            long long d0 = engine.GetBackend()->FramesDrawn();
            double c0 = ProcessCpuSeconds();
            auto w0 = Clock::now();
            RunFor(engine, 10);
            cpu += ProcessCpuSeconds() - c0;
            wall += std::chrono::duration<double>(Clock::now() - w0).count();
            drawn += engine.GetBackend()->FramesDrawn() - d0;
        }
        if (wall > 0) {
            state.counters["cpu_pct"] = 100 * cpu / wall;
            state.counters["drawn_per_s"] = static_cast<double>(drawn) / wall;
        }
    }
    engine.Reset();
    engine.SetBackend(nullptr);
    eng::DataFolder::ClearOverrides();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// The opening and the first refill, until the board waits for a chain.
#define BATTLE_WAITING "stage 1-3\nscene Battle\nwait 4\n"

void BM_IdleBattleWindowCpu(benchmark::State& state) { WindowCpu(state, {BATTLE_WAITING}); }
BENCHMARK(BM_IdleBattleWindowCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PausedBattleWindowCpu(benchmark::State& state) { WindowCpu(state, {BATTLE_WAITING, false, true}); }
BENCHMARK(BM_PausedBattleWindowCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EscapePausedBattleWindowCpu(benchmark::State& state) {
    WindowCpu(state, {BATTLE_WAITING "key Escape\nwait 1.5\n"});
}
BENCHMARK(BM_EscapePausedBattleWindowCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FullscreenBattleWindowCpu(benchmark::State& state) { WindowCpu(state, {BATTLE_WAITING, true}); }
BENCHMARK(BM_FullscreenBattleWindowCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The stage map of a fresh save: the arrow over the first gate bobs.
void BM_MapWindowCpu(benchmark::State& state) { WindowCpu(state, {"scene Stage\nwait 2\n"}); }
BENCHMARK(BM_MapWindowCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The settings dialog over the map, the arrow bobbing under its mask.
void BM_MapSettingsWindowCpu(benchmark::State& state) {
    WindowCpu(state, {"scene Stage\nwait 2\nclick Canvas/btnSettings\nwait 1\n"});
}
BENCHMARK(BM_MapSettingsWindowCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CampWindowCpu(benchmark::State& state) { WindowCpu(state, {"scene Camp\nwait 2\n"}); }
BENCHMARK(BM_CampWindowCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartSettingsWindowCpu(benchmark::State& state) {
    WindowCpu(state, {"scene Logo\nwait 1.5\nclick LogoManager/btnSettings\nwait 1\n"});
}
BENCHMARK(BM_StartSettingsWindowCpu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
