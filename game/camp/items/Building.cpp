/*
 * Exposes a building's authored data, including its materials and MaxLv, as named fields.
 */
#include "game/camp/items/Building.h"

#include "engine/core/GameObject.h"

void Building::Fields(eng::FieldIO& io) {
    io("ShowSprite", ShowSprite)("BuildingKey", BuildingKey)("DisplayName", DisplayName)("Info", Info)(
        "materials", materials)("MaxLv", MaxLv);
}

LIUYAN_COMPONENT(Building)
