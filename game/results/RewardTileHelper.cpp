/*
 * Builds reward tiles from a template and keeps a container's tiles in a centred row. MakeTile
 * copies the template, fills the children it finds by name and ends with CenterRow, so adding a
 * tile also shifts the ones already there. The border is a separate step: the caller fetches it
 * with BorderOf and hands it to SetBorder, which leaves the picture alone when BorderFor returns
 * an empty string. Nothing is remembered between calls.
 */
#include "game/results/RewardTileHelper.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/Local.h"

std::string RewardTileHelper::ShowSprite(const RewardItemModel& model) {
    if (!model.Item) return "";
    return model.Item->ShowSprite;
}

std::string RewardTileHelper::NumText(const RewardItemModel& model) {
    // An entry without an item falls through to the count, so Num 5 gives "+5" there just as it
    // does for a material.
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

void RewardTileHelper::CenterRow(eng::GameObject* container) {
    std::vector<eng::GameObject*> tiles;
    // A child that is no longer alive gets no slot, so it leaves no gap in the row.
    for (auto& ch : container->Children())
        if (ch->Alive()) tiles.push_back(ch.get());
    float n = static_cast<float>(tiles.size());
    // Each index is measured from the middle one, (n - 1) / 2: three tiles land at -180, 0 and
    // 180, two at -90 and 90. The float n keeps that half step for even counts.
    for (size_t i = 0; i < tiles.size(); ++i)
        tiles[i]->transform().SetLocalPosition({(static_cast<float>(i) - (n - 1) / 2) * TileSpacing, 0, 0});
}

eng::GameObject* RewardTileHelper::MakeTile(const eng::TemplateRef<eng::Image>& tilePrefab, eng::GameObject* container,
                                            const std::string& sprite, const RewardItemModel& model) {
    if (!tilePrefab.tpl) return nullptr;
    auto* tile = eng::GameObject::Instantiate(*tilePrefab.tpl, container);
    if (auto* icon = tile->Find("icon"))
        if (auto* img = icon->GetComponent<eng::Image>()) img->SetSprite(sprite);
    if (auto* num = tile->Find("num"))
        if (auto* t = num->GetComponent<eng::Text>()) {
            std::string text = NumText(model);
            t->SetText(text);
            // Must stay the same test as in NumText, so that only names are shrunk and a count
            // keeps the template's text settings.
            if (model.Item && model.Item->ItemType != ItemType::Material) {
                // A name stays on one line within the tile, shrunk to fit.
                t->wrap = false;
                t->bestFit = true;
            }
        }
    // The item's name under the tile; a blueprint already carries it in place of a count.
    if (auto* name = tile->Find("name"))
        if (auto* t = name->GetComponent<eng::Text>()) {
            bool material = model.Item && model.Item->ItemType == ItemType::Material;
            t->SetText(material ? Local::GetItemLocal(model.Item->DisplayName) : std::string());
            name->SetActive(material);
        }
    tile->transform().SetLocalScale({1, 1, 1});
    tile->SetActive(true);
    if (container) CenterRow(container);
    return tile;
}

eng::Image* RewardTileHelper::BorderOf(eng::GameObject* tile) {
    // A null tile is accepted, so the null that MakeTile returns for a missing template can be
    // passed straight in.
    auto* border = tile ? tile->Find("border") : nullptr;
    return border ? border->GetComponent<eng::Image>() : nullptr;
}

void RewardTileHelper::SetBorder(eng::Image* border, const RewardItemModel& model, const std::string& rareBorder,
                                 const std::string& lengdaryBorder) {
    if (!border) return;
    std::string b = BorderFor(model, rareBorder, lengdaryBorder);
    if (!b.empty()) border->SetSprite(b);
}
