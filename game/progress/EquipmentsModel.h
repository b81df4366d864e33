#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "game/progress/RecordIO.h"

class EquipmentModel {
public:
    std::string EquipmentKey;
    // 0 = not made, 1 = made.
    std::int32_t EquipmentLevel = 0;
    std::int32_t ActiveNum = 0;

    void Fields(RecordIO& io) {
        io("EquipmentKey", EquipmentKey)("EquipmentLevel", EquipmentLevel, 0, 99)("ActiveNum", ActiveNum, 0, 99);
    }
};

// Equipment made and worn ("/main6.mm").
class EquipmentsModel {
public:
    std::optional<std::vector<EquipmentModel>> list;
    std::string Weapon;
    std::string Shield;
    std::string Armor;
    std::string Helmet;
    // Not stored: the templates of the worn weapon and shield, loaded from
    // Weapon and Shield when the file is read.
    std::shared_ptr<const eng::Template> WeaponModel;
    std::shared_ptr<const eng::Template> ShieldModel;

    std::vector<EquipmentModel>& List() {
        if (!list) list.emplace();
        return *list;
    }

    void Fields(RecordIO& io) {
        io("list", list)("Weapon", Weapon)("Shield", Shield)("Armor", Armor)("Helmet", Helmet);
    }
};
