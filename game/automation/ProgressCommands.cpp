/*
 * Gives automation scripts a command that marks stages as won, and a dump hook that turns the game
 * state's records into JSON. Both work on the one GameManager instance, so a dump taken after the
 * command shows what it changed. Neither is known to the script runner until the registration
 * function at the end has run.
 */
#include "game/automation/ProgressCommands.h"

#include "engine/app/ScriptRunner.h"
#include "game/battle/StageBase.h"
#include "game/progress/RecordIO.h"
#include "game/progress/RecordJson.h"
#include "game/state/GameManager.h"

namespace {

// The held items as the items file stores them, plus items without a template.
nlohmann::json HeldItems(const std::vector<PlayerItemModel>& items) {
    auto list = nlohmann::json::array();
    for (auto& item : items) {
        nlohmann::json entry;
        // An entry without a template gets an empty name and type 0; HasTemplate tells it from a
        // templated item whose type is 0.
        entry["ItemName"] = item.Item ? item.Item->ItemKey : "";
        entry["ItemType"] = item.Item ? static_cast<int>(item.Item->ItemType) : 0;
        entry["ItemNum"] = item.Num;
        entry["HasTemplate"] = static_cast<bool>(item.Item);
        list.push_back(std::move(entry));
    }
    return list;
}

template <class T>
nlohmann::json Record(const T& record) {
    // Going through text turns the JSON type that ToJson returns into the plain one the dump is
    // built from.
    return nlohmann::json::parse(RecordJson::ToJson(record).dump());
}

nlohmann::json GameStateDump() {
    auto& gm = GameManager::Instance();
    nlohmann::json j;
    j["StagesRecord"] = Record(gm.StagesRecord);
    j["PlayerBasic"] = Record(gm.PlayerBasic);
    j["PlayerItems"] = HeldItems(gm.PlayerItems);
    j["BuildingList"] = Record(gm.BuildingList);
    j["RedPoints"] = Record(gm.RedPoints);
    j["Equipments"] = Record(gm.Equipments);
    j["DevelopVersion"] = gm.DevelopVersion;
    j["CurrentBattleStage"] = gm.CurrentBattleStage;
    j["CurrentBattleStageTag"] = gm.CurrentBattleStageTag;
    return j;
}

// An empty string means the arguments are good. The parsed numbers are thrown away, but WonCommand
// parses the keys again without looking at the result, so it relies on this check.
std::string CheckStageKeys(const eng::ScriptRunner::Args& a) {
    if (a.empty()) return "one stage key or more";
    for (auto& key : a) {
        std::int32_t area = 0, stage = 0;
        if (!StageHelper::ParseStageKey(key, area, stage)) return "bad stage key '" + key + "' (expected AREA-STAGE)";
    }
    return "";
}

// Records the stages as won, in order, through the game state's own
// after-battle update (the hit points kept, no rewards): a save that has come
// this far, for screenshots and scenarios.
std::string WonCommand(eng::ScriptRunner&, const eng::ScriptRunner::Args& a) {
    auto& gm = GameManager::Instance();
    gm.EnsureLoaded();
    for (auto& key : a) {
        BattleOutcome outcome;
        StageHelper::ParseStageKey(key, outcome.StageAreaNum, outcome.StageNum);
        outcome.HP = gm.PlayerBasic.HP;
        // Stops at the first stage that fails; nothing here takes back the ones before it.
        if (!gm.SavePlayerAfterBattle(true, outcome, nullptr, nullptr, nullptr)) return "stage " + key + " not stored";
    }
    return "";
}

}  // namespace

void RegisterProgressCommands() {
    eng::ScriptRunner::RegisterCommand({"won", "won KEY ... (stage keys such as 1-21)", CheckStageKeys, WonCommand});
    eng::ScriptRunner::RegisterDumpHook("gameState", GameStateDump);
}
