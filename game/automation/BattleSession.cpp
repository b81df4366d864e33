/*
 * Plays whole battles frame by frame, by a bot, by a person or from a recording, and checks that a
 * recording plays out the same again. PlayBot, PlayPerson and PlayReplay call Begin for a clean,
 * seeded start and then hand over to Loop, which feeds or captures touches, runs engine frames and
 * watches for an end, an error or a standstill. At the start of each hero's turn Loop stores a
 * hash of the board; PlayReplay compares these, then the outcome and the frame count. All of this
 * relies on touches being tied to frame numbers and on a fixed frame time, not on the clock.
 */
#include "game/automation/BattleSession.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <thread>
#include <tuple>

#include "engine/app/Engine.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "game/automation/BattleBot.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BoardView.h"
#include "game/battle/ILife.h"
#include "game/battle/ObjectBase.h"
#include "game/battle/StageBase.h"
#include "game/common/Global.h"
#include "game/inhabitants/nature/BombBase.h"
#include "game/inhabitants/nature/FountianDialogScript.h"
#include "game/inhabitants/player/PlayerBattleManager.h"
#include "game/state/GameManager.h"

namespace {

using Step = BattleManager::Step;
using Clock = std::chrono::steady_clock;

BattleManager* FindBattle() {
    auto* scene = eng::World::ActiveScene();
    if (!scene) return nullptr;
    // Asked every frame: the one found stays the answer while it lives,
    // active, in the same scene (a scene holds one battle).
    static eng::Ref<BattleManager> found;
    // Compared along with the Ref, so a battle found in one scene is not returned for another.
    // Only a hit is remembered: while there is no battle, each call searches the scene.
    static const eng::Scene* foundIn = nullptr;
    if (BattleManager* b = found.Get(); b && foundIn == scene && b->activeInHierarchy()) return b;
    found.Reset();
    if (auto* b = scene->FindObjectOfType<BattleManager>()) {
        found = b;
        foundIn = scene;
        return b;
    }
    return nullptr;
}

// A button waiting for the player on a dialog over the board (a fountain's):
// only an open dialog can hold one, so the scene is never searched.
eng::Button* DialogButton() {
    for (auto* d : FountianDialogScript::Open())
        if (auto* b = d->btnDrink.Get(); b && b->isActiveAndEnabled() && b->interactable) return b;
    return nullptr;
}

eng::Vec2 CellOnCanvas(BattleManager& battle, BattleIntPair cell) {
    // Without a BoardView the cell's place comes from Global's own layout instead.
    const BoardView* board = battle.Board();
    eng::Vec3 world = board ? board->CellWorldPosition(cell.x, cell.y) : Global::CellPosition(cell.x, cell.y);
    return eng::ScriptRunner::WorldToCanvas(world.xy());
}

void Feed(const TouchEvent& t) {
    switch (t.kind) {
        case TouchKind::Down:
            eng::Input::PointerDown(0, t.at);
            break;
        case TouchKind::Move:
            eng::Input::PointerMove(0, t.at);
            break;
        case TouchKind::Up:
            eng::Input::PointerUp(0, t.at);
            break;
    }
}

// FNV-1a over the bytes: xor first, then multiply. The product wraps, which is well defined for
// unsigned numbers. Passing `h` in lets a caller chain several texts.
unsigned long long Fnv(unsigned long long h, const std::string& s) {
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

// One battle from a clean engine: the hero's records, the seed, the scene.
void Begin(const std::string& stage, std::uint64_t seed, const HeroRecord& hero) {
    // The order matters. The resets come first so they cannot undo what is set below, and the
    // scene loads last so that it finds the seed, the hero and the stage in place. The log is
    // cleared because Loop reads any "battle:" or "stage:" line as the reason for a failed start,
    // and one left from an earlier battle would end this one at once.
    eng::Engine::Instance().Reset();
    Global::ResetToDefaults();
    GameManager::Reset();
    eng::Log::Clear();
    eng::Random::Seed(seed);
    hero.Apply();
    auto& gm = GameManager::Instance();
    gm.CurrentBattleStage = stage;
    gm.CurrentBattleStageTag = "";
    eng::World::LoadScene("Battle");
}

// The frame loop both ways of playing share. `decide` is asked, when no
// touches are pending, on every frame of a hero's turn and whenever a dialog
// waits; it appends touches for coming frames.
class Loop {
public:
    // `dt` is the game time of each frame. `paced` makes frames wait for the wall clock; otherwise
    // they run as fast as they can.
    Loop(double dt, bool paced) : dt_(dt), paced_(paced) {}

    // A person plays: their touches of each frame are kept, and an idle
    // board never counts as stuck.
    bool capture = false;

    // Kept in rising frame order: feeding stops at the first touch that is not yet due, so an
    // earlier one placed behind it would go in late.
    std::vector<TouchEvent> touches;
    // One hash for each round that reaches a hero's turn, then one for the final board when the
    // battle ends or gets stuck.
    std::vector<std::string> hashes;
    BattleSummary summary;
    // The number of frames run so far, which is also the number of the next one. A touch stamped
    // with it is fed just before that frame.
    long long frame = 0;
    // "win", "loss" or "stuck"; stays empty when the run stops on an error, which the summary
    // holds instead.
    std::string outcome;

    // Runs frames until the battle ends, fails to start, gets stuck or the window closes. Each
    // pass feeds the touches that are due, runs one frame, then inspects the battle. With
    // `feedAll` the touches are taken as complete and `decide` is never asked.
    template <class Decide>
    void Run(Decide&& decide, bool feedAll) {
        auto start = Clock::now();
        auto& engine = eng::Engine::Instance();
        // Game time from this battle's first frame: a campaign runs it after other scenes.
        const double t0 = eng::Time::time();
        size_t next = 0;
        int hashedRound = -1;
        double lastProgress = 0;
        std::string progressMark;
        ProgressMark progress;
        auto wallFrame = Clock::now();
        // Hears the battle's end for this run.
        eng::Object listener;
        BattleManager* heard = nullptr;
        std::optional<bool> ended;
        while (true) {
            while (!capture && next < touches.size() && touches[next].frame <= frame) Feed(touches[next++]);
            if (!engine.Frame(dt_)) {
                summary.error = "the window was closed";
                break;
            }
            // Comes before the frame count goes up, so a touch seen during frame 12 is stored as
            // 12, and a replay feeds it just before running its own frame 12.
            if (capture) Capture();
            ++frame;
            if (paced_) {
                // The target moves on by exactly one frame time instead of being set from the
                // present, so a slow frame is made up by shorter waits after it and the pace does
                // not drift.
                wallFrame += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dt_));
                std::this_thread::sleep_until(wallFrame);
            }
            double now = eng::Time::time() - t0;
            BattleManager* battle = FindBattle();
            // Subscribes once for each battle found; doing so every frame would pile up handlers.
            if (battle && battle != heard) {
                heard = battle;
                battle->OnBattleEnd.Subscribe(&listener, [&ended](bool isWin) { ended = isWin; });
            }
            // The opening show (a tutorial) may hold the first turn a while;
            // a stage that cannot load says so in the log at once.
            if (!battle || battle->CurrentStep == Step::StageReady) {
                std::string why;
                for (auto& l : eng::Log::Lines())
                    if (l.rfind("battle:", 0) == 0 || l.rfind("stage:", 0) == 0) why += " (" + l + ")";
                // Three ways to fail: no battle after 5 seconds of game time, a reason in the log,
                // or a battle still in StageReady after kStuckSeconds. Until one of them holds,
                // the loop runs on without asking `decide`.
                if ((!battle && now > 5) || !why.empty() || now > BattleSession::kStuckSeconds) {
                    summary.error = "the battle did not start" + why;
                    break;
                }
                continue;
            }
            StageBase* stage = battle->CurrentStage();
            if (ended) {
                summary.won = *ended;
                outcome = *ended ? "win" : "loss";
                Finish(*battle);
                break;
            }
            bool turn = battle->CurrentStep == Step::PlayerLink && !battle->Pause;
            // Hashes only the first free frame of a round's turn. Recording and replay thus take
            // their hashes at the same moments, and the two lists can be compared entry by entry.
            if (turn && stage && stage->Round != hashedRound) {
                hashedRound = stage->Round;
                hashes.push_back(BattleSession::BoardHash());
                std::string mark = progress.Of(*battle);
                // The mark is never empty, so the first turn always counts as progress and a long
                // opening does not eat into the time allowed for getting stuck. After that the
                // clock restarts only when a new round brings a different mark.
                if (mark != progressMark) {
                    progressMark = mark;
                    lastProgress = now;
                }
            }
            // Also holds for a person's game and for a battle that still makes progress, so a run
            // cannot go on through endless rounds.
            if (stage && stage->Round > BattleSession::kMaxRounds) {
                summary.stuck = true;
                break;
            }
            if (!capture && now - lastProgress > BattleSession::kStuckSeconds) {
                summary.stuck = true;
                break;
            }
            bool pending = !capture && next < touches.size();
            // Asked only once the queue is empty, so a new drag cannot mix with one still being
            // fed.
            if (!feedAll && !pending) decide(*battle, turn);
        }
        if (summary.stuck) {
            outcome = "stuck";
            if (auto* battle = FindBattle()) Finish(*battle);
        }
        summary.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    }

