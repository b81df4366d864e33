/*
 * Fixes the integer codes that save files hold for item kinds, levels, materials, buildings and
 * stages, and the names that templates use for the same values. Each enumeration has an EnumNames
 * list pairing its members with their names, so a new member needs an entry there as well.
 * ItemTypeName goes from code to folder name through that list, while IsBlueprintType works on the
 * codes alone. Changing a code would alter the meaning of saves already written.
 */
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FieldIO.h"

// Kind of an item, a blueprint or an equipment slot. Its member name is also
// the folder of the item templates, so names must not change.
enum class ItemType : std::int32_t {
    // Not zero, so a zero-initialised ItemType matches no member; templates start from None
    // through the default in ItemBase.
    None = 99999,
    Other = 100000,
    Building = 1,
    Weapon = 2,
    Shield = 3,
    Armor = 4,
    Helmet = 5,
    Material = 1000,
    // A blueprint's code is 1000 plus the code of the kind it is named after: Weapon 2 gives
    // WeaponBlueprint 1002. These five codes must stay in one unbroken run, as IsBlueprintType
    // tests only the two ends.
    BuildingBlueprint = 1001,
    WeaponBlueprint = 1002,
    ShieldBlueprint = 1003,
    ArmorBlueprint = 1004,
    HelmetBlueprint = 1005,
};

enum class ItemLevel : std::int32_t { Normal = 0, Rare = 1, Lengedary = 2 };

enum class MaterialType : std::int32_t {
    None = 0,
    BlueGem = 1,
    GreenGem = 2,
    RedGem = 3,
    YellowGem = 4,
    Wood = 5,
    Stone = 6,
    Mucus = 7,
    Cloth = 8,
};

// There is no None here: zero is Warehouse, so an unset value cannot be told from a real building.
enum class BuildingEnum : std::int32_t { Warehouse = 0, Cabin = 1, Blacksmith = 2, ClothShop = 3, LuckyHouse = 4 };

enum class StageStatus : std::int32_t { None = 0, Lock = 1, Unlocked = 2, Finished = 3 };

// Templates name enumerations; save files use the integer codes instead.
template <>
struct eng::EnumNames<ItemType> {
    static const std::vector<std::pair<ItemType, const char*>>& List() {
        // Built on the first call and then shared, so the returned reference stays good for later
        // callers too.
        static const std::vector<std::pair<ItemType, const char*>> list = {
            {ItemType::None, "None"},
            {ItemType::Other, "Other"},
            {ItemType::Building, "Building"},
            {ItemType::Weapon, "Weapon"},
            {ItemType::Shield, "Shield"},
            {ItemType::Armor, "Armor"},
            {ItemType::Helmet, "Helmet"},
            {ItemType::Material, "Material"},
            {ItemType::BuildingBlueprint, "BuildingBlueprint"},
            {ItemType::WeaponBlueprint, "WeaponBlueprint"},
            {ItemType::ShieldBlueprint, "ShieldBlueprint"},
            {ItemType::ArmorBlueprint, "ArmorBlueprint"},
            {ItemType::HelmetBlueprint, "HelmetBlueprint"},
        };
        return list;
    }
};

template <>
struct eng::EnumNames<ItemLevel> {
    static const std::vector<std::pair<ItemLevel, const char*>>& List() {
        static const std::vector<std::pair<ItemLevel, const char*>> list = {
            {ItemLevel::Normal, "Normal"}, {ItemLevel::Rare, "Rare"}, {ItemLevel::Lengedary, "Lengedary"}};
        return list;
    }
};

template <>
struct eng::EnumNames<MaterialType> {
    static const std::vector<std::pair<MaterialType, const char*>>& List() {
        static const std::vector<std::pair<MaterialType, const char*>> list = {
            {MaterialType::None, "None"},           {MaterialType::BlueGem, "BlueGem"},
            {MaterialType::GreenGem, "GreenGem"},   {MaterialType::RedGem, "RedGem"},
            {MaterialType::YellowGem, "YellowGem"}, {MaterialType::Wood, "Wood"},
            {MaterialType::Stone, "Stone"},         {MaterialType::Mucus, "Mucus"},
            {MaterialType::Cloth, "Cloth"},
        };
        return list;
    }
};

template <>
struct eng::EnumNames<BuildingEnum> {
    static const std::vector<std::pair<BuildingEnum, const char*>>& List() {
        static const std::vector<std::pair<BuildingEnum, const char*>> list = {
            {BuildingEnum::Warehouse, "Warehouse"},   {BuildingEnum::Cabin, "Cabin"},
            {BuildingEnum::Blacksmith, "Blacksmith"}, {BuildingEnum::ClothShop, "ClothShop"},
            {BuildingEnum::LuckyHouse, "LuckyHouse"},
        };
        return list;
    }
};

template <>
struct eng::EnumNames<StageStatus> {
    static const std::vector<std::pair<StageStatus, const char*>>& List() {
        static const std::vector<std::pair<StageStatus, const char*>> list = {
            {StageStatus::None, "None"},
            {StageStatus::Lock, "Lock"},
            {StageStatus::Unlocked, "Unlocked"},
            {StageStatus::Finished, "Finished"},
        };
        return list;
    }
};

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
