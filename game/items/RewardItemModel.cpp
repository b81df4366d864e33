/*
 * Reads and writes reward entries, turning an item pointer into a resource path and back.
 */
#include "game/items/RewardItemModel.h"

#include "engine/assets/Resources.h"
#include "game/common/Global.h"

void RewardItemModel::Fields(eng::FieldIO& io) { io("Item", Item)("Num", Num)("Rate", Rate); }

void eng::FieldCodec<std::shared_ptr<const ItemBase>>::Read(FieldReader j, std::shared_ptr<const ItemBase>& v,
                                                            LoadContext& ctx, const std::string& f) {
    if (j.IsNull()) {
        v.reset();
        return;
    }
    // The lines below use tpl and item without testing them again, so they rely on Fail not
    // returning.
    if (!j.IsString()) ctx.Fail(f, "expected an item template path");
    auto tpl = eng::Resources::LoadTemplate(j.Text());
    if (!tpl) ctx.Fail(f, "no item template '" + j.Text() + "'");
    const ItemBase* item = tpl->Get<ItemBase>();
    if (!item) ctx.Fail(f, "template '" + j.Text() + "' is not an item");
    // Shares ownership of the template, so the item outlives a cache clear.
    v = std::shared_ptr<const ItemBase>(tpl, item);
}

void eng::FieldCodec<std::shared_ptr<const ItemBase>>::Write(FieldWriter j, const std::shared_ptr<const ItemBase>& v,
                                                             LoadContext&) {
    // An empty pointer is written as null, which Read turns back into an empty pointer.
    if (!v) {
        j.SetNull();
        return;
    }
    // The path is rebuilt from type and key, so reading it back needs the template to lie under
    // its type's folder with its key as name.
    j.Set(Global::ItemDataPath + eng::EnumName(v->ItemType) + "/" + v->ItemKey);
}
