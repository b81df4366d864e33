/*
 * Lets an automation script drive a battle and look at it: commands choose a stage, drag over
 * cells, press confirm and wait for a step, and two dump hooks describe the battle and the result
 * screen as JSON. Each command pairs a check, which sees only the words, with a run function that
 * relies on that check having passed. A run function returns an empty text on success and
 * otherwise the reason for the failure. The cells and confirm commands go through RunningBattle,
 * which refuses while the battle is still in StageReady.
 */
#include "game/automation/BattleCommands.h"

#include <sstream>
#include <string>

#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BoardView.h"
#include "game/battle/ObjectBase.h"
#include "game/battle/ProgressBarBase.h"
#include "game/battle/StageBase.h"
#include "game/common/Global.h"
#include "game/inhabitants/enemies/EnemyBase.h"
#include "game/inhabitants/nature/BombManager.h"
#include "game/inhabitants/nature/ColorBombManager.h"
#include "game/presentation/BattleUIManager.h"
#include "game/presentation/InfoPlateScript.h"
#include "game/presentation/ObjStatusScript.h"
#include "game/results/ResultScreenBase.h"
#include "game/state/GameManager.h"

namespace {

BattleManager* FindBattle() {
    auto* scene = eng::World::ActiveScene();
    return scene ? scene->FindObjectOfType<BattleManager>() : nullptr;
}

// Splits at the first comma, so "3,4" gives x 3 and y 4. `x` and `y` are written only when both
// halves parse; on false they keep what they held.
bool ParseCell(const std::string& s, int& x, int& y) {
    auto comma = s.find(',');
    if (comma == std::string::npos) return false;
    long long a, b;
    if (!eng::ScriptRunner::ParseInt(s.substr(0, comma), a) || !eng::ScriptRunner::ParseInt(s.substr(comma + 1), b))
        return false;
    x = static_cast<int>(a);
    y = static_cast<int>(b);
    return true;
}

// The first four keys are there for every object; the rest depend on its kind, so a missing key
// means it does not apply. Only EnemyBase adds LockFrom, woundType and weakness, and only the two
// bomb managers add countdown.
nlohmann::json ObjectEntry(ObjectBase* o) {
    nlohmann::json j = {{"x", o->BattlePosX()},
                        {"y", o->BattlePosY()},
                        {"kind", eng::EnumName(o->ObjectType())},
                        {"key", o->TemplateKey()}};
    if (auto* e = dynamic_cast<EnemyBase*>(o)) {
        j["hp"] = e->HP();
        j["LockFrom"] = e->LockFrom;
        j["woundType"] = eng::EnumName(e->WoundType());
        j["weakness"] = eng::EnumName(e->Weakness());
        j["dead"] = e->IsDead();
    }
    if (auto* n = dynamic_cast<NatureBase*>(o)) {
        j["hp"] = n->HP();
        j["dead"] = n->IsDead();
        if (auto* b = dynamic_cast<BombManager*>(o)) j["countdown"] = b->time;
        if (auto* b = dynamic_cast<ColorBombManager*>(o)) j["countdown"] = b->time;
    }
    // The number on the object's plate as the player sees it.
    ObjStatusScript* status = nullptr;
    if (auto* e = dynamic_cast<EnemyBase*>(o)) status = dynamic_cast<ObjStatusScript*>(e->Status.Get());
    if (auto* n = dynamic_cast<NatureBase*>(o)) status = dynamic_cast<ObjStatusScript*>(n->Status.Get());
    // hpText comes from the plate and hp from the object itself, so a script can compare the two.
    // Without an ObjStatusScript neither plate key appears.
    if (status) {
        j["hpText"] = status->ShownHP();
        j["hpDrawn"] = status->HPDrawn();
    }
    return j;
}

// The last diagnostic line that starts with `prefix`, for a command's message.
std::string LastLog(const std::string& prefix) {
    // Walks from the newest line back. rfind with position 0 matches at the start of the line
    // only, so a prefix in the middle of a line does not count.
    auto& lines = eng::Log::Lines();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (it->rfind(prefix, 0) == 0) return *it;
    return "";
}

// The battle of the scene, or why there is none to drive.
BattleManager* RunningBattle(std::string& why) {
    auto* battle = FindBattle();
    if (!battle) {
        why = "no battle in the scene";
        return nullptr;
    }
    // StageReady means the stage is not running yet, whether it failed or is merely still
    // starting. The newest "battle:" log line, if there is one, goes into the message as the
    // reason.
    if (battle->CurrentStep == BattleManager::Step::StageReady) {
        std::string reason = LastLog("battle:");
        why = "the battle did not start" + (reason.empty() ? std::string() : " (" + reason + ")");
        return nullptr;
    }
    return battle;
}

// Only stores the choice in GameManager; it loads no scene. The template is looked up first, so an
// unknown key leaves the stage chosen earlier in place.
std::string StageCommand(eng::ScriptRunner&, const eng::ScriptRunner::Args& a) {
    // A key without a template stops the script here, with the stage's reason.
    if (!StageHelper::GetStagePrefab(a[0])) return "no stage '" + a[0] + "': " + LastLog("stage:");
    auto& gm = GameManager::Instance();
    gm.CurrentBattleStage = a[0];
    // Leaving out TAG clears the tag of an earlier stage command instead of keeping it.
    gm.CurrentBattleStageTag = a.size() == 2 ? a[1] : "";
    return "";
}

// Checks the form of the words only. Whether a cell lies on the board has to wait for
// CellsCommand.
std::string CheckCells(const eng::ScriptRunner::Args& a) {
    if (a.empty()) return "one cell or more";
    for (auto& s : a) {
        int x, y;
        if (!ParseCell(s, x, y)) return "bad cell '" + s + "' (expected X,Y)";
    }
    return "";
}

// Drags one finger through the cells in the order given. All of them are turned into canvas points
// before the first touch, so a cell off the board fails the command without leaving a finger down
// on a half-made chain.
std::string CellsCommand(eng::ScriptRunner& runner, const eng::ScriptRunner::Args& a) {
    std::string why;
    auto* battle = RunningBattle(why);
    if (!battle) return why;
    const BoardView* board = battle->Board();
    if (!board) return "the battle has no board";
    std::vector<eng::Vec2> pts;
    for (auto& s : a) {
        int x = 0, y = 0;
        // The result can be ignored because CheckCells has already parsed the same word.
        ParseCell(s, x, y);
        // The board's size is the stage's: known only once the battle runs.
        if (x < 0 || x >= Global::BattleXNum || y < 0 || y >= Global::BattleYNum)
            return "cell " + s + " is off the " + std::to_string(Global::BattleXNum) + "x" +
                   std::to_string(Global::BattleYNum) + " board";
        pts.push_back(eng::ScriptRunner::WorldToCanvas(board->CellWorldPosition(x, y).xy()));
    }
    // CheckCells refuses an empty list, so there is a first point. For three cells this makes
    // Down, Move, Move, Up, with kDragFrames frames run after the Down and after each Move; a
    // single cell becomes a held tap.
    eng::Input::PointerDown(0, pts[0]);
    runner.Frames(eng::ScriptRunner::kDragFrames);
    for (size_t i = 1; i < pts.size(); ++i) {
        eng::Input::PointerMove(0, pts[i]);
        runner.Frames(eng::ScriptRunner::kDragFrames);
    }
    eng::Input::PointerUp(0, pts.back());
    runner.Frames(1);
    return "";
}

// Clicks the button directly instead of sending a touch to its place on screen. That is why
// `interactable` is tested here: a disabled button becomes an error the script can see.
std::string ConfirmCommand(eng::ScriptRunner& runner, const eng::ScriptRunner::Args&) {
    std::string why;
    auto* battle = RunningBattle(why);
    if (!battle) return why;
    auto* button = battle->BtnConfirmLink();
    if (!button) return "the battle has no confirm button";
    if (!button->interactable) return "the confirm button is disabled";
    button->Click();
    runner.Frames(1);
    return "";
}

std::string CheckUntilStep(const eng::ScriptRunner::Args& a) {
    BattleManager::Step step;
    double seconds = 0;
    if (a.size() != 2) return "takes 2 words";
    if (!eng::EnumFromName(a[0], step)) return "no battle step '" + a[0] + "'";
    if (!eng::ScriptRunner::ParseSeconds(a[1], seconds)) return "not a number of seconds from 0 to 600";
    return "";
}

// Runs frames until the step machine reaches the named step.
std::string UntilStepCommand(eng::ScriptRunner& runner, const eng::ScriptRunner::Args& a) {
    BattleManager::Step step{};
    double seconds = 0;
    eng::EnumFromName(a[0], step);
    eng::ScriptRunner::ParseDouble(a[1], seconds);
    double waited = 0;
    // The step is tested before the time, so 0 seconds checks once and runs no frame. With frames
    // of 0.02 s and a limit of 0.05 s it runs three frames, to 0.06, and still tests the step once
    // more before giving up. The battle is looked up anew each time, as the scene may change
    // during the wait.
    while (true) {
        auto* battle = FindBattle();
        if (battle && battle->CurrentStep == step) return "";
        if (waited >= seconds) break;
        double dt = runner.FrameTime();
        runner.Frames(1);
        waited += dt;
    }
    return "step " + a[0] + " not reached within " + a[1] + " s";
}

// Null when the scene has no battle. Round, Powers, EnemyBorn and EnemyKill need a current stage,
// and roundText and infoPlate need a BattleUIManager; otherwise those keys are left out.
nlohmann::json BattleDump() {
    auto* battle = FindBattle();
    if (!battle) return nullptr;
    nlohmann::json j;
    j["step"] = eng::EnumName(battle->CurrentStep);
    j["paused"] = battle->Paused();
    if (auto* stage = battle->CurrentStage()) {
        j["Round"] = stage->Round;
        j["Powers"] = stage->Powers;
        j["EnemyBorn"] = stage->EnemyBorn;
        j["EnemyKill"] = stage->EnemyKill;
    }
    nlohmann::json colors = nlohmann::json::object();
    for (auto& [c, n] : battle->Colors()) colors[eng::EnumName(c)] = n;
    j["Colors"] = colors;
    nlohmann::json board = nlohmann::json::array(), chain = nlohmann::json::array();
    for (auto& o : battle->ObjList())
        if (o) board.push_back(ObjectEntry(o.Get()));
    // The chain's cells as a `cells` line writes them, so a script can check
    // with `expect battle chainCells ...` that its drag linked what it meant.
    std::string chainCells;
    // Keeps the order of LinkList, so a chain over two cells reads "1,2 2,2". The text is empty
    // when nothing is linked.
    for (auto& o : battle->LinkList())
        if (o) {
            chain.push_back(ObjectEntry(o.Get()));
            chainCells += (chainCells.empty() ? "" : " ") + std::to_string(o->BattlePosX()) + "," +
                          std::to_string(o->BattlePosY());
        }
    j["board"] = board;
    j["chain"] = chain;
    j["chainCells"] = chainCells;
    nlohmann::json bars = nlohmann::json::array();
    // Bars that are inactive, or sit under an inactive parent, are skipped so that the dump lists
    // only those switched on.
    if (auto* scene = eng::World::ActiveScene())
        for (auto* bar : scene->FindObjectsOfType<ProgressBarBase>())
            if (bar->activeInHierarchy())
                bars.push_back({{"name", bar->gameObject()->name}, {"texts", bar->ShownTexts()}});
    j["powerBars"] = bars;
    if (auto* ui = battle->GetComponent<BattleUIManager>()) {
        // Brings the HUD up to date before its texts are read; without this the dump could report
        // the round of an earlier refresh.
        ui->RefreshHud();
        auto* round = ui->roundText.Get();
        j["roundText"] = round ? round->GetText() : "";
        auto* plate = ui->currentInfoPlate.Get();
        j["infoPlate"] = plate ? nlohmann::json(plate->ShownTexts()) : nlohmann::json(nullptr);
    }
    return j;
}

// The result screen on show: whether its confirm button can be pressed now.
nlohmann::json ResultDump() {
    auto* scene = eng::World::ActiveScene();
    if (!scene) return nullptr;
    // Takes the first root, in scene order, that has a result screen on it or below it.
    for (auto& root : scene->Roots())
        if (auto* r = root->GetComponentInChildren<ResultScreenBase>())
            return {{"screen", root->name},
                    {"confirmReady", r->ConfirmReady()},
                    {"confirmPressable", r->ConfirmPressable()}};
    return nullptr;
}

}  // namespace

// Count sets how many words a command takes: stage one or two, confirm none. The other two
// commands bring checks of their own, as their words must also have the right form.
void RegisterBattleCommands() {
    using eng::ScriptRunner;
    ScriptRunner::RegisterCommand({"stage", "stage KEY [TAG]", ScriptRunner::Count(1, 2), StageCommand});
    ScriptRunner::RegisterCommand({"cells", "cells X1,Y1 X2,Y2 ... (one cell or more)", CheckCells, CellsCommand});
    ScriptRunner::RegisterCommand({"confirm", "confirm", ScriptRunner::Count(0), ConfirmCommand});
    ScriptRunner::RegisterCommand({"until-step",
                                   "until-step NAME SECONDS (NAME a battle step such as PlayerLink, SECONDS 0 to 600)",
                                   CheckUntilStep, UntilStepCommand});
    eng::ScriptRunner::RegisterDumpHook("battle", BattleDump);
    eng::ScriptRunner::RegisterDumpHook("result", ResultDump);
}
