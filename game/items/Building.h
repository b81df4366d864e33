#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/items/MakeMaterial.h"
#include "game/progress/Local.h"
#include "game/progress/PlayerItemModel.h"

// A building template: what the construction dialog shows and what it costs.
class Building : public eng::Component {
public:
    // Resource path of the picture in the construction dialog.
    std::string ShowSprite;
    std::string BuildingKey;
    ItemText DisplayName = ItemText::Blueprint;
    ItemText Info = ItemText::Blueprint;
    std::vector<MakeMaterial> materials;
    // Declared; nothing reads it.
    std::int32_t MaxLv = 0;

    // Whether every cost entry's material is held at least `num` times.
    bool CheckMaterial() const;

    // The held items belong to the game state, which lies above the templates
    // and hands them over here; until then nothing is held.
    using HeldItems = const std::vector<PlayerItemModel>& (*)();
    static void SetHeldItems(HeldItems source);

    void Fields(eng::FieldIO& io) override;
};
