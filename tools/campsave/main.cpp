// Writes a camp in progress into a data folder through the game's own save
// layer: the blacksmith built, the sword made and worn, the cabin's blueprint
// held with its materials, enough mucus for the cabin and a hurt hero.
//   campsave DIR        then: liuyan --headless --data DIR --script ...
#include <filesystem>
#include <iostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "game/progress/UserData.h"

namespace {

bool Hold(std::vector<PlayerItemModel>& items, const std::string& key, ItemType type, int num) {
    auto item = UserData::LoadSingleItemData(key, type);
    if (!item) {
        std::cerr << "campsave: no item template for " << key << "\n";
        return false;
    }
    items.push_back(PlayerItemModel{item, num});
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: campsave DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    // The same folders liuyan --data DIR uses, so it finds the save key too.
    eng::DataFolder::SetDataOverride(dir);
    eng::DataFolder::SetConfigOverride(dir / "config");

    using T = ItemType;
    const std::vector<std::tuple<const char*, ItemType, int>> held = {
        {"CabinBlueprint", T::BuildingBlueprint, 1},
        {"BucklerBlueprint", T::ShieldBlueprint, 1},
        {"IronSwordBlueprint", T::WeaponBlueprint, 1},
        {"Wood", T::Material, 9},
        {"Stone", T::Material, 4},
        {"IronStone", T::Material, 2},
        {"Mucus", T::Material, 46},
        {"BlueGem", T::Material, 27},
        {"RedGem", T::Material, 18},
        {"Coin", T::Material, 5},
        {"BatWing", T::Material, 2},
        {"BrokenEmblem", T::Material, 1},
    };
    std::vector<PlayerItemModel> items;
    for (auto& [key, type, num] : held)
        if (!Hold(items, key, type, num)) return 1;

    RedPointsModel points;
    points.PointList().push_back(RedPointModel{"CabinBlueprint", T::BuildingBlueprint});
    points.PointList().push_back(RedPointModel{"BucklerBlueprint", T::ShieldBlueprint});

    BuildingListModel buildings;
    buildings.List().push_back(BuildingModel{"Blacksmith", 1});

    EquipmentsModel equipment;
    equipment.List().push_back(EquipmentModel{"IronSword", 1, 0});
    equipment.Weapon = "IronSword";

    PlayerBasicModel basic;
    basic.HP = 1;

    bool ok = UserData::SavePlayerItem(items) && UserData::SaveRedpoint(points) && UserData::SaveBuilding(buildings) &&
              UserData::SaveEquipmentList(equipment) && UserData::SavePlayerBasic(basic);
    if (!ok) {
        std::cerr << "campsave: a save file was not written in " << UserData::DirPath() << "\n";
        return 1;
    }
    std::cout << "camp saved in " << UserData::DirPath() << "\n";
    return 0;
}
