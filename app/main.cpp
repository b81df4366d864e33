// The executable: command line, the game's registration, backend and audio
// choice, then either the window's frame loop or an automation script.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "engine/app/Engine.h"
#include "engine/app/ScriptRunner.h"
#include "engine/app/Validator.h"
#include "engine/backend/CreateBackend.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/Log.h"
#include "engine/platform/LogFile.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "game/GameRegistration.h"
#include "game/automation/BattleBot.h"
#include "game/automation/BattleSession.h"
#include "game/automation/Campaign.h"
#include "game/automation/Simulator.h"
#include "game/battle/StageBase.h"

namespace {

// Turns the command line into one of several runs: a content check, a battle tool, an automation
// script or the window's frame loop. main parses into Options, sets the data folder and the random
// seed from them, registers the game and only then branches, so every run starts from the same
// prepared state. Recording, replaying and the normal game each lock their data folder before they
// create a backend, and reset the engine before they drop it. Exit code 3 means the folder is held
// elsewhere, 2 that the options or an input cannot be used.
const char* kUsage =
    "usage: liuyan [--headless] [--script FILE] [--scene NAME] [--data DIR] [--seed N] [--validate]\n"
    "       liuyan --simulate STAGES [--seeds N] [--first-seed N] [--bot NAME] [--hero FILE] [--out FILE.csv]\n"
    "                [--jobs N] [--check]\n"
    "       liuyan --campaign [--bot NAME] [--runs N] [--first-seed N] [--out FILE.csv] [--jobs N] [--check]\n"
    "       liuyan --record FILE --stage KEY [--seed N] [--bot NAME | --play] [--hero FILE]\n"
    "       liuyan --replay FILE [--headless] [--dump FILE.json]\n"
    "  --headless      no window and no sound; a fixed frame time\n"
    "  --script FILE   run an automation script, then exit (0 when every line worked)\n"
    "  --scene NAME    the scene to open first (a script opens its own otherwise)\n"
    "  --data DIR      keep saves and settings in DIR for this run\n"
    "  --seed N        seed the random source\n"
    "  --validate      check every template and scene, then exit\n"
    "  --simulate S    play stages S (a key, a list like 1-1,1-2, or all) with a bot, print a table\n"
    "  --seeds N       battles a stage (50); --bot greedy, careful (the default) or random\n"
    "  --first-seed N  the first seed played (1); seeds N, N+1, ... follow\n"
    "  --hero FILE     the hero's records for the run: {\"HPMax\":3,\"Weapon\":\"IronSword\",...}\n"
    "  --out FILE.csv  the table as CSV; replays of lost and stuck battles go beside it\n"
    "  --jobs N        worker processes (one per processor)\n"
    "  --check         exit 1 when a stage strays from its band in Balance/curve.json\n"
    "  --campaign      play whole games from a fresh save (map, battles, camp) with a bot, print the figures\n"
    "  --runs N        campaigns played (20)\n"
    "  --record FILE   play one battle of --stage with the bot (or yourself in the window with --play)\n"
    "                  and write its replay\n"
    "  --replay FILE   play a replay back (in the window unless --headless) and check its hashes\n"
    "  --dump FILE     after --record or --replay, write the scene and the battle as at its end\n"
    "  --exit-after-first-frame  (measuring a start) exit once the window shows its first frame,\n"
    "                  printing how long that took\n"
    "Exits with 3 when another copy already runs on the same data folder.\n";

// An empty string stands for an option that was not given, so later code tests empty() instead of
// keeping a flag for each one.
struct Options {
    bool headless = false;
    bool validate = false;
    bool exitAfterFirstFrame = false;
    std::string script, scene, data;
    // Tells --seed 0 from no --seed at all, as both leave seed at 0.
    bool seeded = false;
    unsigned long long seed = 0;
    bool simulate = false, campaign = false, check = false, play = false;
    std::string stages, bot = "careful", hero, out, record, replay, stage, dump;
    // jobs keeps 0 only when --jobs is absent, because the parser accepts nothing below 1 for it.
    long long seeds = 50, jobs = 0, firstSeed = 1, runs = 20;
};

// Writes out only on success, so a rejected value leaves the default in place: "0" with min 1
// returns false and out keeps what it held.
bool WholeNumber(const std::string& s, long long min, long long& out) {
    long long n = 0;
    if (!eng::ScriptRunner::ParseInt(s, n) || n < min) return false;
    out = n;
    return true;
}

// Reads from left to right and stops at the first problem, leaving o partly filled. A repeated
// option overwrites its earlier value. A false return with an empty error means help was asked
// for, so main has to look at both.
bool Parse(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as it stands, even one that begins with dashes: "--script
        // --headless" sets script to "--headless" and leaves headless false. Being a reference
        // capture, ++i moves the loop's own index, so the value is not read again as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--validate") {
            o.validate = true;
        } else if (a == "--exit-after-first-frame") {
            o.exitAfterFirstFrame = true;
        } else if (a == "--script") {
            if (!value(o.script)) return false;
        } else if (a == "--scene") {
            if (!value(o.scene)) return false;
        } else if (a == "--data") {
            if (!value(o.data)) return false;
        } else if (a == "--seed") {
            std::string s;
            if (!value(s)) return false;
            long long n = 0;
            // The sign is checked before the cast below, which would wrap -1 to the largest
            // unsigned value.
            if (!eng::ScriptRunner::ParseInt(s, n) || n < 0) {
                error = "--seed needs a whole number, 0 or more";
                return false;
            }
            o.seed = static_cast<unsigned long long>(n);
            o.seeded = true;
        } else if (a == "--simulate") {
            if (!value(o.stages)) return false;
            o.simulate = true;
        } else if (a == "--campaign") {
            o.campaign = true;
        } else if (a == "--seeds" || a == "--jobs" || a == "--runs") {
            std::string s;
            if (!value(s)) return false;
            // The nested conditional yields a reference to one of three long long fields, so
            // WholeNumber writes straight into the right one: "--jobs 4" fills o.jobs.
            if (!WholeNumber(s, 1, a == "--seeds" ? o.seeds : a == "--jobs" ? o.jobs : o.runs)) {
                error = a + " needs a whole number, 1 or more";
                return false;
            }
        } else if (a == "--first-seed") {
            std::string s;
            if (!value(s)) return false;
            // A seed may be 0, unlike the counts above, which need at least 1.
            if (!WholeNumber(s, 0, o.firstSeed)) {
                error = a + " needs a whole number, 0 or more";
                return false;
            }
        } else if (a == "--bot") {
            if (!value(o.bot)) return false;
        } else if (a == "--hero") {
            if (!value(o.hero)) return false;
        } else if (a == "--out") {
            if (!value(o.out)) return false;
        } else if (a == "--check") {
            o.check = true;
        } else if (a == "--play") {
            o.play = true;
        } else if (a == "--record") {
            if (!value(o.record)) return false;
        } else if (a == "--stage") {
            if (!value(o.stage)) return false;
        } else if (a == "--replay") {
            if (!value(o.replay)) return false;
        } else if (a == "--dump") {
            if (!value(o.dump)) return false;
        } else if (a == "--help" || a == "-h") {
            // main prints the usage on stdout and exits with 0 when the message is empty, so it
            // must stay empty here.
            error = "";
            return false;
        } else {
            error = "unknown option " + a;
            return false;
        }
    }
    return true;
}