    // Queues a tap or drag through `points`, each held for the drag's frames.
    void Drag(const std::vector<eng::Vec2>& points) {
        // With kDragFrames as k, three points queued at frame 100 give Down at 100, Move at 100+k
        // and 100+2k, and Up at 100+3k. `points` must not be empty.
        long long f = frame;
        touches.push_back({f, TouchKind::Down, points.front()});
        for (size_t i = 1; i < points.size(); ++i) {
            f += eng::ScriptRunner::kDragFrames;
            touches.push_back({f, TouchKind::Move, points[i]});
        }
        f += eng::ScriptRunner::kDragFrames;
        touches.push_back({f, TouchKind::Up, points.back()});
    }
    void Tap(eng::Vec2 at) {
        touches.push_back({frame, TouchKind::Down, at});
        touches.push_back({frame + 1, TouchKind::Up, at});
    }

private:
    // The first finger's touches of the frame just run, as the events that
    // make them when fed before the same frame of a replay.
    void Capture() {
        for (const auto& t : eng::Input::Touches()) {
            // Only finger 0 is kept, because Feed replays everything as pointer 0 and a second
            // finger would be merged into the same drag. Phases other than the three below leave
            // no event.
            if (t.fingerId != 0) continue;
            if (t.phase == eng::TouchPhase::Began)
                touches.push_back({frame, TouchKind::Down, t.position});
            else if (t.phase == eng::TouchPhase::Moved)
                touches.push_back({frame, TouchKind::Move, t.position});
            else if (t.phase == eng::TouchPhase::Ended)
                touches.push_back({frame, TouchKind::Up, t.position});
        }
    }

