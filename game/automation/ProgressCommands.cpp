#include "game/automation/ProgressCommands.h"

#include "engine/app/ScriptRunner.h"
#include "game/progress/RecordIO.h"
#include "game/state/GameManager.h"

namespace {

// The held items as the items file stores them, plus items without a template.
nlohmann::json HeldItems(const std::vector<PlayerItemModel>& items) {
    auto list = nlohmann::json::array();
    for (auto& item : items) {
        nlohmann::json entry;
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
    return nlohmann::json::parse(RecordIO::ToJson(record).dump());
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

}  // namespace

void RegisterProgressCommands() { eng::ScriptRunner::RegisterDumpHook("gameState", GameStateDump); }
