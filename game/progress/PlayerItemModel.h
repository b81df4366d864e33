#pragma once
#include <cstdint>
#include <memory>

#include "game/progress/ItemBase.h"

// One held item kind in memory. Item is null when its template could not be
// found; such an entry never matches a search and is not saved.
class PlayerItemModel {
public:
    std::shared_ptr<const ItemBase> Item;
    std::int32_t Num = 0;
};
