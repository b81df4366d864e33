/*
 * Plays whole campaigns by pressing the game's own buttons, and sums many of them up against a
 * band of limits. Campaign::Play resets the process, goes from the start screen to the map, then
 * loops: visit the camp if worthwhile, open the first unfinished stage, let the bot fight, leave
 * through the result screen. Campaign::Run plays each seed twice in worker processes, as played
 * and with hearts refilled, and the workers hand their figures back in SharedRun slots. The
 * helpers advance the engine themselves, so pointers to scene objects can go stale across Press,
 * Wait and WaitUntil.
 */
#include "game/automation/Campaign.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <thread>

#include "engine/app/Engine.h"
#include "engine/app/ScriptRunner.h"
#include "engine/assets/Resources.h"
#include "engine/backend/CreateBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "game/automation/BattleBot.h"
#include "game/automation/BattleSession.h"
#include "game/automation/Simulator.h"
#include "game/automation/WorkerPool.h"
#include "game/battle/BattleManager.h"
#include "game/battle/StageBase.h"
#include "game/camp/BlacksmithDialogScript.h"
#include "game/camp/BlacksmithPlaceScript.h"
#include "game/camp/BuildDialogScript.h"
#include "game/camp/CabinDialogScript.h"
#include "game/camp/CabinplaceScript.h"
#include "game/camp/CampBlueprintScript.h"
#include "game/camp/CampManager.h"
#include "game/camp/SelectEquipmentScript.h"
#include "game/camp/SelectedDetailScript.h"
#include "game/common/Global.h"
#include "game/flow/LogoManager.h"
#include "game/inhabitants/equipment/EquipmentBase.h"
#include "game/items/Building.h"
#include "game/items/BuildingBlueprintItem.h"
#include "game/items/EquipmentBlueprintItem.h"
#include "game/presentation/BattleUIManager.h"
#include "game/presentation/ConfigDialogScript.h"
#include "game/progress/ItemBase.h"
#include "game/results/LoseResultScript.h"
#include "game/results/ResultScreenBase.h"
#include "game/stagemap/StageSceneManager.h"
#include "game/state/GameManager.h"