    // Takes the final rounds, hero's HP and hash, for a finished battle and for a stuck one.
    // Without a stage or a hero the summary keeps its defaults.
    void Finish(BattleManager& battle) {
        if (auto* stage = battle.CurrentStage()) summary.rounds = stage->Round;
        if (auto* p = battle.Player()) summary.hpLeft = p->HP();
        hashes.push_back(BattleSession::BoardHash());
    }

    double dt_;
    bool paced_;
};

}  // namespace

// Sums up whatever counts as getting on with the battle; a changed text means progress. It
// remembers elites and bosses between calls, so one battle has to use the same ProgressMark
// throughout. The round number is left out on purpose: rounds also pass when nothing else happens.
std::string ProgressMark::Of(BattleManager& battle) {
    std::string mark;
    if (StageBase* stage = battle.CurrentStage()) {
        mark = std::to_string(stage->EnemyBorn) + "/" + std::to_string(stage->EnemyKill);
        for (int p : stage->Powers) mark += "/" + std::to_string(p);
    }
    if (auto* hero = battle.Player()) mark += "/" + std::to_string(hero->HP());
    // Hit points taken off elites and bosses, each counted down to its lowest.
    for (auto& ref : battle.ObjList()) {
        ObjectBase* o = ref.Get();
        if (!o || o->EnemyLevel() == EnemyLevel::Normal) continue;
        auto* life = dynamic_cast<ILife*>(o);
        if (!life) continue;
        // The first sight of a boss only notes its HP. Later only a new low adds wounds: 20, 15,
        // 18, 14 adds 5, then nothing, then 1, for 6 in all. A boss that heals and is hit again
        // above its low therefore does not look like progress.
        auto [it, fresh] = bossLowest_.try_emplace(o->InstanceID, life->HP());
        if (!fresh && life->HP() < it->second) {
            bossWounds_ += it->second - life->HP();
            it->second = life->HP();
        }
    }
    return mark + "/" + std::to_string(bossWounds_);
}

