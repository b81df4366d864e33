// Battle frames, headless: the heaviest frame of a link activation, a steady
// frame (with its heap allocations), a whole battle against the clock and
// the copy of a monster from its template.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/AllocCounter.h"
#include "engine/app/Engine.h"
#include "engine/app/ScriptRunner.h"
#include "engine/assets/Resources.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/FrameBuilder.h"
#include "game/GameRegistration.h"
#include "game/battle/BattleManager.h"
#include "game/common/Global.h"
#include "game/state/GameManager.h"

namespace {

// A data folder and an extra asset root of the bench's own.
struct BenchFolder {
    // Holds assets, data and config for this process alone; the destructor deletes it.
    std::filesystem::path dir;
    // The asset roots as they were before, put back by the destructor.
    std::vector<std::filesystem::path> roots;
    // Deletes the folder first, so files left by an earlier process with the same id cannot leak
    // into this run.
    BenchFolder() {
        dir = std::filesystem::temp_directory_path() / ("liuyan-battle-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "assets");
        eng::DataFolder::SetDataOverride(dir / "data");
        eng::DataFolder::SetConfigOverride(dir / "config");
        roots = eng::Resources::Roots();
        auto with = roots;
        // The bench's root goes ahead of the existing ones, which stay in the list because the
        // stage written here still names the game's own prefabs.
        with.insert(with.begin(), dir / "assets");
        eng::Resources::SetRoots(with);
    }
    // The roots and folders are restored before the directory goes, so nothing is left pointing at
    // a missing path. The error_code form keeps the destructor from throwing.
    ~BenchFolder() {
        eng::Resources::SetRoots(roots);
        eng::DataFolder::ClearOverrides();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // rel is a path below the asset root, such as Data/Stage/area9/9-1.json. Its parent folders
    // are made first because ofstream does not create them.
    void Write(const std::string& rel, const std::string& text) const {
        auto f = dir / "assets" / rel;
        std::filesystem::create_directories(f.parent_path());
        std::ofstream(f) << text;
    }
};

BattleManager* FindBattle() { return eng::World::ActiveScene()->FindObjectOfType<BattleManager>(); }

// Processor time of the calling thread, so waiting and other programs do not inflate a frame. Work
// done on other threads is not included.
double ThreadSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Call this before OpenStage, whose script needs the backend. The caller ends the benchmark with
// SetBackend(nullptr) and Reset.
eng::Engine& HeadlessEngine() {
    eng::Log::SetEcho(false);
    game::RegisterGame();
    auto& engine = eng::Engine::Instance();
    engine.SetBackend(std::make_unique<eng::HeadlessBackend>());
    return engine;
}

// Clears the engine and the game's state before each battle, so that one battle does not carry
// over into the next, and the same seed starts each repeat alike. The stage key is set after
// GameManager::Reset and before the script opens the scene. Pointers into the previous scene must
// not be used after this call.
bool OpenStage(const std::string& stage, int seed, const std::string& script) {
    auto& engine = eng::Engine::Instance();
    engine.Reset();
    eng::Random::Seed(seed);
    Global::ResetToDefaults();
    GameManager::Reset();
    GameManager::Instance().CurrentBattleStage = stage;
    eng::ScriptRunner runner;
    return runner.RunText(script, "bench");
}

// The hero at (0, 0) and a snake of 20 linkable cells: blue gems with three
// slimes among them, on a 9 x 9 board.
const std::vector<std::pair<int, int>>& SnakePath() {
    // Built once. Row 1 runs right over 9 cells, row 2 comes back over 9, and two cells of row 3
    // make 20. Each cell touches the one before it, as (8,1) and (8,2) do, since a chain cannot
    // jump; the first, (0,1), lies next to the hero.
    static const std::vector<std::pair<int, int>> path = [] {
        std::vector<std::pair<int, int>> p;
        for (int x = 0; x < 9; ++x) p.push_back({x, 1});
        for (int x = 8; x >= 0; --x) p.push_back({x, 2});
        p.push_back({0, 3});
        p.push_back({1, 3});
        return p;
    }();
    return path;
}

void WriteHeavyStage(const BenchFolder& folder) {
    std::string objs;
    const auto& path = SnakePath();
    for (size_t i = 0; i < path.size(); ++i) {
        // Index 6 is (6,1), index 12 is (5,2), and index 19 is (1,3), the end of the chain.
        bool slime = i == 6 || i == 12 || i == 19;
        objs += std::string(objs.empty() ? "" : ",") + "{\"BattlePos\": [" + std::to_string(path[i].first) + ", " +
                std::to_string(path[i].second) + "], \"ObjectPrefab\": \"" +
                (slime ? "Prefabs/Battle/Enemies/NormalSlime" : "Prefabs/Battle/Gem/BlueGem") + "\"}";
    }
    // The stage has to agree with the path: MapSize 9 covers x from 0 to 8, and PlayerStartPos is
    // the cell that HeavyScript starts from. The objects are spliced in between two raw strings.
    folder.Write("Data/Stage/area9/9-1.json", R"({"name": "9-1", "components": [{
    "type": "SinglePowerStage",
    "baseGem": ["Prefabs/Battle/Gem/RedGem", "Prefabs/Battle/Gem/YellowGem", "Prefabs/Battle/Gem/GreenGem"],
    "BattleBack": "Prefabs/Battle/Background/Area1BattleBack",
    "powerType": "SinglePower", "powersMax": [999], "MapSize": 9, "PlayerStartPos": [0, 0],
    "InitObjs": [)" + objs + R"(],
    "singlePowerPrefab": "Prefabs/Battle/PowerBar/SinglePowerBar"}]})");
}

