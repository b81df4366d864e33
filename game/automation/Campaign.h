#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// What a whole game should feel like to a careful player ("campaign" in
// Balance/curve.json): how many campaigns finish, how many battles start
// below full hearts, and how many battles it takes against the full-heart
// count (the same seeds played with the hearts filled before every battle).
struct CampaignBand {
    std::string bot = "careful";
    double finishedMin = 100;
    // Percent of battles started below full hearts.
    double belowFullMax = 40;
    // Battles to finish over the full-heart count.
    double battlesRatioMax = 1.4;
    // How far a short check run may stray: points of the share, and of the ratio.
    double belowFullMargin = 15;
    double ratioMargin = 0.3;

    // False with a message when the curve has no usable campaign band.
    static bool Load(CampaignBand& out, std::string& error);
};

struct CampaignOptions {
    std::string bot = "careful";
    int runs = 20;
    std::uint64_t firstSeed = 1;
    std::filesystem::path csv;
    // Worker processes; 0 = one per processor.
    int jobs = 0;
    // Exit code 1 when the runs stray from the campaign band by more than its margins.
    bool check = false;
    // A campaign still unfinished after this many battles counts as not finished.
    int maxBattles = 400;
};

// One campaign from a fresh save.
struct CampaignResult {
    bool finished = false;
    int battles = 0, losses = 0, heals = 0;
    // Battles started with fewer hearts than the most the hero can have.
    int belowFull = 0;
    // Per stage key: battles, and of them lost.
    struct Stage {
        int battles = 0, losses = 0;
    };
    std::map<std::string, Stage> stages;
    // Materials held at the end, by item key.
    std::map<std::string, int> materials;
    double wallSeconds = 0;
    // Set when the campaign could not be played on (a screen that did not come).
    std::string error;
    double BelowFullShare() const { return battles ? static_cast<double>(belowFull) / battles : 0; }
};

// Plays whole games headless from a fresh save, as a player would: the map's
// gates, the battles (with a battle bot), the result screens, the camp
// (building what can be built, making and wearing equipment, healing at the
// cabin when the bot wants to and the price is held) and the saves.
class Campaign {
public:
    // One campaign in this process, on the data folder set up by the caller
    // (its saves are removed first). `seed` seeds the random source once.
    // With `fullHearts` the hearts are filled before every battle for free:
    // the reference a campaign's length is measured against.
    static CampaignResult Play(std::uint64_t seed, const std::string& bot, int maxBattles, bool fullHearts = false);
    // Every run in worker processes, a table of the figures (and the CSV);
    // the exit code of `liuyan --campaign`.
    static int Run(const CampaignOptions& options);
};
