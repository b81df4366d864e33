/*
 * Loads and saves reward entries, turning the shared item pointer into a template path and back.
 * Reading goes through the template loader, while writing builds the path anew from the item's
 * type and key.
 */
#include "game/items/RewardItemModel.h"

#include "engine/assets/Resources.h"
#include "game/common/Global.h"

void RewardItemModel::Fields(eng::FieldIO& io) { io("Item", Item)("Num", Num)("Rate", Rate); }

void eng::FieldCodec<std::shared_ptr<const ItemBase>>::Read(const nlohmann::json& j, std::shared_ptr<const ItemBase>& v,
                                                            LoadContext& ctx, const std::string& f) {
    if (j.is_null()) {
        v.reset();
        return;
    }
    // The checks rely on Fail not returning, since the lines after each one use the value just
    // tested.
    if (!j.is_string()) ctx.Fail(f, "expected an item template path");
    auto tpl = eng::Resources::LoadTemplate(j.get<std::string>());
    if (!tpl) ctx.Fail(f, "no item template '" + j.get<std::string>() + "'");
    const ItemBase* item = tpl->Get<ItemBase>();
    if (!item) ctx.Fail(f, "template '" + j.get<std::string>() + "' is not an item");
    // Shares ownership of the template, so the item outlives a cache clear.
    v = std::shared_ptr<const ItemBase>(tpl, item);
}

void eng::FieldCodec<std::shared_ptr<const ItemBase>>::Write(nlohmann::json& j,
                                                             const std::shared_ptr<const ItemBase>& v, LoadContext&) {
    if (!v) {
        j = nullptr;
        return;
    }
    // The path read is not kept, so a template must lie under its type and key to be found again.
    j = Global::ItemDataPath + eng::EnumName(v->ItemType) + "/" + v->ItemKey;
}
