#pragma once
#include "game/items/ItemBase.h"

class MaterialItem : public ItemBase {
public:
    MaterialItem() { ItemType = ::ItemType::Material; }
};