// Writes the stage, hero, cells, colours and items into one text and hashes it. Recorded hashes
// depend on the exact text, so a change to its wording, order or fields makes older recordings
// mismatch. Gives "none" when there is no battle.
std::string BattleSession::BoardHash() {
    BattleManager* battle = FindBattle();
    if (!battle) return "none";
    std::string s;
    if (auto* stage = battle->CurrentStage()) {
        s += "R" + std::to_string(stage->Round) + " B" + std::to_string(stage->EnemyBorn) + " K" +
             std::to_string(stage->EnemyKill) + " P";
        for (int p : stage->Powers) s += std::to_string(p) + ",";
    }
    if (auto* p = battle->Player())
        s += " H" + std::to_string(p->HP()) + "/" + std::to_string(p->Shield()) + "@" + std::to_string(p->BattlePos.x) +
             "," + std::to_string(p->BattlePos.y);
    std::vector<std::tuple<int, int, std::string>> cells;
    for (auto& ref : battle->ObjList()) {
        ObjectBase* o = ref.Get();
        if (!o) continue;
        std::string d = std::to_string(static_cast<int>(o->objectType)) + ":" + o->TemplateKey();
        if (auto* life = dynamic_cast<ILife*>(o)) d += ":" + std::to_string(life->HP());
        if (auto* b = dynamic_cast<BombBase*>(o)) d += ":t" + std::to_string(b->time);
        // Objects about to leave the board stay in the hash, marked, so a difference in when they
        // leave shows up too.
        if (o->WaitDestory) d += ":w";
        cells.emplace_back(o->BattlePos.x, o->BattlePos.y, d);
    }
    // Sorted by x, then y, then description, so the hash depends on what stands where and not on
    // the order of ObjList.
    std::sort(cells.begin(), cells.end());
    for (auto& [x, y, d] : cells) s += " " + std::to_string(x) + "," + std::to_string(y) + "=" + d;
    for (auto& [c, n] : battle->Colors()) s += " c" + std::to_string(static_cast<int>(c)) + "=" + std::to_string(n);
    for (auto& item : battle->Items())
        s += " i" + (item.Item ? item.Item->ItemKey : std::string("?")) + "=" + std::to_string(item.Num);
    // Sixteen hex digits, padded with zeros, and the closing null.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", Fnv(14695981039346656037ULL, s));
    return hex;
}

BattleSummary BattleSession::PlayBot(const std::string& stage, std::uint64_t seed, const HeroRecord& hero,
                                     BattleBot& bot, Replay& record) {
    // Clears all that an earlier battle left in the record, which also puts the frame time back to
    // Replay's default.
    record = Replay{};
    record.stage = stage;
    record.seed = seed;
    record.hero = hero;
    Begin(stage, seed, hero);
    return PlayBotOnLoaded(bot, record);
}

