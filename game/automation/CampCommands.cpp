/*
 * Registers a dump hook named "camp" that turns the camp's state into JSON. CampDump builds the
 * value afresh on each call, joining what Scene reads from the camp's widgets with what
 * GameManager holds: items, buildings, red points and equipment. Scene yields null where there is
 * no camp, while the GameManager parts are filled in on whatever scene is active. Enum values go
 * out as integers.
 */
#include "game/automation/CampCommands.h"

#include "engine/app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/camp/BuildDialogScript.h"
#include "game/camp/BuildingPlaceBase.h"
#include "game/camp/CampBlueprintScript.h"
#include "game/camp/CampManager.h"
#include "game/items/Building.h"
#include "game/items/BuildingBlueprintItem.h"
#include "game/state/GameManager.h"

namespace {

nlohmann::json Held() {
    auto list = nlohmann::json::array();
    for (auto& item : GameManager::Instance().PlayerItems) {
        // An entry without an item is left out, so the list can be shorter than PlayerItems.
        if (!item.Item) continue;
        list.push_back({{"key", item.Item->ItemKey},
                        {"type", static_cast<int>(item.Item->ItemType)},
                        {"level", static_cast<int>(item.Item->ItemLevel)},
                        {"num", item.Num}});
    }
    return list;
}

nlohmann::json Scene() {
    auto* camp = CampManager::Find();
    // JSON null, not an empty object: a reader can tell "no camp here" from a camp with nothing in
    // it.
    if (!camp) return nullptr;
    nlohmann::json j;
    j["canOperate"] = camp->canOperate;
    auto blueprints = nlohmann::json::array();
    if (auto* c = camp->blueprintContainer.Get())
        for (auto* b : c->GetComponentsInChildren<CampBlueprintScript>()) {
            if (!b->Item) continue;
            // A blueprint without a building is still listed, with canBuild false; the null test
            // has to come before CheckMaterial.
            const auto* building = b->Item->GetBuilding();
            blueprints.push_back({{"path", b->gameObject()->FullPath()},
                                  {"key", b->Item->ItemKey},
                                  {"canBuild", building && building->CheckMaterial()},
                                  {"redPoint", b->redPoint && b->redPoint->activeSelf()}});
        }
    j["blueprints"] = blueprints;
    auto places = nlohmann::json::array();
    for (auto& p : camp->buildingPlaces) {
        if (!p) continue;
        // A place with no building keeps its entry, with an empty building key.
        const auto* b = p->Building();
        places.push_back(
            {{"path", p->gameObject()->FullPath()}, {"building", b ? b->BuildingKey : ""}, {"built", p->IsBuilt()}});
    }
    j["places"] = places;
    j["buildDialogOpen"] = camp->buildDialog && camp->buildDialog->activeSelf();
    return j;
}

nlohmann::json CampDump() {
    auto& gm = GameManager::Instance();
    nlohmann::json j;
    j["scene"] = Scene();
    j["items"] = Held();
    auto buildings = nlohmann::json::array();
    for (auto& b : gm.BuildingList.List()) buildings.push_back({{"key", b.BuildingKey}, {"level", b.BuildingLevel}});
    j["buildings"] = buildings;
    auto points = nlohmann::json::array();
    for (auto& p : gm.RedPoints.PointList())
        points.push_back({{"name", p.Name}, {"type", static_cast<int>(p.PointType)}});
    j["redPoints"] = points;
    auto made = nlohmann::json::array();
    for (auto& e : gm.Equipments.List()) made.push_back({{"key", e.EquipmentKey}, {"level", e.EquipmentLevel}});
    j["equipment"] = {{"made", made}, {"Weapon", gm.Equipments.Weapon}, {"Shield", gm.Equipments.Shield}};
    return j;
}

}  // namespace

// Hands over the function, not a value, so the state is read when a dump asks for it.
void RegisterCampCommands() { eng::ScriptRunner::RegisterDumpHook("camp", CampDump); }
