/*
 * Plays many bot battles over a list of stages and seeds in worker processes and compares the win
 * rates with the balance curve. Run first settles stages, bot, curve and heroes, then numbers the
 * battles; the number alone fixes a battle's stage, seed and result slot. Workers fill the slots,
 * and the parent adds them up per stage, prints the table, writes the CSV and chooses the exit
 * code: 2 for a request it cannot start on, 1 for a failure later or a missed check, else 0.
 */
#include "game/automation/Simulator.h"
#include "game/automation/WorkerPool.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "engine/app/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/backend/CreateBackend.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "game/automation/BattleBot.h"
#include "game/automation/BattleSession.h"
#include "game/battle/StageBase.h"

namespace {

const char* kCurvePath = "Balance/curve";

// One battle's result as the workers hand it to the parent (shared memory).
struct SharedResult {
    // Plain numbers and a fixed buffer only: a std::string could keep its text in the worker's own
    // heap, where the parent cannot read it.
    std::int32_t played, won, stuck, rounds, hpLeft, noChainTurns;
    double wallSeconds;
    char error[200];
};

std::string Fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

}  // namespace

// Gathers the curve in a local object and assigns out only at the end, so a failed load leaves the
// caller's curve untouched. Heroes are read before stages because a stage's hero name is checked
// against them.
bool BalanceCurve::Load(BalanceCurve& out, std::string& error) {
    nlohmann::json j;
    try {
        j = eng::Resources::LoadJson(kCurvePath);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    auto fail = [&](const std::string& why) {
        error = std::string(kCurvePath) + ".json: " + why;
        return false;
    };
    if (!j.is_object()) return fail("expected an object");
    BalanceCurve c;
    if (j.contains("bot")) {
        if (!j["bot"].is_string()) return fail("bot must be text");
        c.bot = j["bot"].get<std::string>();
    }
    if (j.contains("margin")) {
        if (!j["margin"].is_number()) return fail("margin must be a number");
        c.margin = j["margin"].get<double>();
    }
    if (j.contains("heroes")) {
        if (!j["heroes"].is_object()) return fail("heroes must be an object of named heroes");
        for (auto& [name, h] : j["heroes"].items()) {
            HeroRecord hero;
            std::string why;
            if (!HeroRecord::FromJson(h, hero, why)) return fail("hero " + name + ": " + why);
            c.heroes[name] = hero;
        }
    }
    if (!j.contains("stages") || !j["stages"].is_array()) return fail("stages must be a list");
    for (auto& s : j["stages"]) {
        if (!s.is_object() || !s.contains("stage") || !s["stage"].is_string() || !s.contains("min") ||
            !s["min"].is_number() || !s.contains("max") || !s["max"].is_number())
            return fail("a stage entry needs stage, min and max");
        Band b;
        b.stage = s["stage"].get<std::string>();
        b.min = s["min"].get<double>();
        b.max = s["max"].get<double>();
        // A band without a hero keeps an empty name, for which Run falls back to a fresh hero.
        if (s.contains("hero")) {
            if (!s["hero"].is_string() || !c.heroes.count(s["hero"].get<std::string>()))
                return fail(b.stage + ": hero must name one of heroes");
            b.hero = s["hero"].get<std::string>();
        }
        // Limits are percentages. Equal ones are allowed and ask for exactly that win rate.
        if (!(b.min >= 0 && b.min <= b.max && b.max <= 100)) return fail(b.stage + ": needs 0 <= min <= max <= 100");
        c.bands.push_back(b);
    }
    out = std::move(c);
    return true;
}

// The first entry counts when a stage is listed twice. The pointer leads into bands, so it holds
// only while the curve lives and its list is not changed.
const BalanceCurve::Band* BalanceCurve::Find(const std::string& stage) const {
    for (auto& b : bands)
        if (b.stage == stage) return &b;
    return nullptr;
}

// Collects the stages from Data/Stage/areaN/KEY.json under each asset root. Sorting goes by the
// area and stage numbers and not by text, so 1-2 comes before 1-10.
std::vector<std::string> Simulator::AllStages() {
    std::vector<std::pair<std::pair<int, int>, std::string>> found;
    for (auto& root : eng::Resources::Roots()) {
        std::error_code ec;
        auto dir = root / "Data" / "Stage";
        if (!std::filesystem::is_directory(dir, ec)) continue;
        for (auto& area : std::filesystem::directory_iterator(dir, ec)) {
            if (!area.is_directory()) continue;
            for (auto& f : std::filesystem::directory_iterator(area.path(), ec)) {
                if (f.path().extension() != ".json") continue;
                std::string key = f.path().stem().string();
                std::int32_t a = 0, n = 0;
                if (!StageHelper::ParseStageKey(key, a, n)) continue;
                // The folder has to agree with the key: 2-3.json counts only inside area2.
                if (area.path().filename() != "area" + std::to_string(a)) continue;
                // A stage present under several roots is listed once.
                if (std::none_of(found.begin(), found.end(), [&](auto& e) { return e.second == key; }))
                    found.push_back({{a, n}, key});
            }
        }
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> keys;
    keys.reserve(found.size());
    for (auto& f : found) keys.push_back(f.second);
    return keys;
}

// Turns "all" or a comma-separated list into stage keys. After a failure, out may still hold the
// keys that came before the bad one.
bool Simulator::ParseStages(const std::string& arg, std::vector<std::string>& out, std::string& error) {
    out.clear();
    if (arg == "all") {
        out = AllStages();
        if (out.empty()) error = "no stages under the assets";
        return !out.empty();
    }
    std::stringstream in(arg);
    std::string key;
    while (std::getline(in, key, ',')) {
        // Empty parts are skipped, so "1-1,,1-2," names two stages. A repeated key is kept and
        // gets a table row of its own.
        if (key.empty()) continue;
        if (!StageHelper::GetStagePrefab(key)) {
            error = "no stage '" + key + "'";
            return false;
        }
        out.push_back(key);
    }
    if (out.empty()) error = "no stage named";
    return !out.empty();
}

int Simulator::Run(const SimulationOptions& o) {
    std::vector<std::string> stages;
    std::string error;
    if (!ParseStages(o.stages, stages, error)) {
        std::cerr << "liuyan: " << error << "\n";
        return 2;
    }
    // This bot is thrown away; making it only tests the name before any battle starts.
    if (!BattleBot::Make(o.bot, 0)) {
        std::cerr << "liuyan: no bot '" << o.bot << "' (greedy, careful, random)\n";
        return 2;
    }
    BalanceCurve curve;
    bool haveCurve = BalanceCurve::Load(curve, error);
    // A curve that cannot be loaded stops the run only when it is needed: for the check, or to
    // choose heroes when none was given. Otherwise the table goes without bands.
    if (!haveCurve && (o.check || !o.hero)) {
        std::cerr << "liuyan: " << error << "\n";
        return 2;
    }
    // Each stage's hero: the one given, else the curve's for that stage, else a fresh one.
    std::vector<HeroRecord> heroes;
    std::vector<std::string> heroNames;
    for (auto& s : stages) {
        const auto* band = haveCurve ? curve.Find(s) : nullptr;
        if (o.hero) {
            heroes.push_back(*o.hero);
            heroNames.push_back("given");
        } else if (band && !band->hero.empty()) {
            // The lookup cannot miss, because loading refuses a band whose hero is not among the
            // curve's heroes.
            heroes.push_back(curve.heroes.at(band->hero));
            heroNames.push_back(band->hero);
        } else {
            heroes.push_back(HeroRecord{});
            heroNames.push_back("fresh");
        }
    }

    const int total = static_cast<int>(stages.size()) * o.seeds;
    WorkerPool pool(total, sizeof(SharedResult));
    if (!pool.Ready()) return 1;
    std::filesystem::path replayDir;
    // A CSV at out/run.csv sends replays to out/run-replays. Without a CSV the folder stays empty
    // and no replays are written.
    if (!o.csv.empty()) replayDir = o.csv.parent_path() / (o.csv.stem().string() + "-replays");
    auto play = [&](int i, void* slot) {
        // Battles are numbered stage by stage. With 20 seeds starting at 1, number 45 is stage
        // index 45 / 20 = 2 and seed 45 % 20 + 1 = 6. The summing loop below uses the same
        // numbering, so the two must change together.
        size_t s = static_cast<size_t>(i / o.seeds);
        std::uint64_t seed = static_cast<std::uint64_t>(i % o.seeds) + o.firstSeed;
        // The bot's seed depends on the battle's seed and the stage index only, never on which
        // worker plays it, so a run can be repeated. Seed 6 on stage index 2 gives 6 * 7919 + 2 =
        // 47516.
        auto bot = BattleBot::Make(o.bot, seed * 7919 + s);
        Replay replay;
        BattleSummary r = BattleSession::PlayBot(stages[s], seed, heroes[s], *bot, replay);
        auto& out = *static_cast<SharedResult*>(slot);
        out.won = r.won;
        out.stuck = r.stuck;
        out.rounds = r.rounds;
        out.hpLeft = r.hpLeft;
        out.noChainTurns = r.noChainTurns;
        out.wallSeconds = r.wallSeconds;
        // The message is cut to fit the slot: at most 199 characters and the closing zero.
        std::snprintf(out.error, sizeof out.error, "%s", r.error.c_str());
        // Set after the figures, so a worker that stops in the middle of a battle has not yet
        // marked it as played.
        out.played = 1;
        // Keeps replays of battles that ran but were not won, stuck ones included; the outcome is
        // part of the file name.
        if (!replayDir.empty() && r.error.empty() && !r.won) {
            std::string why;
            replay.Save(replayDir / (stages[s] + "-seed" + std::to_string(seed) + "-" + replay.outcome + ".json"), why);
        }
        return 1;
    };
    const double totalSeconds = pool.Run(o.jobs, "liuyan-sim-", false, play, [total](int done, int, double secs) {
        WorkerPool::ShowProgress(done, total, "battles", secs);
    });

    std::vector<StageResult> table;
    for (size_t s = 0; s < stages.size(); ++s) {
        StageResult r;
        r.stage = stages[s];
        r.hero = heroNames[s];
        for (int k = 0; k < o.seeds; ++k) {
            const auto& b = pool.At<SharedResult>(static_cast<int>(s) * o.seeds + k);
            // A battle that failed or was never marked as played counts as an error and stays out
            // of the sums and the win rate. Only the first message is kept for the stage.
            if (!b.played || b.error[0]) {
                r.errors += 1;
                if (r.firstError.empty()) r.firstError = b.played ? b.error : "the worker stopped";
                continue;
            }
            r.battles += 1;
            r.wins += b.won;
            r.stuck += b.stuck;
            r.noChainTurns += b.noChainTurns;
            r.rounds += b.rounds;
            r.hpLeft += b.hpLeft;
            r.wallSeconds += b.wallSeconds;
        }
        // Rounds and hpLeft are sums up to here and means afterwards, while the other figures stay
        // totals. A stage without a played battle is left alone, as there is nothing to divide by.
        if (r.battles) {
            r.rounds /= r.battles;
            r.hpLeft /= r.battles;
        }
        table.push_back(r);
    }

    std::ostringstream csv;
    csv << "stage,hero,battles,win_rate,band_min,band_max,mean_rounds,mean_hp_left,no_chain_turns,stuck,errors,"
           "wall_seconds\n";
    std::printf("%-6s %-7s %8s %7s %11s %7s %8s %9s %6s %7s\n", "stage", "hero", "battles", "win %", "band", "rounds",
                "HP left", "no chain", "stuck", "wall s");
    int outside = 0, errors = 0;
    std::string problems;
    for (auto& r : table) {
        const auto* band = haveCurve ? curve.Find(r.stage) : nullptr;
        std::string bandText = band ? Fixed(band->min, 0) + "-" + Fixed(band->max, 0) : "-";
        std::string mark;
        if (band && r.battles) {
            double w = r.WinRate();
            // There are two limits: the star marks a rate outside the band, but only one beyond
            // the margin counts as a problem. With a band of 60-80 and a margin of 5, 57% gets a
            // star and 54% is reported as well.
            if (w < band->min || w > band->max) mark = " *";
            if (w < band->min - curve.margin || w > band->max + curve.margin) {
                ++outside;
                problems += "  " + r.stage + ": " + Fixed(w, 1) + "% is outside " + bandText + " by more than " +
                            Fixed(curve.margin, 0) + " points\n";
            }
        }
        if (r.errors) {
            // Counts stages with unplayed battles, not the battles themselves.
            ++errors;
            problems +=
                "  " + r.stage + ": " + std::to_string(r.errors) + " battle(s) not played: " + r.firstError + "\n";
        }
        std::printf("%-6s %-7s %8d %7s %11s %7s %8s %9d %6d %7s%s\n", r.stage.c_str(), r.hero.c_str(), r.battles,
                    Fixed(r.WinRate(), 1).c_str(), bandText.c_str(), Fixed(r.rounds, 1).c_str(),
                    Fixed(r.hpLeft, 2).c_str(), r.noChainTurns, r.stuck, Fixed(r.wallSeconds, 1).c_str(), mark.c_str());
        // A stage without a band leaves its two columns empty, so the row still lines up with the
        // header.
        csv << r.stage << "," << r.hero << "," << r.battles << "," << Fixed(r.WinRate(), 1) << ","
            << (band ? Fixed(band->min, 0) : "") << "," << (band ? Fixed(band->max, 0) : "") << ","
            << Fixed(r.rounds, 2) << "," << Fixed(r.hpLeft, 2) << "," << r.noChainTurns << "," << r.stuck << ","
            << r.errors << "," << Fixed(r.wallSeconds, 2) << "\n";
    }
    std::printf("bot %s, seeds %llu to %llu a stage, %d worker(s), %.1f s; * outside its band\n", o.bot.c_str(),
                static_cast<unsigned long long>(o.firstSeed),
                static_cast<unsigned long long>(o.firstSeed) + static_cast<unsigned long long>(o.seeds) - 1,
                WorkerPool::WorkerCount(o.jobs, total), totalSeconds);
    // Pushes the table out before the problems go to the error stream, so it comes first when both
    // end up in the same place.
    std::fflush(stdout);
    if (!o.csv.empty()) {
        std::error_code ec;
        if (o.csv.has_parent_path()) std::filesystem::create_directories(o.csv.parent_path(), ec);
        std::ofstream f(o.csv);
        f << csv.str();
        if (!f) {
            std::cerr << "liuyan: cannot write " << o.csv << "\n";
            return 1;
        }
    }
    if (!problems.empty()) std::cerr << problems;
    // Unplayed battles fail the run even without the check, since the rates then rest on fewer
    // battles than asked for. Straying from a band is printed either way but fails the run only
    // with the check.
    if (errors) return 1;
    if (o.check && outside) return 1;
    return 0;
}
