// The balance simulator's own loop in one process: the careful bot plays
// stage 1-5 on seeds 1 to 20 with the curve's hero for that stage, as one
// worker of `liuyan --simulate 1-5 --seeds 20` does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/app/Engine.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "game/GameRegistration.h"
#include "game/automation/BattleBot.h"
#include "game/automation/BattleSession.h"
#include "game/automation/Simulator.h"

namespace {

double ProcessSeconds() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// battles_per_s counts the process's CPU seconds (the machine is shared, so
// the wall clock follows the load); battles_per_wall_s the wall clock's.
void BM_SimulateBattles(benchmark::State& state) {
    eng::Log::SetEcho(false);
    game::RegisterGame();
    auto dir = std::filesystem::temp_directory_path() / ("liuyan-simulate-bench-" + std::to_string(::getpid()));
    eng::DataFolder::SetDataOverride(dir);
    eng::DataFolder::SetConfigOverride(dir / "config");
    auto& engine = eng::Engine::Instance();
    engine.SetBackend(std::make_unique<eng::HeadlessBackend>());
    engine.SetRenderEnabled(false);
    const std::string stage = "1-5";
    constexpr int kSeeds = 20;
    BalanceCurve curve;
    std::string error;
    HeroRecord hero;
    if (BalanceCurve::Load(curve, error))
        if (const auto* band = curve.Find(stage); band && !band->hero.empty()) hero = curve.heroes.at(band->hero);
    double wall = 0, cpu = 0;
    int battles = 0, wins = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        double c0 = ProcessSeconds();
        for (int s = 1; s <= kSeeds; ++s) {
            auto seed = static_cast<std::uint64_t>(s);
            // Seeded as the simulator seeds the first stage's bots.
            auto bot = BattleBot::Make("careful", seed * 7919);
            Replay replay;
            BattleSummary r = BattleSession::PlayBot(stage, seed, hero, *bot, replay);
            if (!r.error.empty()) {
                state.SkipWithError(r.error.c_str());
                break;
            }
            ++battles;
            wins += r.won;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        cpu += ProcessSeconds() - c0;
    }
    if (cpu > 0) state.counters["battles_per_s"] = battles / cpu;
    if (wall > 0) state.counters["battles_per_wall_s"] = battles / wall;
    state.counters["win_pct"] = battles ? 100.0 * wins / battles : 0;
    engine.SetRenderEnabled(true);
    engine.SetBackend(nullptr);
    engine.Reset();
    eng::DataFolder::ClearOverrides();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_SimulateBattles)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