// Starts with the hero's own cell, so the line lists 21 cells for a path of 20: "cells 0,0 0,1
// 1,1" and so on.
std::string HeavyScript() {
    std::string cells = "cells 0,0";
    for (auto& [x, y] : SnakePath()) cells += " " + std::to_string(x) + "," + std::to_string(y);
    return "scene Battle\nwait 0.5\n" + cells + "\nconfirm";
}

// Every frame of the walk along a chain of 20 (slimes struck, their plates
// shown), render list included; worst and median per frame.
void BM_HeaviestBattleFrame(benchmark::State& state) {
    BenchFolder folder;
    WriteHeavyStage(folder);
    auto& engine = HeadlessEngine();
    eng::RenderList list;
    std::vector<double> frames;
    size_t chain = 0;
    auto start = [&]() -> BattleManager* {
        if (!OpenStage("9-1", 3, HeavyScript())) return nullptr;
        BattleManager* b = FindBattle();
        if (!b || b->CurrentStep != BattleManager::Step::LinkActive) return nullptr;
        chain = std::max(chain, b->LinkList().size());
        return b;
    };
    BattleManager* battle = start();
    if (!battle) {
        state.SkipWithError("the battle did not reach link activation");
        return;
    }
    // The slowest frame of each walk: its median over the walks is the
    // worst frame without the one-off outliers a busy machine adds.
    std::vector<double> walkWorst;
    double thisWalk = 0;
    for (auto _ : state) {
        double t0 = ThreadSeconds();
        engine.Frame(1.0 / 60);
        eng::FrameBuilder::Build(list);
        frames.push_back(ThreadSeconds() - t0);
        thisWalk = std::max(thisWalk, frames.back());
        if (battle->CurrentStep != BattleManager::Step::LinkActive) {
            walkWorst.push_back(thisWalk);
            thisWalk = 0;
            state.PauseTiming();
            battle = start();
            state.ResumeTiming();
            if (!battle) {
                state.SkipWithError("the battle did not reach link activation");
                break;
            }
        }
    }
    if (!frames.empty()) {
        std::sort(frames.begin(), frames.end());
        state.counters["worst_us"] = frames.back() * 1e6;
        state.counters["median_us"] = frames[frames.size() / 2] * 1e6;
    }
    if (!walkWorst.empty()) {
        std::sort(walkWorst.begin(), walkWorst.end());
        state.counters["walk_worst_median_us"] = walkWorst[walkWorst.size() / 2] * 1e6;
        state.counters["walks"] = static_cast<double>(walkWorst.size());
    }
    state.counters["chain"] = static_cast<double>(chain);
    engine.SetBackend(nullptr);
    engine.Reset();
}
BENCHMARK(BM_HeaviestBattleFrame)->Unit(benchmark::kMicrosecond);

