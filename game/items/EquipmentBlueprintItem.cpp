#include "game/items/EquipmentBlueprintItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

void EquipmentBlueprintItem::Fields(eng::FieldIO& io) {
    ItemBase::Fields(io);
    io("MakeItemType", MakeItemType)("Equipment", Equipment);
}

LIUYAN_COMPONENT(EquipmentBlueprintItem)