namespace {

using Clock = std::chrono::steady_clock;
// Without the extension, which the messages in CampaignBand::Load add themselves.
const char* kCurvePath = "Balance/curve";
// Waits here count game time in frames of this length, not time on the wall clock.
constexpr double kFrame = 1.0 / 60.0;

// ---- Driving the screens as a player would ----

void Frames(int n) {
    auto& engine = eng::Engine::Instance();
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
}

// Rounded to the nearest frame, since the division may land just under a whole number: 0.6 s gives
// 36 frames. At least one frame runs, even for a wait of 0.
void Wait(double seconds) { Frames(std::max(1, static_cast<int>(std::lround(seconds / kFrame)))); }

// Tests before it runs a frame, so a condition that already holds costs no game time. The limit is
// game time as well: 15 s is about 900 frames. False means the limit passed with the condition
// still unmet.
bool WaitUntil(const std::function<bool()>& ready, double seconds) {
    for (double waited = 0; !ready(); waited += kFrame) {
        if (waited > seconds) return false;
        Frames(1);
    }
    return true;
}

bool Usable(const eng::Button* b) { return b && b->isActiveAndEnabled() && b->interactable; }

// A tap on the button's centre; a button covered there (a dialog still
// unfolding over it) is pressed directly, as the script's click does.
bool Press(eng::Button* button) {
    // The result tells that the button could be pressed at the start, not that the press had the
    // wished effect; callers check that by waiting for a scene or looking up a dialog.
    if (!Usable(button)) return false;
    // The click may change the scene and destroy the button, so after the frames below it is
    // reached through this reference and not the raw pointer.
    eng::Ref<eng::Button> ref(button);
    bool clicked = false;
    // Tells whether the tap really reached this button. The listener writes to a local variable,
    // so it must be removed before the function returns.
    int id = button->AddListener([&clicked] { clicked = true; });
    eng::Vec2 at = eng::ScriptRunner::ScreenCentre(*button->gameObject());
    // Down and up fall in separate frames, so the engine sees a press and then a release.
    eng::Input::PointerDown(0, at);
    Frames(1);
    eng::Input::PointerUp(0, at);
    Frames(1);
    if (ref) ref->RemoveListener(id);
    // The button is tested again because the tap's frames may have destroyed or disabled it; then
    // there is nothing left to click.
    if (!clicked && Usable(ref.Get())) {
        ref->Click();
        Frames(1);
    }
    return true;
}

template <class T>
T* FindInScene() {
    // Null both without an active scene and without such an object in it, so one test at the
    // caller covers both.
    auto* scene = eng::World::ActiveScene();
    return scene ? scene->FindObjectOfType<T>() : nullptr;
}

bool OnScene(const std::string& name) {
    auto* scene = eng::World::ActiveScene();
    return scene && scene->name() == name;
}

// The map after a scene change, its mask gone.
bool ReachMap() {
    // The scene's name alone is not enough: the callers use the manager right afterwards, so it
    // must exist too. The extra 0.6 s lets the mask go before a button is pressed.
    if (!WaitUntil([] { return OnScene("Stage") && StageSceneManager::Find(); }, 15)) return false;
    Wait(0.6);
    return true;
}

bool ReachCamp() {
    if (!WaitUntil([] { return OnScene("Camp") && CampManager::Find(); }, 15)) return false;
    Wait(0.8);
    return true;
}

// ---- What the player holds ----

bool StageFinished(const std::string& key) {
    // A key that does not parse, or a stage with no record yet, counts as not finished. Play
    // therefore picks a stage the player has not reached in the record as the next one to fight.
    std::int32_t area = 0, num = 0;
    if (!StageHelper::ParseStageKey(key, area, num)) return false;
    for (auto& a : GameManager::Instance().StagesRecord.AreaList()) {
        if (a.Area != area) continue;
        for (auto& s : a.StageList())
            if (s.Stage == num) return s.Status == StageStatus::Finished;
    }
    return false;
}

bool Built(const std::string& key) {
    for (auto& b : GameManager::Instance().BuildingList.List())
        if (b.BuildingKey == key) return true;
    return false;
}

// Anything the camp could do for the player now: a blueprint not built, an
// equipment blueprint, or hearts to heal.
bool CampWorthVisiting(const BattleBot& bot) {
    // Decides whether Play makes the detour through the camp before a battle. Materials are not
    // looked at: a blueprint for an unbuilt building is reason enough to go, and
    // BuildWhatCanBeBuilt then tests whether it can be paid for.
    auto& gm = GameManager::Instance();
    if (bot.WantsHeal(gm.PlayerBasic.HP, gm.PlayerBasic.HPMax)) return true;
    for (auto& held : gm.PlayerItems) {
        if (!held.Item) continue;
        if (const auto* bp = dynamic_cast<const EquipmentBlueprintItem*>(held.Item.get())) {
            const auto* piece = bp->Equipment.Get<EquipmentBase>();
            // A held blueprint counts as long as its piece is in neither slot, whether or not the
            // piece has been made.
            if (!piece) continue;
            // Not made yet, or made and not worn.
            if (piece->EquipmentKey != gm.Equipments.Weapon && piece->EquipmentKey != gm.Equipments.Shield) return true;
        }
        if (held.Item->ItemType == ItemType::BuildingBlueprint) {
            const auto* bp = dynamic_cast<const BuildingBlueprintItem*>(held.Item.get());
            const auto* building = bp ? bp->GetBuilding() : nullptr;
            if (building && !Built(building->BuildingKey)) return true;
        }
    }
    return false;
}

// ---- The camp ----

void BuildWhatCanBeBuilt(CampManager& camp) {
    // Builds one blueprint per turn and searches again, because a build spends materials and can
    // change the blueprint widgets. The bound of 16 ends the loop even if a build leaves its
    // blueprint pickable.
    for (int guard = 0; guard < 16; ++guard) {
        CampBlueprintScript* pick = nullptr;
        if (auto* c = camp.blueprintContainer.Get())
            for (auto* b : c->GetComponentsInChildren<CampBlueprintScript>()) {
                const auto* building = b->Item ? b->Item->GetBuilding() : nullptr;
                // The same key can have more than one blueprint; one whose building stands already
                // is passed over.
                if (building && !Built(building->BuildingKey) && building->CheckMaterial()) {
                    pick = b;
                    break;
                }
            }
        if (!pick || !Press(pick->GetComponent<eng::Button>())) return;
        // Time for the dialog to unfold before its button is pressed.
        Wait(0.6);
        auto* dialog = camp.buildDialog.Get();
        if (!dialog || !Press(dialog->btnBuild.Get())) return;
        // The building must be in the list before the next search, or the same blueprint would be
        // picked again.
        Wait(3);
    }
}

template <class Place>
Place* BuiltPlace(CampManager& camp) {
    // The cast picks the place by its class, and a place of the right class that is not built yet
    // is passed over. Null means the camp has no such building to enter.
    for (auto& p : camp.buildingPlaces)
        if (auto* place = dynamic_cast<Place*>(p.Get()); place && place->IsBuilt()) return place;
    return nullptr;
}

// Opens the blacksmith's dialog and goes through its cells, making what can be made and putting on
// what is not worn. Does nothing while the blacksmith is not built.
void MakeAndWear(CampManager& camp) {
    auto* place = BuiltPlace<BlacksmithPlaceScript>(camp);
    if (!place || !Press(place->btnSelect.Get())) return;
    Wait(0.6);
    auto* dialog = FindInScene<BlacksmithDialogScript>();
    if (!dialog) return;
    // Frames run inside the loop, so the size and the cell are read anew on each turn instead of
    // holding an iterator over them.
    for (size_t i = 0; i < dialog->equipmentList.size(); ++i) {
        auto* cell = dialog->equipmentList[i].Get();
        if (!cell || !cell->Blueprint()) continue;
        // Pressed only when not selected, so that a cell already chosen is not tapped a second
        // time.
        if (!cell->Selected) {
            Press(cell->btnSelect.Get());
            Wait(0.4);
        }
        // Looked up after the selection, since the detail belongs to the cell now selected.
        auto* container = dialog->selectedContainer.Get();
        auto* detail = container ? container->GetComponentInChildren<SelectedDetailScript>() : nullptr;
        if (!detail) continue;
        // Make comes before wear: a piece just made can be put on in the same turn. Press refuses
        // a button that is not usable, so a piece that cannot be made goes straight on to the wear
        // test.
        if (Press(detail->btnMake.Get())) Wait(0.5);
        if (!detail->HasEquped && Press(detail->btnEquipment.Get())) Wait(0.3);
    }
    Press(dialog->btnClose.Get());
    Wait(0.6);
}

void Heal(CampManager& camp, const BattleBot& bot, CampaignResult& r) {
    // A reference, so HP below is the current value after each press and not a copy from before.
    auto& basic = GameManager::Instance().PlayerBasic;
    if (!bot.WantsHeal(basic.HP, basic.HPMax)) return;
    // Open already when the lose screen sent the player here.
    auto* dialog = FindInScene<CabinDialogScript>();
    if (!dialog) {
        auto* place = BuiltPlace<CabinplaceScript>(camp);
        if (!place || !Press(place->btnSelect.Get())) return;
        Wait(0.6);
        dialog = FindInScene<CabinDialogScript>();
    }
    if (dialog) {
        // Heals one press at a time until the bot is content or the button goes dead. A press that
        // leaves HP unchanged ends the loop, which could otherwise run forever; such a press is
        // not counted in heals.
        while (bot.WantsHeal(basic.HP, basic.HPMax) && Usable(dialog->btnHeal.Get())) {
            int before = basic.HP;
            Press(dialog->btnHeal.Get());
            if (basic.HP <= before) break;
            ++r.heals;
            Wait(0.3);
        }
        Press(dialog->btnClose.Get());
        Wait(0.6);
    }
}

// In the camp: heal, build, make and wear; then back to the map.
bool CampVisit(const BattleBot& bot, CampaignResult& r) {
    auto* camp = CampManager::Find();
    if (!camp) return false;
    // Healing goes first because the cabin's dialog may already be open on arrival; Heal closes it
    // before the other buttons are needed.
    Heal(*camp, bot, r);
    BuildWhatCanBeBuilt(*camp);
    MakeAndWear(*camp);
    if (!Press(camp->btnEnterCave.Get())) return false;
    return ReachMap();
}

// Leaves a running battle by way of the config dialog: open, quit, confirm. Returns true once the
// map is reached, and false if a button or dialog on the way is not there.
bool GiveUp() {
    auto* ui = FindInScene<BattleUIManager>();
    if (!ui || !Press(ui->btnConfig.Get())) return false;
    Wait(0.6);
    auto* dialog = FindInScene<ConfigDialogScript>();
    if (!dialog || !Press(dialog->btnquit.Get())) return false;
    Wait(0.4);
    if (!Press(dialog->btnconfirm.Get())) return false;
    return ReachMap();
}

// ---- Shared memory between the workers and the parent ----

constexpr int kMaxStages = 64;
// Materials past this number are dropped from a run's figures, while too many stages make Run
// refuse to start.
constexpr int kMaxMaterials = 32;

// One worker's result in memory shared with the parent. It must stay free of strings, vectors and
// pointers, whose contents would lie in the worker's own heap where the parent cannot read them.
// Texts are cut to fit: a material key to 31 characters, an error to 199. A slot with played at 0
// is read as a worker that stopped before it was done.
struct SharedRun {
    std::int32_t played, finished, battles, losses, heals, belowFull;
    std::int32_t stageBattles[kMaxStages], stageLosses[kMaxStages];
    char materialKey[kMaxMaterials][32];
    std::int32_t materialNum[kMaxMaterials];
    double wallSeconds;
    char error[200];
};

std::string Fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

}  // namespace

