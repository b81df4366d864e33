#include "game/items/Building.h"

#include "engine/core/ComponentRegistry.h"
#include "game/progress/ItemBase.h"
#include "game/progress/PlayerItemModel.h"

namespace {

Building::HeldItems heldItems = nullptr;

// The first held item, in list order, whose template has this key (the type is not compared).
const PlayerItemModel* FindHeld(const std::string& key) {
    if (!heldItems) return nullptr;
    for (const auto& item : heldItems())
        if (item.Item && item.Item->ItemKey == key) return &item;
    return nullptr;
}

}  // namespace

void Building::SetHeldItems(HeldItems source) { heldItems = source; }

bool Building::CheckMaterial() const {
    for (const auto& entry : materials) {
        // An entry without a template asks for a material nobody can hold.
        const ItemBase* material = entry.Material();
        const PlayerItemModel* held = material ? FindHeld(material->ItemKey) : nullptr;
        if (!held || held->Num < entry.num) return false;
    }
    return true;
}

void Building::Fields(eng::FieldIO& io) {
    io("ShowSprite", ShowSprite)("BuildingKey", BuildingKey)("DisplayName", DisplayName)("Info", Info)(
        "materials", materials)("MaxLv", MaxLv);
}

LIUYAN_COMPONENT(Building)
