#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/items/MakeMaterial.h"
#include "game/progress/Local.h"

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

    void Fields(eng::FieldIO& io) override;
};
