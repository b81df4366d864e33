/*
 * Builds and dresses the reward tiles of a result screen. MakeTile copies the template into the
 * container, fills in icon and texts and re-centres the row; a caller then hands the tile to
 * BorderOf and the image it gets to SetBorder for the rarity border. No state is kept between
 * calls, as the layout is worked out afresh from the container's children each time.
 */
#include "game/results/RewardTileHelper.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/progress/Local.h"

std::string RewardTileHelper::ShowSprite(const RewardItemModel& model) {
    if (!model.Item) return "";
    return model.Item->ShowSprite;
}

std::string RewardTileHelper::NumText(const RewardItemModel& model) {
    // An entry without an item falls through to the count as well, so Num 3 gives "+3" there too.
    if (model.Item && model.Item->ItemType != ItemType::Material) return Local::GetItemLocal(model.Item->DisplayName);
    return "+" + std::to_string(model.Num);
}

std::string RewardTileHelper::BorderFor(const RewardItemModel& model, const std::string& rareBorder,
                                        const std::string& lengdaryBorder) {
    if (!model.Item) return "";
    switch (model.Item->ItemLevel) {
        case ItemLevel::Rare:
            return rareBorder;
        case ItemLevel::Lengedary:
            return lengdaryBorder;
        default:
            return "";
    }
}

// Places tile i at (i - (n - 1) / 2) * TileSpacing: three tiles stand at -180, 0 and 180, two at
// -90 and 90. Children no longer alive are left out, so they leave no gap in the row.
void RewardTileHelper::CenterRow(eng::GameObject* container) {
    std::vector<eng::GameObject*> tiles;
    for (auto& ch : container->Children())
        if (ch->Alive()) tiles.push_back(ch.get());
    // Kept as a float so that (n - 1) / 2 keeps its half for an even number of tiles.
    float n = static_cast<float>(tiles.size());
    for (size_t i = 0; i < tiles.size(); ++i)
        tiles[i]->transform().SetLocalPosition({(static_cast<float>(i) - (n - 1) / 2) * TileSpacing, 0, 0});
}

eng::GameObject* RewardTileHelper::MakeTile(const eng::TemplateRef<eng::Image>& tilePrefab, eng::GameObject* container,
                                            const std::string& sprite, const RewardItemModel& model) {
    if (!tilePrefab.tpl) return nullptr;
    auto* tile = eng::GameObject::Instantiate(*tilePrefab.tpl, container);
    if (auto* icon = tile->Find("icon"))
        if (auto* img = icon->GetComponent<eng::Image>()) img->SetSprite(sprite);
    const bool material = model.Item && model.Item->ItemType == ItemType::Material;
    if (auto* num = tile->Find("num"))
        if (auto* t = num->GetComponent<eng::Text>()) {
            t->SetText(NumText(model));
            // A blueprint's name is too long for the tile: it goes under it instead, as a material's does.
            num->SetActive(material || !model.Item);
        }
    if (auto* name = tile->Find("name"))
        if (auto* t = name->GetComponent<eng::Text>()) {
            t->SetText(model.Item ? Local::GetItemLocal(model.Item->DisplayName) : std::string());
            name->SetActive(model.Item != nullptr);
            if (!material) {
                // On one line, as wide as a tile and its gap, shrunk to fit.
                t->wrap = false;
                t->bestFit = true;
                // Only the width changes; the height stays the template's.
                if (auto* r = name->GetComponent<eng::UIRect>()) r->SetSize({TileSpacing, r->size.y});
            }
        }
    tile->transform().SetLocalScale({1, 1, 1});
    tile->SetActive(true);
    // One more tile moves the middle of the row, so the earlier tiles have to shift as well.
    if (container) CenterRow(container);
    return tile;
}

eng::Image* RewardTileHelper::BorderOf(eng::GameObject* tile) {
    auto* border = tile ? tile->Find("border") : nullptr;
    return border ? border->GetComponent<eng::Image>() : nullptr;
}

// Accepts the null that BorderOf gives for a missing tile or border, so the two calls can be
// chained without a check.
void RewardTileHelper::SetBorder(eng::Image* border, const RewardItemModel& model, const std::string& rareBorder,
                                 const std::string& lengdaryBorder) {
    if (!border) return;
    std::string b = BorderFor(model, rareBorder, lengdaryBorder);
    if (!b.empty()) border->SetSprite(b);
}