// Expects the battle's scene to be loading or loaded already. It reads the frame time from
// `record` and writes touches, hashes, outcome and frames; stage, seed and hero are the caller's
// to fill in.
BattleSummary BattleSession::PlayBotOnLoaded(BattleBot& bot, Replay& record) {
    Loop loop(record.frameTime, false);
    int decidedRound = -1, triesThisRound = 0, noChainRound = -1;
    loop.Run(
        [&](BattleManager& battle, bool turn) {
            // Comes before the turn test, as a dialog can wait outside a free turn, and its taps
            // do not use up any of the round's tries.
            if (auto* b = DialogButton()) {
                loop.Tap(eng::ScriptRunner::ScreenCentre(*b->gameObject()));
                return;
            }
            if (!turn) return;
            StageBase* st = battle.CurrentStage();
            int round = st ? st->Round : 0;
            if (round != decidedRound) {
                decidedRound = round;
                triesThisRound = 0;
            }
            // A refused chain is tried again a few times, then the turn waits
            // (the board may still change) until the battle counts as stuck.
            if (triesThisRound >= 3) return;
            ++triesThisRound;
            ChainOption option = bot.Choose(battle);
            const auto& chain = option.members;
            // Counted once a round however often the bot is asked. A useless chain of two or more
            // members is counted and still dragged, since playing it lets the round pass.
            if ((chain.size() < 2 || option.Useless()) && noChainRound != round) {
                noChainRound = round;
                loop.summary.noChainTurns += 1;
            }
            if (chain.size() < 2) {
                // Uses up the round's tries at once, so the bot is not asked again until the round
                // changes.
                triesThisRound = 3;
                return;
            }
            std::vector<eng::Vec2> points;
            points.reserve(chain.size());
            for (auto* o : chain) points.push_back(CellOnCanvas(battle, o->BattlePos));
            loop.Drag(points);
            if (auto* confirm = battle.BtnConfirmLink()) {
                // The tap starts on the frame after the drag's Up, so the finger is lifted before
                // it goes down on the button. Its place is worked out now, before the drag has
                // run.
                long long at = loop.touches.back().frame + 1;
                eng::Vec2 p = eng::ScriptRunner::ScreenCentre(*confirm->gameObject());
                loop.touches.push_back({at, TouchKind::Down, p});
                loop.touches.push_back({at + 1, TouchKind::Up, p});
            }
        },
        false);
    record.touches = loop.touches;
    record.hashes = loop.hashes;
    // An error outweighs any outcome. The touches saved above may include some still queued when
    // the run stopped.
    record.outcome = loop.summary.error.empty() ? loop.outcome : "error";
    record.frames = loop.frame;
    return loop.summary;
}

// Records a person's game in the same form as a bot's, so PlayReplay can run either. Touches are
// taken from the engine's input after each frame and nothing is fed back.
BattleSummary BattleSession::PlayPerson(const std::string& stage, std::uint64_t seed, const HeroRecord& hero,
                                        Replay& record) {
    record = Replay{};
    record.stage = stage;
    record.seed = seed;
    record.hero = hero;
    Begin(stage, seed, hero);
    // The window keeps the wall clock's pace; without one (tests) frames run at once.
    auto* backend = eng::Engine::Instance().GetBackend();
    Loop loop(record.frameTime, backend && !backend->IsHeadless());
    loop.capture = true;
    // Nothing is fed: every touch comes from the window and is kept.
    loop.Run([](BattleManager&, bool) {}, true);
    record.touches = loop.touches;
    record.hashes = loop.hashes;
    record.outcome = loop.summary.error.empty() ? loop.outcome : "error";
    record.frames = loop.frame;
    return loop.summary;
}

// Runs the recorded touches from the same stage, seed and hero. `mismatch` ends up empty when all
// agrees, otherwise it names the first difference found.
BattleSummary BattleSession::PlayReplay(const Replay& replay, bool paced, std::string& mismatch) {
    mismatch.clear();
    Begin(replay.stage, replay.seed, replay.hero);
    Loop loop(replay.frameTime, paced);
    loop.touches = replay.touches;
    loop.Run([](BattleManager&, bool) {}, true);
    if (!loop.summary.error.empty()) {
        mismatch = loop.summary.error;
        return loop.summary;
    }
    // Runs to the longer of the two lists, so a battle that ended early or went on too long shows
    // "(none)" on one side. The number reported is the place in the list, counted from 0, not the
    // stage's Round.
    for (size_t i = 0; i < std::max(loop.hashes.size(), replay.hashes.size()); ++i) {
        std::string got = i < loop.hashes.size() ? loop.hashes[i] : "(none)";
        std::string want = i < replay.hashes.size() ? replay.hashes[i] : "(none)";
        if (got != want) {
            mismatch = "round " + std::to_string(i) + ": board hash " + got + ", recorded " + want;
            return loop.summary;
        }
    }
    if (loop.outcome != replay.outcome)
        mismatch = "outcome " + loop.outcome + ", recorded " + replay.outcome;
    else if (loop.frame != replay.frames)
        mismatch = "ended on frame " + std::to_string(loop.frame) + ", recorded " + std::to_string(replay.frames);
    return loop.summary;
}
