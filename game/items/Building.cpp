#include "game/items/Building.h"

#include "engine/core/GameObject.h"
#include "game/camp/CampHelper.h"
#include "game/items/ItemBase.h"
#include "game/progress/PlayerItemModel.h"

bool Building::CheckMaterial() const {
    for (const auto& entry : materials) {
        // An entry without a template asks for a material nobody can hold.
        const ItemBase* material = entry.Material();
        const PlayerItemModel* held = material ? CampHelper::FindHeld(material->ItemKey) : nullptr;
        if (!held || held->Num < entry.num) return false;
    }
    return true;
}

void Building::Fields(eng::FieldIO& io) {
    io("ShowSprite", ShowSprite)("BuildingKey", BuildingKey)("DisplayName", DisplayName)("Info", Info)(
        "materials", materials)("MaxLv", MaxLv);
}

LIUYAN_COMPONENT(Building)
