#pragma once
#include "engine/assets/Resources.h"
#include "game/progress/ItemBase.h"

class Building;

class BuildingBlueprintItem : public ItemBase {
public:
    BuildingBlueprintItem() { ItemType = ::ItemType::BuildingBlueprint; }

    // Declared; nothing reads it.
    ::ItemType MakeItemType = ::ItemType::None;
    // The building template this blueprint builds.
    eng::TemplateRef<::Building> Building;

    const ::Building* GetBuilding() const;

    void Fields(eng::FieldIO& io) override;
};
