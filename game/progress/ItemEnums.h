#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FieldIO.h"

// Templates name enumerations; save files use the integer codes instead.

// Kind of an item, a blueprint or an equipment slot. Its member name is also
// the folder of the item templates, so names must not change.
#define LIUYAN_ITEM_TYPE_MEMBERS(X) \
    X(None, 99999)                  \
    X(Other, 100000)                \
    X(Building, 1)                  \
    X(Weapon, 2)                    \
    X(Shield, 3)                    \
    X(Armor, 4)                     \
    X(Helmet, 5)                    \
    X(Material, 1000)               \
    X(BuildingBlueprint, 1001)      \
    X(WeaponBlueprint, 1002)        \
    X(ShieldBlueprint, 1003)        \
    X(ArmorBlueprint, 1004)         \
    X(HelmetBlueprint, 1005)
LIUYAN_ENUM(ItemType, LIUYAN_ITEM_TYPE_MEMBERS)

#define LIUYAN_ITEM_LEVEL_MEMBERS(X) \
    X(Normal, 0)                     \
    X(Rare, 1)                       \
    X(Lengedary, 2)
LIUYAN_ENUM(ItemLevel, LIUYAN_ITEM_LEVEL_MEMBERS)

#define LIUYAN_MATERIAL_TYPE_MEMBERS(X) \
    X(None, 0)                          \
    X(BlueGem, 1)                       \
    X(GreenGem, 2)                      \
    X(RedGem, 3)                        \
    X(YellowGem, 4)                     \
    X(Wood, 5)                          \
    X(Stone, 6)                         \
    X(Mucus, 7)                         \
    X(Cloth, 8)
LIUYAN_ENUM(MaterialType, LIUYAN_MATERIAL_TYPE_MEMBERS)

#define LIUYAN_BUILDING_ENUM_MEMBERS(X) \
    X(Warehouse, 0)                     \
    X(Cabin, 1)                         \
    X(Blacksmith, 2)                    \
    X(ClothShop, 3)                     \
    X(LuckyHouse, 4)
LIUYAN_ENUM(BuildingEnum, LIUYAN_BUILDING_ENUM_MEMBERS)

#define LIUYAN_STAGE_STATUS_MEMBERS(X) \
    X(None, 0)                         \
    X(Lock, 1)                         \
    X(Unlocked, 2)                     \
    X(Finished, 3)
LIUYAN_ENUM(StageStatus, LIUYAN_STAGE_STATUS_MEMBERS)

// The folder name of an item type; a code outside the enumeration (read from
// an old or foreign save) is named by its decimal digits.
inline std::string ItemTypeName(ItemType type) {
    // An empty name means that no member has this code: 1002 gives WeaponBlueprint, while 7 gives
    // the text 7.
    const char* name = eng::EnumName(type);
    if (*name) return name;
    return std::to_string(static_cast<std::int32_t>(type));
}

// Blueprints are the only items that carry red points.
inline bool IsBlueprintType(ItemType type) {
    // Both ends count: 1001 and 1005 pass, while Material at 1000 and None at 99999 do not.
    auto code = static_cast<std::int32_t>(type);
    return code >= static_cast<std::int32_t>(ItemType::BuildingBlueprint) &&
           code <= static_cast<std::int32_t>(ItemType::HelmetBlueprint);
}
