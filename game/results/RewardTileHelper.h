#pragma once
#include <string>

#include "engine/assets/Resources.h"
#include "game/items/RewardItemModel.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

// What both result screens do with one reward: a tile copied from the tile
// template into a container, with icon, rarity border and count or name.
class RewardTileHelper {
public:
    // The icon of an entry's item, or "" when the entry has no item or the
    // item no picture: such entries get no tile.
    static std::string ShowSprite(const RewardItemModel& model);
    // "+<Num>" for materials, otherwise the item's localised name.
    static std::string NumText(const RewardItemModel& model);
    // The border for the item's rarity: Rare and Lengedary take the screen's
    // borders, any other level keeps the template's ("" means keep).
    static std::string BorderFor(const RewardItemModel& model, const std::string& rareBorder,
                                 const std::string& lengdaryBorder);
    // Copies `tilePrefab` (children "icon", "border", "num") into `container`
    // with the icon and the count or name; null when the template is missing.
    static eng::GameObject* MakeTile(const eng::TemplateRef<eng::Image>& tilePrefab, eng::GameObject* container,
                                     const std::string& sprite, const RewardItemModel& model);
    // The tile's "border" image, or null.
    static eng::Image* BorderOf(eng::GameObject* tile);
    // Puts the rarity's border on `border` (nothing for a model without item).
    static void SetBorder(eng::Image* border, const RewardItemModel& model, const std::string& rareBorder,
                          const std::string& lengdaryBorder);
    // Lays the container's tiles out in one centred row.
    static void CenterRow(eng::GameObject* container);
    static constexpr float TileSpacing = 180.f;
};
