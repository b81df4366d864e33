/*
 * Stores the equipment template reference along with the fields common to items.
 */
#include "game/items/EquipmentBlueprintItem.h"

#include "engine/core/ComponentRegistry.h"

void EquipmentBlueprintItem::Fields(eng::FieldIO& io) {
    ItemBase::Fields(io);
    io("MakeItemType", MakeItemType)("Equipment", Equipment);
}

LIUYAN_COMPONENT(EquipmentBlueprintItem)
