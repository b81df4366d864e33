// The game's executable as the command line runs it: a headless start to its
// first frame, and a whole battle played back from its replay with that start
// subtracted. The data folders are on a memory file system where there is
// one: the disk's flushes of the saves are BM_SaveAllSixFiles's, not these.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path Scratch() {
    fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("liuyan-process-bench-" + std::to_string(::getpid()));
}

// Wall seconds of one run of the game with `args`, its output discarded;
// negative when it failed.
double Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string exe = LIUYAN_EXE;
    argv.push_back(exe.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, exe.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// A script of one frame: the start, the first frame, the exit.
std::vector<std::string> StartArgs(const fs::path& dir) {
    std::ofstream(dir / "one-frame.txt") << "wait 0.01\n";
    return {"--headless", "--data", (dir / "start-data").string(), "--script", (dir / "one-frame.txt").string()};
}

// Wall time from the process's start to its first headless frame and exit.
void BM_HeadlessStart(benchmark::State& state) {
    fs::path dir = Scratch();
    fs::create_directories(dir);
    auto args = StartArgs(dir);
    if (Run(args) < 0) state.SkipWithError("the game did not start headless");
    std::vector<double> runs;
    for (auto _ : state) {
        double s = Run(args);
        if (s < 0) {
            state.SkipWithError("the game did not start headless");
            break;
        }
        runs.push_back(s);
        state.SetIterationTime(s);
    }
    state.counters["median_ms"] = Median(runs) * 1e3;
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_HeadlessStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// A whole won battle (stage 1-3, seed 7, the careful bot's replay) played
// back headless through the command line; x_realtime is its game seconds per
// wall second once the start is subtracted (medians of both).
void BM_HeadlessProcessBattle(benchmark::State& state) {
    fs::path dir = Scratch();
    fs::create_directories(dir);
    fs::path replay = dir / "battle.json", data = dir / "data";
    if (Run({"--record", replay.string(), "--stage", "1-3", "--seed", "7", "--data", data.string()}) < 0) {
        state.SkipWithError("the battle could not be recorded");
        return;
    }
    double gameSeconds = 0;
    try {
        auto j = nlohmann::json::parse(std::ifstream(replay));
        gameSeconds = j.at("frames").get<double>() * j.at("frameTime").get<double>();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    std::vector<std::string> battle{"--replay", replay.string(), "--headless", "--data", data.string()};
    auto start = StartArgs(dir);
    std::vector<double> battles, starts;
    for (auto _ : state) {
        double b = Run(battle), s = Run(start);
        if (b < 0 || s < 0) {
            state.SkipWithError("the replay or the start failed");
            break;
        }
        battles.push_back(b);
        starts.push_back(s);
        state.SetIterationTime(b);
    }
    double played = Median(battles) - Median(starts);
    if (played > 0) state.counters["x_realtime"] = gameSeconds / played;
    state.counters["start_ms"] = Median(starts) * 1e3;
    state.counters["game_s"] = gameSeconds;
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_HeadlessProcessBattle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
