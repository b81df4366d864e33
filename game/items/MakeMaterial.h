#pragma once
#include <cstdint>

#include "engine/assets/Resources.h"
#include "game/items/MaterialItem.h"

// One cost entry: how many of which material.
struct MakeMaterial {
    eng::TemplateRef<MaterialItem> material;
    std::int32_t num = 0;

    // The material's item template, or null.
    const ItemBase* Material() const;

    void Fields(eng::FieldIO& io) { io("material", material)("num", num); }
};