// Another copy holds the data folder: say so on stderr and in the window,
// write nothing (not even the settings) and exit.
int AlreadyRunning(const Options& opt, const std::filesystem::path& folder) {
    // Comes before any backend or scene is up, so that nothing started below can save settings
    // into a folder another process is using.
    eng::Settings::SetWritable(false);
    std::cerr << "liuyan: another copy of the game is already running on the data folder " << folder.string()
              << "; this one leaves the saves alone and exits\n"
              << "liuyan: " << game::AlreadyRunningText() << "\n";
    // Without a window the stderr lines are the whole notice. RunBattleTools sets this flag to
    // match whether its own run would have had a window.
    if (opt.headless) return 3;
    auto& engine = eng::Engine::Instance();
    eng::BackendOptions bo;
    bo.title = "琉岩秘窟";
    bo.audio = false;
    std::string why;
    auto backend = eng::CreateBackend(false, bo, &why);
    // Still 3 and not 1: the message has already gone to stderr, and the reason for exiting is the
    // held folder, not the failed window.
    if (!backend) return 3;
    engine.SetBackend(std::move(backend));
    game::ShowAlreadyRunning();
    engine.Reset();
    engine.SetBackend(nullptr);
    return 3;
}

// True covers two cases, no --hero (hero stays empty) and a record that loaded, so callers must
// check the optional as well. False means the reason has been printed.
bool LoadHero(const Options& o, std::optional<HeroRecord>& hero) {
    if (o.hero.empty()) return true;
    // Loaded into a local first, so a file that fails halfway never leaves a partial record in
    // hero.
    HeroRecord h;
    std::string why;
    if (!HeroRecord::Load(o.hero, h, why)) {
        std::cerr << "liuyan: " << why << "\n";
        return false;
    }
    hero = h;
    return true;
}