// Fills `out` only when the whole block is valid; on failure `out` is untouched and `error` says
// why. Settings left out of the file keep the defaults of CampaignBand.
bool CampaignBand::Load(CampaignBand& out, std::string& error) {
    nlohmann::json j;
    try {
        j = eng::Resources::LoadJson(kCurvePath);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    // Returns false itself, so that a check can set the message and leave in one statement.
    auto fail = [&](const std::string& why) {
        error = std::string(kCurvePath) + ".json: campaign: " + why;
        return false;
    };
    if (!j.is_object() || !j.contains("campaign")) return fail("missing");
    const auto& c = j["campaign"];
    if (!c.is_object()) return fail("expected an object");
    CampaignBand b;
    // A missing number is fine and leaves the default; only a value of the wrong type fails.
    auto number = [&](const char* name, double& v) {
        if (!c.contains(name)) return true;
        if (!c[name].is_number()) return false;
        v = c[name].get<double>();
        return true;
    };
    if (c.contains("bot")) {
        if (!c["bot"].is_string()) return fail("bot must be text");
        b.bot = c["bot"].get<std::string>();
    }
    if (!number("finished_min", b.finishedMin) || !number("below_full_max", b.belowFullMax) ||
        !number("battles_ratio_max", b.battlesRatioMax) || !number("below_full_margin", b.belowFullMargin) ||
        !number("ratio_margin", b.ratioMargin))
        return fail("finished_min, below_full_max, battles_ratio_max and the margins must be numbers");
    // The shares are percentages, so 0.9 means 0.9% and not 90%. The ratio is a multiple of the
    // full-heart battle count, hence at least 1.
    if (!(b.finishedMin >= 0 && b.finishedMin <= 100 && b.belowFullMax >= 0 && b.belowFullMax <= 100 &&
          b.battlesRatioMax >= 1 && b.belowFullMargin >= 0 && b.ratioMargin >= 0))
        return fail("needs shares from 0 to 100, a ratio of 1 or more and margins of 0 or more");
    out = b;
    return true;
}

CampaignResult Campaign::Play(std::uint64_t seed, const std::string& botName, int maxBattles, bool fullHearts) {
    auto start = Clock::now();
    CampaignResult r;
    // The bot gets a seed derived from the campaign's, so its choices repeat with the seed without
    // sharing the game's own: seed 3 gives the bot 23757. The product may wrap, which is well
    // defined for unsigned numbers.
    auto bot = BattleBot::Make(botName, seed * 7919);
    if (!bot) {
        r.error = "no bot '" + botName + "'";
        return r;
    }
    auto& engine = eng::Engine::Instance();
    // Clears what an earlier campaign in this process may have left, in memory and in the data
    // folder, before a scene loads. Without it the result would depend on what was played before,
    // not on the seed alone.
    engine.Reset();
    Global::ResetToDefaults();
    GameManager::Reset();
    eng::Log::Clear();
    std::error_code ec;
    std::filesystem::remove_all(eng::DataFolder::Data() / "Processes", ec);
    // Seeded after the resets, so that nothing they might draw shifts the campaign's sequence.
    eng::Random::Seed(seed);
    const std::vector<std::string> stages = Simulator::AllStages();

    // The start screen, as a player starts the game.
    eng::World::LoadScene("Logo");
    Wait(1);
    auto* logo = FindInScene<LogoManager>();
    if (!logo || !Press(logo->btnStart.Get()) || !ReachMap()) {
        r.error = "the start screen did not lead to the map";
        return r;
    }
    while (true) {
        // The first unfinished stage in the order of AllStages. A lost or abandoned stage stays
        // unfinished, so the search returns to it until it is won or the cap is reached.
        auto next = std::find_if(stages.begin(), stages.end(), [](auto& k) { return !StageFinished(k); });
        if (next == stages.end()) {
            r.finished = true;
            break;
        }
        // Tested after the search, so a campaign that wins its last stage with the last allowed
        // battle still counts as finished. Reaching the cap is not an error: the run ends with
        // finished false.
        if (r.battles >= maxBattles) break;
        if (CampWorthVisiting(*bot)) {
            auto* map = StageSceneManager::Find();
            if (!map || !Press(map->btnCamp.Get()) || !ReachCamp() || !CampVisit(*bot, r)) {
                r.error = "the camp did not open or lead back to the map";
                break;
            }
        }
        // This reference is used again after the battle, when the lose screen is weighed up
        // against the hearts left.
        auto& basic = GameManager::Instance().PlayerBasic;
        if (fullHearts && basic.HP < basic.HPMax) GameManager::Instance().HealPlayer(basic.HPMax);
        // Taken after the camp and the refill but before the battle, because it describes the
        // hearts the battle starts with.
        const bool belowFull = basic.HP < basic.HPMax;
        const std::string& key = *next;
        // Gates are found by their path in the scene, which ends in the stage's key.
        auto* gate = eng::ScriptRunner::FindObject("Map/Near/Gates/Gate" + key);
        if (!gate || !Press(gate->GetComponent<eng::Button>()) ||
            !WaitUntil([] { return OnScene("Battle") && FindInScene<BattleManager>(); }, 15)) {
            r.error = "the gate of " + key + " did not open its battle";
            break;
        }
        Replay replay;
        BattleSummary s = BattleSession::PlayBotOnLoaded(*bot, replay);
        // A battle that could not be played ends the campaign before it is added to the counts.
        if (!s.error.empty()) {
            r.error = key + ": " + s.error;
            break;
        }
        auto& st = r.stages[key];
        ++r.battles;
        ++st.battles;
        if (belowFull) ++r.belowFull;
        // Counted before the stuck case is handled, so a stuck battle that was not won is also a
        // loss.
        if (!s.won) {
            ++r.losses;
            ++st.losses;
        }
        // A battle that goes nowhere is given up as a player would: the
        // battle's dialog, quit, confirmed; the hearts stay as they were.
        if (s.stuck) {
            if (!GiveUp()) {
                r.error = key + ": a stuck battle could not be given up";
                break;
            }
            // Giving up has already led back to the map, and there is no result screen to confirm.
            continue;
        }
        ResultScreenBase* screen = nullptr;
        if (!WaitUntil(
                [&] {
                    // Searched for anew each frame, as the screen appears some time after the
                    // battle ends and its button becomes pressable later still.
                    screen = FindInScene<ResultScreenBase>();
                    return screen && screen->ConfirmPressable();
                },
                30) ||
            !screen) {
            r.error = key + ": the result screen did not let the player go on";
            break;
        }
        // A lost battle offers the cabin; a player who wants to heal goes there at once.
        if (!s.won && bot->WantsHeal(basic.HP, basic.HPMax) && Usable(screen->btnCabin.Get())) {
            // CampVisit brings the player back to the map by itself, so the confirm button is
            // skipped on this way out.
            if (!Press(screen->btnCabin.Get()) || !ReachCamp() || !CampVisit(*bot, r)) {
                r.error = key + ": the lose screen's way to the cabin did not lead back to the map";
                break;
            }
            continue;
        }
        if (!Press(screen->btnConfirm.Get()) || !ReachMap()) {
            r.error = key + ": the result screen did not lead back to the map";
            break;
        }
    }
    // Summed by key, since one material may fill several entries. Campaigns that broke off in the
    // loop come through here too; the early returns above leave the materials empty.
    for (auto& held : GameManager::Instance().PlayerItems)
        if (held.Item && held.Item->ItemType == ItemType::Material) r.materials[held.Item->ItemKey] += held.Num;
    r.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    return r;
}

// Returns 0 on success, 2 when the options, the band or the stages do not allow a start, and 1
// when the run, the output or the check fails.
int Campaign::Run(const CampaignOptions& o) {
    // A trial bot, made only to reject a wrong name once here instead of in every worker.
    if (!BattleBot::Make(o.bot, 0)) {
        std::cerr << "liuyan: no bot '" << o.bot << "' (greedy, careful, random)\n";
        return 2;
    }
    std::string error;
    CampaignBand band;
    // Without --check style use (`o.check` false) a missing band only leaves out its line in the
    // report.
    bool haveBand = CampaignBand::Load(band, error);
    if (!haveBand && o.check) {
        std::cerr << "liuyan: " << error << "\n";
        return 2;
    }
    const std::vector<std::string> stages = Simulator::AllStages();
    if (stages.empty() || stages.size() > static_cast<size_t>(kMaxStages)) {
        std::cerr << "liuyan: the campaign needs 1 to " << kMaxStages << " stages under the assets\n";
        return 2;
    }
    // Each run twice: as played, and with full hearts for the reference.
    const int runs = o.runs;
    // Even slots hold the campaign as played and odd ones its full-heart twin on the same seed:
    // with a first seed of 10, slots 4 and 5 both play seed 12.
    const int total = 2 * runs;
    WorkerPool pool(total, sizeof(SharedRun));
    if (!pool.Ready()) return 1;
    auto play = [&](int i, void* slot) {
        CampaignResult r =
            Campaign::Play(o.firstSeed + static_cast<std::uint64_t>(i / 2), o.bot, o.maxBattles, i % 2 == 1);
        auto& out = *static_cast<SharedRun*>(slot);
        out.finished = r.finished;
        out.battles = r.battles;
        out.losses = r.losses;
        out.heals = r.heals;
        out.belowFull = r.belowFull;
        // Stages are stored by their position in `stages`, which the parent uses again to read
        // them; a stage not fought in this campaign is skipped.
        for (size_t s = 0; s < stages.size(); ++s) {
            auto it = r.stages.find(stages[s]);
            if (it == r.stages.end()) continue;
            out.stageBattles[s] = it->second.battles;
            out.stageLosses[s] = it->second.losses;
        }
        int m = 0;
        for (auto& [key, num] : r.materials) {
            if (m >= kMaxMaterials) break;
            std::snprintf(out.materialKey[m], sizeof out.materialKey[m], "%s", key.c_str());
            out.materialNum[m++] = num;
        }
        out.wallSeconds = r.wallSeconds;
        std::snprintf(out.error, sizeof out.error, "%s", r.error.c_str());
        // Set last, so that a worker that dies while copying leaves a slot marked as not played.
        out.played = 1;
        // The battle count is what the progress line adds up.
        return r.battles;
    };
    const double totalSeconds =
        pool.Run(o.jobs, "liuyan-campaign-", true, play, [total](int done, int battles, double secs) {
            WorkerPool::ShowProgress(
                done, total, "campaigns (each also at full hearts), " + std::to_string(battles) + " battles", secs);
        });

    // The figures over every campaign played to its end or its cap.
    int played = 0, finished = 0, errors = 0, minBattles = 0, maxBattles = 0, fullPlayed = 0;
    double battles = 0, losses = 0, heals = 0, belowFull = 0, fullBattles = 0;
    std::vector<double> stageLosses(stages.size(), 0);
    std::map<std::string, double> materials;
    std::string firstError;
    std::ostringstream csv;
    csv << "finished,battles,losses,heals,below_full_share,seed,full_heart_battles\n";
    // A seed counts only if both its campaigns came through. If either failed, the pair is left
    // out of all means and of the CSV, and is one error however many of the two failed.
    for (size_t k = 0; k < static_cast<size_t>(runs); ++k) {
        const auto& r = pool.At<SharedRun>(static_cast<int>(2 * k));
        const auto& full = pool.At<SharedRun>(static_cast<int>(2 * k + 1));
        const auto seed = o.firstSeed + static_cast<std::uint64_t>(k);
        bool bad = false;
        for (const SharedRun* x : {&r, &full})
            if (!x->played || x->error[0]) {
                bad = true;
                if (firstError.empty())
                    firstError = "seed " + std::to_string(seed) + (x == &full ? " (full hearts)" : "") + ": " +
                                 (x->played ? x->error : "the worker stopped");
            }
        if (bad) {
            ++errors;
            continue;
        }
        ++played;
        finished += r.finished;
        battles += r.battles;
        // The first campaign sets the minimum; starting from 0 would keep it at 0.
        minBattles = played == 1 ? r.battles : std::min(minBattles, r.battles);
        maxBattles = std::max(maxBattles, r.battles);
        losses += r.losses;
        heals += r.heals;
        belowFull += r.belowFull;
        // A full-heart run stopped by the cap did not show how many battles finishing takes, so it
        // is kept out of the reference.
        if (full.finished) {
            ++fullPlayed;
            fullBattles += full.battles;
        }
        for (size_t s = 0; s < stages.size(); ++s) stageLosses[s] += r.stageLosses[s];
        for (int m = 0; m < kMaxMaterials && r.materialKey[m][0]; ++m) materials[r.materialKey[m]] += r.materialNum[m];
        // The column order must match the header above. The share is a fraction here, not a
        // percentage: 5 of 40 battles gives 0.125. The last column is filled even when the
        // full-heart run did not finish.
        csv << r.finished << "," << r.battles << "," << r.losses << "," << r.heals << ","
            << Fixed(r.battles ? static_cast<double>(r.belowFull) / r.battles : 0, 3) << "," << seed << ","
            << full.battles << "\n";
    }

    const bool countKnown = fullPlayed > 0;
    const double fullHeartCount = countKnown ? fullBattles / fullPlayed : 0;
    // At least 1, so that the means come out as 0 instead of dividing by zero when no seed was
    // usable.
    const double n = std::max(1, played);
    const double meanBattles = battles / n;
    // For example, a mean of 30 battles against 24 at full hearts gives 1.25. Without a reference
    // it is 0, which the report shows as "-" and the check treats as a failure.
    const double ratio = countKnown && fullHeartCount > 0 ? meanBattles / fullHeartCount : 0;
    const double finishedShare = 100.0 * finished / n;
    // Weighted by battles, not averaged over campaigns: 10 of 20 and 10 of 80 make 20%, not
    // 31.25%.
    const double belowShare = battles > 0 ? 100.0 * belowFull / battles : 0;

    std::printf("campaigns         %d played, %d finished (%s%%)\n", played, finished, Fixed(finishedShare, 1).c_str());
    std::printf("battles to finish mean %s (min %d, max %d)\n", Fixed(meanBattles, 1).c_str(), minBattles, maxBattles);
    std::printf("full-heart count  %s (the same seeds, hearts filled before every battle); ratio %s\n",
                countKnown ? Fixed(fullHeartCount, 1).c_str() : "-", countKnown ? Fixed(ratio, 2).c_str() : "-");
    std::printf("losses            mean %s\n", Fixed(losses / n, 1).c_str());
    std::printf("heals             mean %s\n", Fixed(heals / n, 1).c_str());
    std::printf("below full hearts %s%% of battles started\n", Fixed(belowShare, 1).c_str());
    std::string perStage;
    for (size_t s = 0; s < stages.size(); ++s)
        if (stageLosses[s] > 0) perStage += " " + stages[s] + " " + Fixed(stageLosses[s] / n, 2);
    std::printf("losses per stage %s\n", perStage.empty() ? " none" : perStage.c_str());
    std::string left;
    for (auto& [key, num] : materials) left += " " + key + " " + Fixed(num / n, 1);
    std::printf("materials left   %s\n", left.empty() ? " none" : left.c_str());
    if (haveBand)
        std::printf("band              finished >= %s%%, below full <= %s%%, ratio <= %s\n",
                    Fixed(band.finishedMin, 0).c_str(), Fixed(band.belowFullMax, 0).c_str(),
                    Fixed(band.battlesRatioMax, 2).c_str());
    std::printf("bot %s, seeds %llu to %llu, %d worker(s), %.1f s\n", o.bot.c_str(),
                static_cast<unsigned long long>(o.firstSeed),
                static_cast<unsigned long long>(o.firstSeed) + static_cast<unsigned long long>(runs) - 1,
                WorkerPool::WorkerCount(o.jobs, total), totalSeconds);
    // Pushes the report out before messages go to the error stream, so the two keep their order on
    // a shared terminal.
    std::fflush(stdout);

    if (!o.csv.empty()) {
        std::error_code ec;
        // A failure here is not reported on its own; it shows when the file cannot be opened
        // below.
        if (o.csv.has_parent_path()) std::filesystem::create_directories(o.csv.parent_path(), ec);
        std::ofstream f(o.csv);
        f << csv.str();
        if (!f) {
            std::cerr << "liuyan: cannot write " << o.csv << "\n";
            return 1;
        }
    }
    // Comes after the report and the CSV, so the figures of the seeds that did work are still
    // there to read. The band is not checked on an incomplete set.
    if (errors) {
        std::cerr << "liuyan: " << errors << " campaign(s) not played to the end: " << firstError << "\n";
        return 1;
    }
    if (!o.check) return 0;
    std::string problems;
    // The finished share has no margin, unlike the two limits below.
    if (finishedShare < band.finishedMin)
        problems += "  " + Fixed(finishedShare, 1) + "% finished, below " + Fixed(band.finishedMin, 0) + "%\n";
    // With a limit of 40 and a margin of 5, a share of 45 passes and 46 fails.
    if (belowShare > band.belowFullMax + band.belowFullMargin)
        problems += "  " + Fixed(belowShare, 1) + "% of battles started below full hearts, above " +
                    Fixed(band.belowFullMax, 0) + "% by more than " + Fixed(band.belowFullMargin, 0) + " points\n";
    // No finished full-heart run means no ratio to judge, and that fails the check instead of
    // passing with a ratio of 0.
    if (!countKnown || ratio > band.battlesRatioMax + band.ratioMargin)
        problems += "  " + (countKnown ? Fixed(ratio, 2) : std::string("no")) + " times the full-heart count, above " +
                    Fixed(band.battlesRatioMax, 2) + " by more than " + Fixed(band.ratioMargin, 2) + "\n";
    if (problems.empty()) return 0;
    std::cerr << problems;
    return 1;
}
