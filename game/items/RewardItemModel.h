#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/FieldIO.h"
#include "game/progress/ItemBase.h"

// One reward entry: which item, how many, and the chance in percent (100 or
// more: always). Templates write the item as its resource path.
struct RewardItemModel {
    std::shared_ptr<const ItemBase> Item;
    std::int32_t Num = 0;
    std::int32_t Rate = 0;

    // Two entries name the same item when key and type agree.
    bool SameItem(const RewardItemModel& other) const {
        return Item && other.Item && Item->ItemKey == other.Item->ItemKey && Item->ItemType == other.Item->ItemType;
    }

    void Fields(eng::FieldIO& io);
};

// An item template field, written as its resource path ("Data/Item/Material/Mucus").
template <>
struct eng::FieldCodec<std::shared_ptr<const ItemBase>> {
    static void Read(FieldReader j, std::shared_ptr<const ItemBase>& v, LoadContext& ctx, const std::string& f);
    static void Write(FieldWriter j, const std::shared_ptr<const ItemBase>& v, LoadContext& ctx);
};