// The simulator, recording a bot's battle, and replays.
int RunBattleTools(const Options& o) {
    // main has switched the echo on by now; the tools print their own results and errors directly.
    eng::Log::SetEcho(false);
    std::optional<HeroRecord> hero;
    if (!LoadHero(o, hero)) return 2;
    // When several tools are asked for, the order of the tests decides: campaign, then simulate,
    // then record, then replay. The first two return from here, before the scratch folder, the
    // lock and the backend below.
    if (o.campaign) {
        if (hero) {
            std::cerr << "liuyan: a campaign starts from a fresh save; --hero is for --simulate and --record\n";
            return 2;
        }
        CampaignOptions co;
        co.bot = o.bot;
        co.runs = static_cast<int>(o.runs);
        co.firstSeed = static_cast<std::uint64_t>(o.firstSeed);
        co.csv = o.out;
        co.jobs = static_cast<int>(o.jobs);
        co.check = o.check;
        return Campaign::Run(co);
    }
    if (o.simulate) {
        SimulationOptions so;
        so.stages = o.stages;
        so.seeds = static_cast<int>(o.seeds);
        so.firstSeed = static_cast<std::uint64_t>(o.firstSeed);
        so.bot = o.bot;
        // Passed on as an optional, so the simulator can tell no hero file from a loaded record.
        so.hero = hero;
        so.csv = o.out;
        so.jobs = static_cast<int>(o.jobs);
        so.check = o.check;
        return Simulator::Run(so);
    }
    // A battle's end writes progress: never into the player's own saves.
    std::filesystem::path scratch;
    // With --data, main has already pointed the folders at the user's choice, and the battle's
    // progress goes there.
    if (o.data.empty()) {
        scratch = eng::DataFolder::MakeScratch("liuyan-battle-");
        if (scratch.empty()) {
            std::cerr << "liuyan: cannot make a scratch folder for the battle's saves\n";
            return 1;
        }
        eng::DataFolder::SetDataOverride(scratch);
        eng::DataFolder::SetConfigOverride(scratch / "config");
        // Follows both overrides, as in main, so the reset takes place with the new folders in
        // force.
        eng::Settings::Reset();
    }
    // A replay is shown unless --headless is given; a recording is shown only with --play. So
    // "--record FILE --stage 1-1" runs without a window, and adding --play opens one.
    bool window = (!o.replay.empty() && !o.headless) || (!o.record.empty() && o.play);
    // A battle writes into its data folder as the game does: one copy per folder.
    eng::InstanceLock lock;
    // Only HeldElsewhere ends the run; a lock that could not be made does not stop the battle. The
    // lock object lives until this function returns, so it covers the teardown too.
    if (lock.Acquire(eng::DataFolder::Data()) == eng::InstanceLock::Result::HeldElsewhere) {
        Options shown = o;
        shown.headless = !window;
        return AlreadyRunning(shown, eng::DataFolder::Data());
    }
    auto& engine = eng::Engine::Instance();
    std::string why;
    eng::BackendOptions bo;
    bo.title = "琉岩秘窟";
    auto backend = eng::CreateBackend(!window, bo, &why);
    if (!backend) {
        std::cerr << "liuyan: " << why << "\n";
        return 1;
    }
    engine.SetBackend(std::move(backend));
    engine.SetRenderEnabled(window);
    int rc = 0;
    if (!o.record.empty()) {
        // The empty test comes first, so no stage lookup is made with an empty key.
        if (o.stage.empty() || !StageHelper::GetStagePrefab(o.stage)) {
            std::cerr << "liuyan: --record needs --stage KEY of a stage that exists\n";
            rc = 2;
        } else if (auto bot = BattleBot::Make(o.bot, o.seed); !bot) {
            std::cerr << "liuyan: no bot '" << o.bot << "' (greedy, careful, random)\n";
            rc = 2;
        } else {
            // bot was made in the condition above and is still in scope, and not null, in this
            // branch. It is made for --play as well, so an unknown --bot name is refused there
            // too.
            Replay replay;
            auto r = o.play ? BattleSession::PlayPerson(o.stage, o.seed, hero.value_or(HeroRecord{}), replay)
                            : BattleSession::PlayBot(o.stage, o.seed, hero.value_or(HeroRecord{}), *bot, replay);
            // A battle that ended in an error is reported and its replay is not written.
            if (!r.error.empty()) {
                std::cerr << "liuyan: " << r.error << "\n";
                rc = 1;
            } else if (!replay.Save(o.record, why)) {
                std::cerr << "liuyan: " << why << "\n";
                rc = 1;
            } else {
                std::printf("%s seed %llu: %s after %d round(s), %d HP left; %zu touches, %zu hashes\n",
                            o.stage.c_str(), o.seed, replay.outcome.c_str(), r.rounds, r.hpLeft, replay.touches.size(),
                            replay.hashes.size());
            }
        }
    } else {
        Replay replay;
        // A replay that cannot be loaded gives 2, one that loads but plays out differently gives
        // 1, so a calling script can tell them apart.
        if (!Replay::Load(o.replay, replay, why)) {
            std::cerr << "liuyan: " << why << "\n";
            rc = 2;
        } else {
            std::string mismatch;
            auto r = BattleSession::PlayReplay(replay, window, mismatch);
            if (!mismatch.empty()) {
                std::cerr << "liuyan: replay " << o.replay << " differs: " << mismatch << "\n";
                rc = 1;
            } else {
                std::printf("%s seed %llu: %s after %d round(s), %d HP left; all %zu hashes agree\n",
                            replay.stage.c_str(), static_cast<unsigned long long>(replay.seed), replay.outcome.c_str(),
                            r.rounds, r.hpLeft, replay.hashes.size());
            }
        }
    }
    // Must run before the engine is reset, since it describes the scene as the battle left it. It
    // also runs when rc is not 0, which lets a differing replay be inspected.
    if (!o.dump.empty()) {
        std::ofstream f(o.dump);
        f << eng::ScriptRunner::Dump().dump(1) << "\n";
        // Testing the stream after the write catches a file that did not open as well as a write
        // that failed.
        if (!f) std::cerr << "liuyan: cannot write " << o.dump << "\n";
    }
    engine.Reset();
    engine.SetBackend(nullptr);
    // scratch is set only when no --data was given, so a folder the user named is never deleted.
    // The error_code overload keeps a failed removal from throwing, and rc stands.
    if (!scratch.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(scratch, ec);
    }
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    // Taken before anything else, so the first-frame figure includes parsing, registration and
    // opening the window.
    const auto started = std::chrono::steady_clock::now();
    Options opt;
    std::string error;
    if (!Parse(argc, argv, opt, error)) {
        // Asked for, the usage is the output (for a pager or grep); after a mistake it is the error.
        if (!error.empty()) std::cerr << "liuyan: " << error << "\n";
        (error.empty() ? std::cout : std::cerr) << kUsage;
        return error.empty() ? 0 : 2;
    }
    eng::Log::SetEcho(true);
    // The overrides must be in place before anything asks for the data folder: the lock, the logs
    // and the battle tools all follow it.
    if (!opt.data.empty()) {
        eng::DataFolder::SetDataOverride(opt.data);
        eng::DataFolder::SetConfigOverride(std::filesystem::path(opt.data) / "config");
        eng::Settings::Reset();
    }
    // Seeded ahead of registration, so anything drawn from here on follows the seed. The battle
    // tools are also handed the number itself.
    if (opt.seeded) eng::Random::Seed(opt.seed);
    game::RegisterGame();

    if (opt.validate) {
        // Needs the registration above but no backend, and returns before the lock, so it can run
        // beside an open game.
        auto problems = eng::ValidateContent();
        for (auto& p : problems) std::cerr << p << "\n";
        std::cerr << (problems.empty() ? "content: all templates and scenes are usable\n"
                                       : "content: " + std::to_string(problems.size()) + " problem(s)\n");
        return problems.empty() ? 0 : 1;
    }
    if (opt.simulate || opt.campaign || !opt.record.empty() || !opt.replay.empty()) return RunBattleTools(opt);
    // With neither a window nor a script, nothing would drive the run or bring it to an end.
    if (opt.headless && opt.script.empty()) {
        std::cerr << "liuyan: --headless needs --script FILE\n" << kUsage;
        return 2;
    }

    // One copy per save folder. The lock goes with the process, however it ends.
    auto& lock = eng::InstanceLock::Process();
    // Declared out here so it outlives the teardown at the end of main, but opened only after the
    // lock is settled: a second copy returns before it touches the logs.
    eng::LogFile logFile;
    const auto folder = eng::DataFolder::Data();
    switch (lock.Acquire(folder)) {
        case eng::InstanceLock::Result::Taken:
            break;
        case eng::InstanceLock::Result::HeldElsewhere:
            return AlreadyRunning(opt, folder);
        case eng::InstanceLock::Result::Failed:
            // A folder that cannot hold a lock file is still played; only the guard is lost.
            eng::Log::Warning("no single-copy guard: " + lock.Error());
            break;
    }
    // The game's own lines go to its log file; stderr keeps warnings and errors.
    if (std::string logError; logFile.Open(folder / "logs", &logError))
        eng::Log::SetEchoLevel(eng::LogLevel::Warning);
    else
        eng::Log::Warning(logError);

    auto& engine = eng::Engine::Instance();
    std::string why;
    eng::BackendOptions bo;
    bo.title = "琉岩秘窟";
    auto backend = eng::CreateBackend(opt.headless, bo, &why);
    if (!backend) {
        std::cerr << "liuyan: " << why << "\n";
        return 1;
    }
    // The window's backend opens the sound output; headless stays silent.
    engine.SetBackend(std::move(backend));

    // A script opens its own scenes unless one is named here.
    int rc = 0;
    // With neither option the game's start scene opens; with --script alone this stays empty and
    // nothing is loaded here; a named --scene is used in both modes.
    std::string first = opt.scene.empty() && opt.script.empty() ? game::StartScene() : opt.scene;
    if (!first.empty()) {
        eng::World::LoadScene(first);
        engine.Frame();
        // Checked after one frame has run. The name is compared as well as the error, so ending up
        // in some other scene also counts as a failure; rc then skips every mode below but not the
        // teardown.
        if (!eng::World::LastSceneError().empty() || eng::World::ActiveScene()->name() != first) {
            std::cerr << "liuyan: scene " << first << " not loaded: " << eng::World::LastSceneError() << "\n";
            rc = 1;
        }
    }
    // A script takes precedence over --exit-after-first-frame when both are given.
    if (rc == 0 && !opt.script.empty()) {
        eng::ScriptRunner runner;
        // The runner has logged why (echoed to stderr): saying it again doubles it.
        if (!runner.RunFile(opt.script)) rc = 1;
    } else if (rc == 0 && opt.exitAfterFirstFrame) {
        // How long a start takes until the player sees something.
        while (engine.GetBackend()->FramesDrawn() == 0 && engine.Frame()) {}
        // The loop above also ends when Frame returns false, so it cannot spin forever if the
        // engine stops before drawing.
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        std::printf("first frame shown %.3f s after start\n", took.count());
    } else if (rc == 0) {
        engine.Run();
    }
    // Scenes, routines and tweens go before the backend and the sound output.
    engine.Reset();
    engine.SetBackend(nullptr);
    return rc;
}