// Stage 1-3 waiting for the player's chain: a frame with the render list a
// window would draw, and the heap allocations it makes.
void BM_SteadyBattleFrame(benchmark::State& state) {
    BenchFolder folder;
    auto& engine = HeadlessEngine();
    if (!OpenStage("1-3", 7, "scene Battle\nwait 1.5")) {
        state.SkipWithError("the battle did not open");
        return;
    }
    eng::RenderList list;
    // Half a game second of warm-up lets the list and other reused buffers reach their size, so
    // their first growth is not counted as an allocation per frame.
    for (int i = 0; i < 30; ++i) {
        engine.Frame(1.0 / 60);
        eng::FrameBuilder::Build(list);
    }
    uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        engine.Frame(1.0 / 60);
        eng::FrameBuilder::Build(list);
    }
    // The maximum with 1 avoids a division by zero when no iteration ran.
    state.counters["allocs"] = static_cast<double>(bench::AllocationCount() - before) /
                               static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["drawCommands"] = static_cast<double>(list.commands.size());
    engine.SetBackend(nullptr);
    engine.Reset();
}
BENCHMARK(BM_SteadyBattleFrame)->Unit(benchmark::kMicrosecond);

// The profiling script (stage 1-3, seed 7, five turns) run headless as the
// command line runs it; x_realtime is game seconds per wall second.
void BM_HeadlessBattle(benchmark::State& state) {
    BenchFolder folder;
    auto script = std::filesystem::path(LIUYAN_ASSET_DIR).parent_path() / "tests/fixtures/battle_profile.txt";
    auto& engine = HeadlessEngine();
    double game = 0, wall = 0;
    for (auto _ : state) {
        engine.Reset();
        Global::ResetToDefaults();
        GameManager::Reset();
        auto t0 = std::chrono::steady_clock::now();
        eng::ScriptRunner runner;
        bool ok = runner.RunFile(script);
        // Only the script run is timed; the resets above stay outside. For example, 60 game
        // seconds in 0.5 wall seconds give 120.
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        game += eng::Time::time();
        if (!ok) {
            state.SkipWithError("the profiling script failed");
            break;
        }
    }
    if (wall > 0) state.counters["x_realtime"] = game / wall;
    engine.SetBackend(nullptr);
    engine.Reset();
}
BENCHMARK(BM_HeadlessBattle)->Unit(benchmark::kMillisecond);

// A monster (its sprites, plate, animator and colliders) copied from its
// template and destroyed again.
void BM_InstantiateMonster(benchmark::State& state) {
    auto& engine = HeadlessEngine();
    engine.Reset();
    // Loaded once before the loop, so the loop measures copying and not the loading of the
    // template.
    auto tpl = eng::Resources::LoadTemplate("Prefabs/Battle/Enemies/NormalSlime");
    if (!tpl) {
        state.SkipWithError(eng::Resources::LastError().c_str());
        return;
    }
    // Under an inactive holder: the copy, not the monster's first frame, is measured.
    eng::GameObject* holder = eng::GameObject::Create("holder");
    holder->SetActive(false);
    for (auto _ : state) {
        eng::GameObject* g = eng::GameObject::Instantiate(*tpl, holder);
        // Must be immediate: no frame runs in this loop to carry out a delayed destroy, so copies
        // would pile up under the holder.
        eng::GameObject::DestroyImmediate(g);
    }
    engine.SetBackend(nullptr);
    engine.Reset();
}
BENCHMARK(BM_InstantiateMonster)->Unit(benchmark::kMicrosecond);

}  // namespace
