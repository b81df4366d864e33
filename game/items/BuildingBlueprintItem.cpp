/*
 * Adds a building template reference to the stored item fields and resolves it on request.
 */
#include "game/items/BuildingBlueprintItem.h"

#include "engine/core/ComponentRegistry.h"
#include "game/items/Building.h"

// The leading :: is needed because plain Building names the member here.
const ::Building* BuildingBlueprintItem::GetBuilding() const { return Building.Get<::Building>(); }

void BuildingBlueprintItem::Fields(eng::FieldIO& io) {
    ItemBase::Fields(io);
    io("MakeItemType", MakeItemType)("Building", Building);
}

LIUYAN_COMPONENT(BuildingBlueprintItem)
