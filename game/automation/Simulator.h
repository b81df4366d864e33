#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/automation/Replay.h"

// The intended curve: per stage the band of win rates a bot should reach with
// the hero as a player would stand there ("Balance/curve.json" in the assets).
struct BalanceCurve {
    struct Band {
        std::string stage;
        std::string hero;
        double min = 0, max = 100;
    };
    std::string bot = "careful";
    // How far (percentage points) a short check run may stray from a band.
    double margin = 15;
    std::map<std::string, HeroRecord> heroes;
    std::vector<Band> bands;

    static bool Load(BalanceCurve& out, std::string& error);
    const Band* Find(const std::string& stage) const;
};

struct SimulationOptions {
    // Stage keys, a comma-separated list of them, or "all".
    std::string stages = "all";
    int seeds = 50;
    // Seeds firstSeed to firstSeed + seeds - 1 are played.
    std::uint64_t firstSeed = 1;
    std::string bot = "careful";
    // Replaces each stage's hero from the curve.
    std::optional<HeroRecord> hero;
    std::filesystem::path csv;
    // Worker processes; 0 = one per processor.
    int jobs = 0;
    // Exit code 1 when a stage strays from its band by more than the margin.
    bool check = false;
};

// One line of the table.
struct StageResult {
    std::string stage, hero;
    int battles = 0, wins = 0, stuck = 0, noChainTurns = 0, errors = 0;
    double rounds = 0, hpLeft = 0, wallSeconds = 0;
    std::string firstError;
    double WinRate() const { return battles ? 100.0 * wins / battles : 0; }
};

class Simulator {
public:
    // Every stage template under the assets, area by area, stage by stage.
    static std::vector<std::string> AllStages();
    // Keys from the STAGES argument; false with a message for an unknown one.
    static bool ParseStages(const std::string& arg, std::vector<std::string>& out, std::string& error);
    // Plays every seed of every stage in worker processes, prints the table
    // (and the CSV); the exit code of `liuyan --simulate`.
    static int Run(const SimulationOptions& options);
};
