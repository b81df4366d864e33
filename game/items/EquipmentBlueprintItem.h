#pragma once
#include "engine/assets/Resources.h"
#include "game/progress/ItemBase.h"

// A weapon or shield blueprint; Equipment is the equipment template it makes.
class EquipmentBlueprintItem : public ItemBase {
public:
    EquipmentBlueprintItem() { ItemType = ::ItemType::WeaponBlueprint; }

    // Declared; nothing reads it.
    ::ItemType MakeItemType = ::ItemType::None;
    // By name: the equipment lies above the items.
    eng::TemplateRef<eng::Named<"EquipmentBase">> Equipment;

    void Fields(eng::FieldIO& io) override;
};
